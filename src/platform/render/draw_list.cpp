/*
 * Collects what one view shows as flat arrays. Reset comes first, because the Add methods read the
 * view and the lighting to measure distances, leave out lamps and choose the sides of cubes.
 * Models and scenery pass their lamps to AddLamp, which may call AddHalo, which in turn puts spots
 * into the sprites. Instances and scenery hold plain pointers, so the models, materials and meshes
 * must live until the list has been drawn.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/bitmap.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/static_mesh.h"

namespace rb {

// `right` and `up` reach from the centre to the edges, so the quad is twice as long each way.
void SpriteList::AddSpot(Vec3 centre, Vec3 right, Vec3 up, Vec4 color, Vec2 reach) {
  Add({centre - right - up, -reach, color}, {centre - right + up, {-reach.x, reach.y}, color},
      {centre + right + up, reach, color}, {centre + right - up, {reach.x, -reach.y}, color});
}

void SpriteList::AddDisc(Vec3 centre, Vec3 right, Vec3 up, Vec4 color) {
  constexpr int kSides = 24;
  const auto rim = [&](int i) {
    const float angle = static_cast<float>(i) * 2 * kPi / kSides;
    return Corner{centre + right * std::cos(angle) + up * std::sin(angle), {0, 0}, color};
  };
  // Each quad is the centre and three points of the rim, two slices of the disc, so 24 sides take
  // 12 quads. The shape coordinates are all zero, which leaves the edge hard.
  for (int i = 0; i < kSides; i += 2) Add({centre, {0, 0}, color}, rim(i), rim(i + 1), rim(i + 2));
}

void SpriteList::AddBeam(Vec3 eye, Vec3 from, Vec3 to, Vec2 widths, Vec4 fromColor, Vec4 toColor) {
  Vec3 side = glm::cross(to - from, eye - from);
  // Seen exactly end on, or with no length, the band has no side direction, and normalizing zero
  // would give NaN.
  if (glm::dot(side, side) < 1e-12f) return;
  side = glm::normalize(side);
  Add({from - side * widths.x, {-1, 0}, fromColor}, {from + side * widths.x, {1, 0}, fromColor},
      {to + side * widths.y, {1, 0}, toColor}, {to - side * widths.y, {-1, 0}, toColor});
}

void DrawList::Reset(const View& newView, const Lighting& newLighting) {
  view = newView;
  lighting = newLighting;
  // Clearing a vector keeps its capacity, so later pictures of a like size need no new memory.
  instances.clear();
  rows.clear();
  scenery.clear();
  loose.clear();
  lamps.clear();
  lights.clear();
  for (SpriteList* list : {&sky, &decals, &sprites}) list->corners.clear();
  overlay.Clear(false);
}

void DrawList::AddModel(const Model& model, const Material* material, Color tint, std::span<const Mat4> joints) {
  static const Material kPlain;
  const Material& finish = material ? *material : kPlain;
  const Vec4 color(tint.rgb() * finish.color.rgb(), tint.a * finish.color.a);
  if (color.a <= 0) return;
  // The first joint places the bounding sphere and the lamps, so `joints` must not be empty.
  const Mat4& root = joints[0];
  // The longest axis counts, so that the sphere still holds the model when it is scaled unevenly.
  const float scale = std::max({glm::length(root[0]), glm::length(root[1]), glm::length(root[2])});
  const Vec3 centre = root * Vec4(model.mesh.extent.center(), 1);
  const float distance = glm::distance(view.position, centre);
  // The detail is judged at the nearest point of the sphere: at distance 10, with radius 2 and
  // scale 1.5, that is 7. The near plane is the floor for an eye close to or inside the sphere.
  const float nearest = std::max(distance - model.radius * scale, view.lens.nearClip);
  // This must come before the rows are added, since their present count is the index of the
  // instance's first row.
  instances.push_back({&model, material, static_cast<uint32_t>(rows.size()), distance,
                       view.PixelsPerUnit(nearest) * scale, color.a < 1, centre, model.radius * scale});
  rows.push_back(color);
  rows.emplace_back(finish.NightFor(lighting.night), finish.saturation, finish.glow, 0);
  for (const Mat4& joint : joints) {
    // glm stores columns, so this gathers the rows, with the translation in w. The fourth row is
    // left out, as it is 0, 0, 0, 1 for such a matrix. Two joints make 2 + 6 = 8 rows.
    for (int row = 0; row < 3; ++row) rows.emplace_back(joint[0][row], joint[1][row], joint[2][row], joint[3][row]);
  }
  if (finish.lights == Material::Lights::kOff) return;
  // A copy, because the lamp is moved into the world and dimmed while the mesh is shared.
  for (Lamp lamp : model.mesh.lamps) {
    lamp.position = root * Vec4(lamp.position, 1);
    lamp.always |= finish.lights == Material::Lights::kOn;
    lamp.intensity *= color.a;
    AddLamp(lamp);
  }
}

void DrawList::AddScenery(const StaticMesh& mesh, float distance) {
  scenery.push_back({&mesh, distance});
  // Unlike those of a model, these lamps are taken as they are, with positions already in the
  // world.
  for (const Lamp& lamp : mesh.lamps) AddLamp(lamp);
}

void DrawList::AddLamp(const Lamp& lamp) {
  constexpr float kPoolDepth = 6;  // the pool lies below the bulb, which may itself be out of view
  constexpr float kHaloStrength = 0.6f;
  const float on = lamp.always ? 1 : lighting.night;
  if (on <= 0 || !view.Sees(lamp.position, std::max(lamp.radius + kPoolDepth, lamp.halo))) return;
  // Only the copy in the list is dimmed: intensity 2 at night 0.25 is stored as 0.5. The halo
  // below works from the untouched lamp and applies `on` itself.
  if (lamp.radius > 0) lamps.emplace_back(lamp).intensity *= on;
  if (lamp.halo > 0)
    AddHalo(lamp.position, lamp.halo, lamp.color.rgb() * on * std::min(lamp.intensity, 1.0f) * kHaloStrength);
}

void DrawList::AddHalo(Vec3 position, float radius, Vec3 color) {
  const float distance = glm::distance(position, view.position);
  // This also keeps the division by `distance` below away from zero.
  if (distance < view.lens.nearClip * 2) return;
  // Never more than halfway, so the glare stays in front of the eye: radius 5 at distance 1 moves
  // it by 0.5, not 3.
  const float nearer = std::min(radius * 0.6f, distance / 2);
  const Vec3 centre =
      position + (view.lens.orthographic ? -view.forward : (view.position - position) / distance) * nearer;
  // A glare right before the eye would fill the screen.
  color *= std::min(distance / (radius * 3), 1.0f);
  // With alpha 0 both spots add light: a wide faint one, then a core of 0.4 times the radius at
  // full colour.
  sprites.AddSpot(centre, view.right * radius, view.up * radius, Vec4(color * 0.55f, 0));
  sprites.AddSpot(centre, view.right * radius * 0.4f, view.up * radius * 0.4f, Vec4(color, 0));
}

void DrawList::AddCube(Vec3 centre, const Quat& rotation, float size, Color color, bool glows) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Pixel pixel = ToPixel(color);
  for (int axis = 0; axis < 3; ++axis) {
    // Of two opposite sides at most one can face the eye, so three faces are enough for the cube.
    const float side = glm::dot(axes[axis], view.position - centre) > 0 ? 1.0f : -1.0f;
    const Vec3 normal = axes[axis] * side, u = axes[(axis + 1) % 3] * side, v = axes[(axis + 2) % 3];
    // Glowing cubes get no light, so their sides are told apart here.
    const float shade = glows ? 0.9f + 0.1f * normal.y : 1;
    Vertex vertex;
    for (int i = 0; i < 3; ++i) {
      vertex.normal[i] = static_cast<int8_t>(normal[i] * 127);
      vertex.color[i] = i == 0 ? pixel[i] : static_cast<uint8_t>(static_cast<float>(pixel[i]) * shade);
    }
    vertex.jointAndShine = glows ? static_cast<int>(Shine::kAlways) << Vertex::kShineShift : 0;
    Vertex* corner = loose.emplace_back().corners;
    for (const Vec3& offset : {-u - v, u - v, u + v, v - u}) {
      // The normal and the offsets are in units of half an edge, so `size` is the full edge
      // length.
      vertex.position = centre + (normal + offset) * (size / 2);
      *corner++ = vertex;
    }
  }
}

}  // namespace rb
