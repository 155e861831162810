#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/physics/solid.h"

namespace rb::physics {

// The corners and faces of a Solid's form before it is stretched.
struct UnitForm {
  struct Face {
    glm::vec3 normal;  // outward
    float offset;      // inside is dot(normal, point) <= offset
    std::vector<int> corners;
  };
  std::vector<glm::vec3> corners;
  std::vector<Face> faces;
};

const UnitForm& UnitFormOf(Solid::Form form);

}  // namespace rb::physics
