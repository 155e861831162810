/*
 * Turns a camera's pose and lens into a clip matrix, six planes for culling and a scale in pixels.
 * All are worked out once in the constructor, so changing position or lens later does not update
 * them.
 */
#include "platform/render/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

namespace rb {

View::View(Vec3 eye, Quat turn, const Lens& optics, Vec2 size)
    : position(eye),
      rotation(turn),
      right(turn * Vec3(1, 0, 0)),
      up(turn * Vec3(0, 1, 0)),
      forward(turn * Vec3(0, 0, 1)),
      lens(optics),
      pixels(size) {
  const float aspect = size.x / size.y;
  const float half = lens.orthographicSize;
  const Mat4 projection =
      lens.orthographic ? glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, lens.nearClip, lens.farClip)
                        : glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearClip, lens.farClip);
  // Pixels per unit at distance 1, or at any distance without perspective: half a height of 5
  // units on 1000 pixels gives 1 / 5 * 1000 / 2 = 100.
  focalLength = projection[1][1] * size.y / 2;
  worldToClip = projection * glm::translate(glm::mat4_cast(glm::conjugate(turn)), -eye);
  const Mat4 rows = glm::transpose(worldToClip);
  for (int i = 0; i < 6; ++i) {
    // A point is inside where -w <= x, y, z <= w, which gives two planes for each row. Dividing by
    // the normal's length makes the results distances in units.
    const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    planes[i] = plane / glm::length(Vec3(plane));
  }
}

bool View::Sees(Vec3 centre, float radius) const {
  return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(Vec3(plane), centre) + plane.w >= -radius; });
}

bool View::Sees(const Extent& extent) const {
  const Vec3 centre = extent.center(), half = extent.size() * 0.5f;
  return std::ranges::all_of(planes, [&](Vec4 plane) {
    // The right side is how far the box reaches towards the plane: halves of (1, 2, 3) reach 2
    // along y. A box just outside a corner of the view may still pass.
    return glm::dot(Vec3(plane), centre) + plane.w >= -glm::dot(glm::abs(Vec3(plane)), half);
  });
}

}  // namespace rb
