/*
 * Turns the description of a box into four-cornered sides. SidesOf lets one builder make the form
 * within a cube from -0.5 to 0.5, standing along y, and then applies size, taper and shift to the
 * corners, so the builders know nothing of them. Placement is separate and takes the finished
 * shape from its own frame to its place.
 */
#include "platform/render/shape.h"

#include <cmath>

namespace rb {
namespace {

constexpr float kTurn = 2 * kPi;

// The sides of the cube from -0.5 to 0.5, in the order of the face bits.
std::vector<Side> CubeSides(const Box& box) {
  std::vector<Side> sides;
  for (int face = 0; face < 6; ++face) {
    // Even faces look along the negative axis, odd ones along the positive: face 3 is the positive
    // side of y, the top.
    const int axis = face / 2;
    Vec3 out(0), u(0), v(0);
    out[axis] = face % 2 ? 0.5f : -0.5f;
    u[(axis + 1) % 3] = v[(axis + 2) % 3] = 0.5f;
    bool drawn = box.faces & (1u << face);
    // A box without thickness looks along the positive axis, unless its faces were chosen.
    const unsigned positive = 1u << (face | 1);
    const bool chosen = box.faces == (1u << face) || box.faces == (positive | positive >> 1);
    // Both faces would lie in one plane. With no height and all faces on, the bottom is dropped
    // and the top stays; with just those two chosen, both are kept.
    if (box.size[axis] == 0 && face % 2 == 0 && (box.faces & positive) && !chosen) drawn = false;
    // The corners run the same way round on both faces of an axis, so their order does not tell
    // which way is out; the outward vector does.
    sides.push_back({{out - u - v, out + u - v, out + u + v, out - u + v}, out, drawn});
  }
  return sides;
}

// Turned half a step, so that a flat side lies at the bottom of a wheel, and widened to touch the box.
Vec3 OnRing(int index, int count, float y, float scale = 1) {
  const float angle = (static_cast<float>(index) + 0.5f) * kTurn / static_cast<float>(count);
  // With 4 sides the radius is 0.707 and the corners fall on 0.5. Counts that 4 does not divide
  // keep their corners on the circle of radius 0.5.
  const float radius = scale * (count % 4 == 0 ? 0.5f / std::cos(kTurn / 2 / static_cast<float>(count)) : 0.5f);
  return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

std::vector<Side> CylinderSides(const Box& box) {
  std::vector<Side> sides;
  const int n = box.sides;
  for (int i = 0; i < n; ++i) {
    sides.push_back({{OnRing(i, n, -0.5f), OnRing(i + 1, n, -0.5f), OnRing(i + 1, n, 0.5f), OnRing(i, n, 0.5f)},
                     OnRing(i, n, 0) + OnRing(i + 1, n, 0)});
  }
  for (const int end : {0, 1}) {
    const float y = end ? 0.5f : -0.5f;
    // The bit follows the final axis, although the cylinder still stands along y here.
    const bool drawn = box.faces & (1u << (box.axis * 2 + end));
    // A fan from corner 0, two triangles to a side. With 7 corners the last side is 0, 5, 6, 6, so
    // half of it is empty.
    for (int i = 1; i + 1 < n; i += 2) {
      sides.push_back({{OnRing(0, n, y), OnRing(i, n, y), OnRing(i + 1, n, y), OnRing(std::min(i + 2, n - 1), n, y)},
                       {0, y, 0},
                       drawn});
    }
  }
  return sides;
}

std::vector<Side> BallSides(const Box& box) {
  std::vector<Side> sides;
  // Eight sides give four rings. At the poles the ring shrinks to a point, and the sides there
  // have two corners in one place.
  const int rings = std::max(box.sides / 2, 2);
  const auto point = [&](int ring, int index) {
    const float angle = static_cast<float>(ring) * kTurn / 2 / static_cast<float>(rings);
    return OnRing(index, box.sides, -0.5f * std::cos(angle), std::sin(angle));
  };
  for (int ring = 0; ring < rings; ++ring) {
    for (int i = 0; i < box.sides; ++i) {
      sides.push_back({{point(ring, i), point(ring, i + 1), point(ring + 1, i + 1), point(ring + 1, i)},
                       point(ring, i) + point(ring + 1, i + 1)});
    }
  }
  return sides;
}

// Shapes are made along y. These swaps are their own inverses.
Vec3 AlongAxis(Vec3 v, int axis) {
  // Axis 1 changes nothing. Another axis mirrors the shape, which reverses the way its corners
  // run.
  std::swap(v.y, v[axis]);
  return v;
}

}  // namespace

Mat4 Box::Placement() const {
  Mat4 placement = glm::mat4_cast(Euler(rotation));
  // With base set, the centre lies half the height up the box's own turned y axis, so the box
  // turns about the middle of its bottom.
  placement[3] = Vec4(at + (base ? Vec3(placement[1]) * size.y * 0.5f : Vec3(0)), 1);
  return placement;
}

std::vector<Side> SidesOf(const Box& box) {
  using enum Box::Form;
  std::vector<Side> sides = box.form == kCylinder ? CylinderSides(box)
                            : box.form == kBall   ? BallSides(box)
                                                  : CubeSides(box);
  const int axis = box.form == kCylinder ? box.axis : 1;
  // Sizes are swapped like the corners: a cylinder along x of size 4, 1, 1 is built as 1, 4, 1 and
  // turned back at the end.
  const Vec3 size = AlongAxis(box.size, axis);
  const Vec2 taper = box.form == kWedge ? Vec2(box.taper.x, 0) : box.taper;
  // A wedge's top closes to an edge above its positive z side: with a depth of 2, the bottom runs
  // from -1 to 1 and the edge lies at 1.
  const Vec2 shift = box.form == kWedge ? Vec2(box.shift.x, size.z / 2) : box.shift;
  for (Side& side : sides) {
    for (Vec3& corner : side.corners) {
      // From 0 at the bottom to 1 at the top, so a taper of 0.5 leaves 0.75 of the width halfway
      // up.
      const float height = corner.y + 0.5f;
      const Vec2 across =
          Vec2(corner.x * size.x, corner.z * size.z) * glm::mix(Vec2(1), taper, height) + shift * height;
      corner = AlongAxis({across.x, corner.y * size.y, across.y}, axis);
    }
    side.outward = AlongAxis(side.outward, axis);
  }
  return sides;
}

}  // namespace rb
