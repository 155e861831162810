#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/shape.h"

namespace rb {

// Turns shapes into a mesh: drops buried faces, darkens corners and parts faces that lie in one plane. The work grows
// with the square of the number of shapes, so build a town house by house and merge them with StaticMeshBuilder.
class MeshBuilder {
 public:
  void Add(const Box& box, const Mat4& transform = Mat4(1));
  // A loose face, clockwise from the front (a triangle repeats its last corner). It is taken as it is, and is cheap.
  void AddQuad(const std::array<Vec3, 4>& corners, const Surface& surface);
  // Block capitals, centred on the transform's origin and read from its +z.
  void AddText(std::string_view text, float height, const Surface& surface, const Mat4& transform);
  void AddLamp(const Lamp& lamp) { mesh.lamps.push_back(lamp); }
  void AddJoint(Joint joint) { mesh.joints.push_back(std::move(joint)); }
  int FindJoint(std::string_view name) const { return mesh.FindJoint(name); }

  Mesh Build() &&;

 private:
  struct Polygon {
    std::array<Vec3, 4> corners;
    Vec3 normal;
    Vec3 up;  // which way the texture stands
    bool drawn = true;
    float lift = 0;  // along the normal, to clear an earlier face in the same plane
  };
  struct Piece {
    Surface surface;
    std::vector<Polygon> polygons;
    Extent extent;
    bool filled = false;  // opaque and with volume: it hides and darkens others

    bool Contains(Vec3 point) const;
  };
  using Shades = std::array<float, 4>;

  static bool IsBuried(const Polygon& polygon, std::span<const Piece* const> neighbours);
  static float LiftOver(const Polygon& polygon, const Piece& earlier);
  static Shades ShadesOf(const Polygon& polygon, std::span<const Piece* const> neighbours);
  void Emit(const Polygon& polygon, const Surface& surface, const Shades& shades);

  std::vector<Piece> pieces;
  Mesh mesh;
};

}  // namespace rb
