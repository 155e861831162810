#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/extent.h"

namespace rb {

// When a surface gives its own light.
enum class Shine : uint8_t { kNone, kAlways, kAtNight, kWindow };

// One corner of a face, as the vertex shader reads it.
struct Vertex {
  static constexpr float kUvScale = 128;
  static constexpr int kShineShift = 5;

  Vec3 position{0};
  int8_t normal[3]{};
  uint8_t jointAndShine = 0;  // the joint in the low five bits
  uint8_t color[3]{};
  uint8_t texture = 0;  // 0 for none, else one more than its index in Mesh::textures
  int16_t uv[2]{};      // repeats times kUvScale
};

// Four corners, clockwise from the front. A triangle repeats its last one.
struct Face {
  Vertex corners[4];

  Vec3 AreaVector() const;  // along the normal, as long as the face is large
};

struct Joint {
  std::string name;
  int parent = -1;
  Vec3 pivot{0};  // in the model's space, at rest
};

// A pool of light. Lamps are not shaded one by one, so a view can hold hundreds.
struct Lamp {
  Vec3 position{0};
  Color color{1, 0.8f, 0.5f, 1};
  float radius = 9;  // of the pool on the ground
  float intensity = 1;
  float halo = 0;       // radius of the glare round the bulb
  bool always = false;  // on by day too
  uint8_t unused[3]{};  // written out as they stand, so that a baked file is the same from bake to bake
};

// A box that an artist marked for collision: `transform` maps the cube from -0.5 to 0.5 onto it.
struct MeshSolid {
  Mat4 transform{1};
  bool wedge = false;  // a ramp that rises towards its own +z
  bool round = false;  // a cylinder or a ball
  std::string tag;
};

// Finished geometry. It needs no window.
struct Mesh {
  static constexpr int kMaxJoints = 32;

  std::vector<Face> faces;
  std::vector<Face> glass;
  std::vector<std::string> textures;
  std::vector<Joint> joints;
  std::vector<Lamp> lamps;
  std::vector<MeshSolid> solids;
  Extent extent;

  int FindJoint(std::string_view name) const;  // -1 when there is none
  int triangles() const { return static_cast<int>(faces.size() + glass.size()) * 2; }
};

// The value of Vertex::texture for `name`, which is added to `textures` if it is new.
uint8_t TextureSlot(std::vector<std::string>& textures, std::string_view name);

}  // namespace rb
