/*
 * Builds the box, ramp and cylinder as prisms of unit size about the origin and hands them out by
 * form. An outline is copied to both ends of the depth, and side faces and two end caps then join
 * the copies. The table is made on the first call and shared afterwards.
 */
#include "platform/physics/unit_forms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace rb::physics {
namespace {

constexpr int kCylinderSides = 12;

// Every form is a convex outline drawn out by one unit along `depth`.
UnitForm Prism(const std::vector<glm::vec3>& outline, glm::vec3 depth) {
  UnitForm form;
  const int sides = static_cast<int>(outline.size());
  for (const float end : {-0.5f, 0.5f}) {
    for (const glm::vec3 corner : outline) form.corners.push_back(corner + depth * end);
  }
  glm::vec3 middle{0};
  for (const glm::vec3 corner : outline) middle += corner / static_cast<float>(sides);

  const auto addFace = [&](std::vector<int> corners) {
    const glm::vec3 first = form.corners[corners[0]];
    glm::vec3 normal = glm::normalize(glm::cross(form.corners[corners[1]] - first, form.corners[corners[2]] - first));
    // The middle lies inside the convex form, so a normal that points towards it is the wrong way
    // round. The corners are reversed with it, because AppendTriangles takes its winding from
    // their order.
    if (glm::dot(normal, first - middle) < 0) {
      normal = -normal;
      std::ranges::reverse(corners);
    }
    form.faces.push_back({normal, glm::dot(normal, first), std::move(corners)});
  };
  std::vector<int> near, far;
  for (int i = 0; i < sides; ++i) {
    const int next = (i + 1) % sides;
    // Corner i of the near end is i + sides at the far one: for a box the last side is 3, 0, 4, 7.
    addFace({i, next, next + sides, i + sides});
    near.push_back(i);
    far.push_back(i + sides);
  }
  addFace(near);
  addFace(far);
  return form;
}

UnitForm Cylinder() {
  std::vector<glm::vec3> outline;
  for (int i = 0; i < kCylinderSides; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCylinderSides;
    outline.emplace_back(std::cos(angle) / 2, 0, std::sin(angle) / 2);
  }
  return Prism(outline, {0, 1, 0});
}

}  // namespace

const UnitForm& UnitFormOf(Solid::Form form) {
  // The order must follow Solid::Form, whose value is the index.
  static const std::array kForms = {
      Prism({{0, -0.5f, -0.5f}, {0, -0.5f, 0.5f}, {0, 0.5f, 0.5f}, {0, 0.5f, -0.5f}}, {1, 0, 0}),
      Prism({{0, -0.5f, -0.5f}, {0, -0.5f, 0.5f}, {0, 0.5f, 0.5f}}, {1, 0, 0}),
      Cylinder(),
  };
  return kForms[static_cast<size_t>(form)];
}

}  // namespace rb::physics
