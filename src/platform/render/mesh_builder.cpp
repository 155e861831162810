/*
 * Boxes and lettering are held back as pieces, since what a face looks like depends on the shapes
 * round it; loose quads, lamps and joints go into the mesh at once. Build then takes the pieces in
 * the order they were added, drops faces sunk in a neighbour, lifts those that share a plane with
 * an earlier face, shades the corners and hands each face to Emit, which packs it into vertices.
 * The order of adding therefore matters: of two faces in one plane, the later ends up in front.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/render/block_font.h"
#include "platform/render/pattern.h"

namespace rb {
namespace {

constexpr float kSkin = 0.002f;      // how far outside a face is looked at to see what covers it
constexpr float kLiftStep = 0.004f;  // enough for the depth buffer at about 150 units
constexpr float kFarthestProbe = 1;  // units
// Taken off in thirds by ShadesOf: one blocked probe leaves about 0.89 of the colour, three leave
// 0.66.
constexpr float kCornerDarkening = 0.34f;
constexpr float kFootDarkening = 0.12f;  // at the bottom of every upright face, so that flat walls have depth
constexpr std::array<float, 4> kUnshaded{1, 1, 1, 1};

// The cross product of the diagonals: it points along the normal and is twice the area long. It
// also holds for a triangle that repeats its last corner.
Vec3 AreaVector(const std::array<Vec3, 4>& c) { return glm::cross(c[2] - c[0], c[3] - c[1]); }
Vec3 Middle(const std::array<Vec3, 4>& c) { return (c[0] + c[1] + c[2] + c[3]) * 0.25f; }

// A shrink of 0.02 draws each corner 2% of the way to the middle.
Extent ExtentOf(const std::array<Vec3, 4>& corners, float shrink = 0) {
  Extent extent;
  for (const Vec3& corner : corners) extent.Add(glm::mix(corner, Middle(corners), shrink));
  return extent;
}

// Projects the corners on two axes in the face's plane, so a pattern runs on from one face to the
// next in the same plane. `up` must not be parallel to the normal, or there is no `right` to
// normalize.
std::array<Vec2, 4> TextureCoordinates(const std::array<Vec3, 4>& corners, Vec3 normal, Vec3 up,
                                       const Surface& surface) {
  const Vec3 right = glm::normalize(glm::cross(up, -normal));
  const Vec3 down = glm::cross(right, -normal);
  std::array<Vec2, 4> uv;
  Vec2 low(std::numeric_limits<float>::max()), high = -low;
  const float tile = Patterns::Get(surface.texture).tile;
  for (int i = 0; i < 4; ++i) {
    uv[i] = Vec2(glm::dot(corners[i], right), glm::dot(corners[i], down)) / tile;
    low = glm::min(low, uv[i]);
    high = glm::max(high, uv[i]);
  }
  // Without `fit` only whole tiles are taken off, which leaves the pattern where it was but keeps
  // the numbers small enough for Emit's 16 bits: a span of 10.2 to 12.2 becomes -0.8 to 1.2.
  for (Vec2& point : uv) point = surface.fit ? (point - low) / (high - low) : point - glm::floor((low + high) * 0.5f);
  return uv;
}

}  // namespace

void MeshBuilder::Add(const Box& box, const Mat4& transform) {
  const Mat4 matrix = transform * box.Placement();
  // Before the test for `hidden`, so that a hidden box still leaves its solid.
  if (box.solid)
    mesh.solids.push_back({glm::scale(matrix, box.size), box.form == Box::Form::kWedge,
                           box.form >= Box::Form::kCylinder && box.axis == 1, box.tag});
  if (box.hidden) return;

  Piece piece{.surface = box.surface, .polygons = {}, .extent = {}, .filled = !box.thin() && !box.surface.glass};
  const Vec3 centre = matrix[3];
  for (const Side& side : SidesOf(box)) {
    Polygon polygon;
    for (int i = 0; i < 4; ++i) polygon.corners[i] = matrix * Vec4(side.corners[i], 1);
    const Vec3 area = AreaVector(polygon.corners);
    // A side without area has no normal, and normalizing would give NaN.
    if (glm::length(area) < 1e-7f) continue;
    polygon.normal = glm::normalize(area);
    // A mirroring transform turns the winding round. Swapping two opposite corners turns it back,
    // so normals point outwards, as Contains needs.
    if (glm::dot(polygon.normal, Vec3(matrix * Vec4(side.outward, 1)) - centre) < 0) {
      std::swap(polygon.corners[1], polygon.corners[3]);
      polygon.normal = -polygon.normal;
    }
    const Vec3 up = glm::normalize(Vec3(matrix[1]));
    // Tops and bottoms face along `up`, so they take the z axis. Its length does not matter, as
    // those who use it normalize.
    polygon.up = std::abs(glm::dot(up, polygon.normal)) > 0.99f ? Vec3(matrix[2]) : up;
    // Sides that are not drawn are kept all the same, because Contains needs the planes on every
    // side.
    polygon.drawn = side.drawn;
    for (const Vec3& corner : polygon.corners) piece.extent.Add(corner);
    piece.polygons.push_back(polygon);
  }
  if (!piece.polygons.empty()) pieces.push_back(std::move(piece));
}

// Skips the pieces altogether: such a face is never dropped, lifted or shaded, and does none of
// that to others. A slope of 45 degrees (normal.y about 0.707) already counts as level and takes z
// as its up.
void MeshBuilder::AddQuad(const std::array<Vec3, 4>& corners, const Surface& surface) {
  const Vec3 area = AreaVector(corners);
  if (glm::length(area) < 1e-7f) return;
  const Vec3 normal = glm::normalize(area);
  Emit({corners, normal, std::abs(normal.y) > 0.7f ? Vec3(0, 0, 1) : Vec3(0, 1, 0)}, surface, kUnshaded);
}

void MeshBuilder::AddText(std::string_view text, float height, const Surface& surface, const Mat4& transform) {
  const BlockText block(text);
  const float cell = height / BlockText::kHeight;
  // Mirrored lettering would read backwards.
  const float rightwards = glm::determinant(transform) < 0 ? 1.0f : -1.0f;
  for (const BlockText::Bar& bar : block.bars) {
    const Vec2 size(bar.width, bar.height);
    // From the block's corner to its centre: a bar 2 wide at x 0 in a block 10 wide has its middle
    // at 0 + 1 - 5 = -4 cells, which lands at +4 on x unless the transform mirrors.
    const Vec2 at = (Vec2(bar.x, bar.y) + size / 2.0f - Vec2(block.width, BlockText::kHeight) / 2.0f) * cell;
    Add({.at = {at.x * rightwards, -at.y, 0}, .size = Vec3(size * cell, 0), .surface = surface}, transform);
    pieces.back().surface.flat = true;
  }
}

// Inside means behind the plane of every face, which only holds for convex shapes. A point on a
// face counts as inside.
bool MeshBuilder::Piece::Contains(Vec3 point) const {
  return filled && extent.DistanceTo(point) == 0 && std::ranges::all_of(polygons, [&](const Polygon& polygon) {
           return glm::dot(point - polygon.corners[0], polygon.normal) <= 0;
         });
}

// One neighbour must hold all four corners; a face covered by two neighbours together stays. The
// corners are tried a skin outwards and a skin towards the middle, so that a face exactly as large
// as the one it rests on still counts as covered.
bool MeshBuilder::IsBuried(const Polygon& polygon, std::span<const Piece* const> neighbours) {
  const Vec3 middle = Middle(polygon.corners);
  return std::ranges::any_of(neighbours, [&](const Piece* other) {
    return std::ranges::all_of(polygon.corners, [&](Vec3 corner) {
      return other->Contains(corner + (glm::normalize(middle - corner) + polygon.normal) * kSkin);
    });
  });
}

// Lifts add up: on a wall at 0, a poster gets 0.004 and a sticker on the poster 0.008. This needs
// the earlier piece's `lift` and `drawn` to be final, as Build sees to.
float MeshBuilder::LiftOver(const Polygon& polygon, const Piece& earlier) {
  float lift = 0;
  for (const Polygon& other : earlier.polygons) {
    const bool samePlane = other.drawn && glm::dot(other.normal, polygon.normal) > 0.9999f &&
                           std::abs(glm::dot(other.corners[0] - polygon.corners[0], polygon.normal)) < kSkin / 2;
    // Shrunk a little, so that faces which only share an edge do not count.
    if (samePlane && ExtentOf(polygon.corners, 0.02f).Touches(ExtentOf(other.corners), 1e-5f)) {
      lift = std::max(lift, other.lift + kLiftStep);
    }
  }
  return lift;
}

// Looks round each corner for other shapes, at a distance that grows with the face, since the shade is spread over all
// of it: a sill must not darken a whole wall.
MeshBuilder::Shades MeshBuilder::ShadesOf(const Polygon& polygon, std::span<const Piece* const> neighbours) {
  const auto& c = polygon.corners;
  const Vec3 middle = Middle(c);
  // Area over the longer side: a wall of 10 by 3 gives 3, so its probes reach 0.6. From a breadth
  // of 5 on, the reach stays at 1.
  const float breadth = glm::length(AreaVector(c)) / 2 / std::max(glm::distance(c[0], c[1]), glm::distance(c[1], c[2]));
  const float reach = std::min(breadth * 0.2f, kFarthestProbe);
  const Vec3 across = glm::normalize(glm::cross(polygon.up, polygon.normal)) * reach;
  const Vec3 along = glm::cross(across, polygon.normal);
  const Extent extent = ExtentOf(c);
  Shades shades;
  for (int i = 0; i < 4; ++i) {
    int blocked = 0;
    for (const Vec3& offset : {across + along, across - along, along - across, -across - along}) {
      const Vec3 probe = c[i] + offset + polygon.normal * reach;
      blocked += std::ranges::any_of(neighbours, [&](const Piece* other) { return other->Contains(probe); });
    }
    shades[i] = 1 - kCornerDarkening * static_cast<float>(std::min(blocked, 3)) / 3;
    // Only the lower corners of upright faces: 3 units of height give a factor of 0.88, and it
    // stays between 0.94 for low faces and about 0.81 for tall ones.
    if (std::abs(polygon.normal.y) < 0.5f && c[i].y < middle.y) {
      shades[i] *= 1 - kFootDarkening * std::clamp(extent.size().y / 3, 0.5f, 1.6f);
    }
  }
  return shades;
}

void MeshBuilder::Emit(const Polygon& polygon, const Surface& surface, const Shades& shades) {
  std::array<Vec2, 4> uv{};
  if (!surface.texture.empty()) uv = TextureCoordinates(polygon.corners, polygon.normal, polygon.up, surface);
  // Split along the diagonal that keeps a single dark corner from streaking across the face.
  const int first = shades[0] + shades[2] < shades[1] + shades[3] ? 1 : 0;
  Face& face = (surface.glass ? mesh.glass : mesh.faces).emplace_back();
  for (int corner = 0; corner < 4; ++corner) {
    const int i = (corner + first) % 4;
    Vertex& vertex = face.corners[corner];
    vertex.position = polygon.corners[i] + polygon.normal * polygon.lift;
    const Vec3 color = glm::clamp(Vec3(surface.color.r, surface.color.g, surface.color.b) * shades[i], 0.0f, 1.0f);
    for (int axis = 0; axis < 3; ++axis) {
      vertex.normal[axis] = static_cast<int8_t>(std::lround(polygon.normal[axis] * 127));
      vertex.color[axis] = static_cast<uint8_t>(std::lround(color[axis] * 255));
    }
    // The joint has the bits below kShineShift, so its number must fit there.
    vertex.jointAndShine = static_cast<uint8_t>(surface.joint | static_cast<int>(surface.shine) << Vertex::kShineShift);
    vertex.texture = TextureSlot(mesh.textures, surface.texture);
    for (int axis = 0; axis < 2; ++axis) {
      // Clamped, since a number too large for 16 bits would wrap round.
      vertex.uv[axis] = static_cast<int16_t>(std::clamp(std::lround(uv[i][axis] * Vertex::kUvScale), -32767L, 32767L));
    }
    mesh.extent.Add(vertex.position);
  }
}

// Uses the builder up, as the mesh is moved out of it.
Mesh MeshBuilder::Build() && {
  std::vector<const Piece*> neighbours;
  for (Piece& piece : pieces) {
    // Shapes on other joints move away, so they neither hide nor darken.
    neighbours.clear();
    for (const Piece& other : pieces) {
      if (&other != &piece && other.surface.joint == piece.surface.joint &&
          other.extent.Touches(piece.extent, kFarthestProbe * 2)) {
        neighbours.push_back(&other);
      }
    }
    const bool shaded = !piece.surface.flat && !piece.surface.glass && piece.surface.shine == Shine::kNone;
    for (Polygon& polygon : piece.polygons) {
      polygon.drawn = polygon.drawn && !IsBuried(polygon, neighbours);
      if (!polygon.drawn) continue;
      // Earlier pieces only, whose lifts are settled by now. Unlike the neighbours, they count
      // whatever their joint.
      for (const Piece* other = pieces.data(); other != &piece; ++other) {
        if (other->extent.Touches(piece.extent, kSkin))
          polygon.lift = std::max(polygon.lift, LiftOver(polygon, *other));
      }
      Emit(polygon, piece.surface, shaded ? ShadesOf(polygon, neighbours) : kUnshaded);
    }
  }
  return std::move(mesh);
}

}  // namespace rb
