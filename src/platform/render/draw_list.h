#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/overlay.h"
#include "platform/render/view.h"

namespace rb {

struct Material;
struct Model;
struct StaticMesh;

// The light that falls on everything in a view, ready for the shaders.
struct Lighting {
  Vec3 ambient{0.62f};
  Vec3 sun{0.5f};
  Vec3 towardsSun{0, 1, 0};
  Vec3 fog{0};
  float fogDensity = 0;  // 0 for none
  float night = 0;       // how far lamps and windows are on, 0..1
};

// A light that is shaded for each pixel: a torch, a head light, a muzzle flash.
struct LocalLight {
  Vec3 position{0};
  float range = 1;
  Vec3 color{1};
  Vec3 direction{0, 0, 1};
  float coneCosine = -1;  // of half a spot's angle; -1 shines all round
  float importance = 0;   // the most important few are used
};

// A sprite's colour. One that glows still covers a little, so that it shows against a bright sky.
inline Vec4 Premultiplied(Color color, bool glows) { return Vec4(color.rgb(), glows ? 0.25f : 1) * color.a; }

// Unlit, blended quads. Colours are premultiplied, so alpha 0 adds light.
class SpriteList {
 public:
  // A sprite fades out towards the distance 1 from the origin of its shape coordinates.
  struct Corner {
    Vec3 position;
    Vec2 shape;
    Vec4 color;
  };

  void Add(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    corners.insert(corners.end(), {a, b, c, d});
  }
  // `reach` is the shape coordinate at the edge: 1 is a soft spot, 0 a hard square.
  void AddSpot(Vec3 centre, Vec3 right, Vec3 up, Vec4 color, Vec2 reach = Vec2(1));
  void AddDisc(Vec3 centre, Vec3 right, Vec3 up, Vec4 color);
  // A band that faces `eye`, soft along its edges.
  void AddBeam(Vec3 eye, Vec3 from, Vec3 to, Vec2 widths, Vec4 fromColor, Vec4 toColor);

  std::vector<Corner> corners;
};

// All that one view draws, as plain data. It is filled anew for each picture and keeps its memory.
struct DrawList {
  // An instance's rows are its tint, its finish (night, saturation, glow, unused) and three for each joint's matrix.
  static constexpr int kLeadingRows = 2;
  struct Instance {
    const Model* model;
    const Material* material;
    uint32_t firstRow;
    float distance;
    float pixelsPerUnit;  // of the model's own units
    bool faded;
    Vec3 centre;  // of a sphere round it, in the world
    float radius;
  };
  struct Scenery {
    const StaticMesh* mesh;
    float distance;  // beyond which it is not drawn
  };

  void Reset(const View& newView, const Lighting& newLighting);
  // `joints` holds one world matrix for each of the model's joints, or just one. The model's lamps are added too.
  void AddModel(const Model& model, const Material* material, Color tint, std::span<const Mat4> joints);
  void AddScenery(const StaticMesh& mesh, float distance);
  void AddLamp(const Lamp& lamp);
  // A glare that faces the eye. It is drawn a little nearer, so that the bulb's own housing does not cut it.
  void AddHalo(Vec3 position, float radius, Vec3 color);
  // An opaque cube, lit unless it glows. Only the sides that face the eye are added.
  void AddCube(Vec3 centre, const Quat& rotation, float size, Color color, bool glows);

  View view;
  Lighting lighting;
  Vec4 background{0};
  std::vector<Instance> instances;
  std::vector<Vec4> rows;
  std::vector<Scenery> scenery;
  std::vector<Face> loose;
  std::vector<Lamp> lamps;  // those that are on, with their present intensity
  std::vector<LocalLight> lights;
  SpriteList sky;      // positions are directions from the eye
  SpriteList decals;   // on the ground, under everything else that is blended
  SpriteList sprites;  // in the air
  Overlay overlay;
};

}  // namespace rb
