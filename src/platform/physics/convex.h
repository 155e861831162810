#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "platform/physics/solid.h"

namespace rb::physics {

// An exact shape in world space: a Solid, or everything within `radius` of a segment (spheres and capsules).
class Convex {
 public:
  struct Hit {
    float distance;
    glm::vec3 normal;
  };

  Convex() = default;
  explicit Convex(const Solid& solid);
  // The segment runs `halfLength` each way along the y axis of `turn`.
  Convex(glm::vec3 center, const glm::mat3& turn, float radius, float halfLength);

  bool isRound() const { return round_; }
  Solid::Form form() const { return form_; }
  glm::vec3 center() const { return center_; }
  const glm::mat3& axes() const { return axes_; }
  float radius() const { return radius_; }
  float halfLength() const { return halfLength_; }
  // Half the size of the world-aligned box around the shape.
  glm::vec3 extents() const { return extents_; }

  // The surface itself is outside.
  bool Contains(glm::vec3 point) const;
  // Misses when it starts inside. `direction` has length 1.
  std::optional<Hit> Raycast(glm::vec3 origin, glm::vec3 direction, float reach) const;
  bool Overlaps(const Convex& other) const;
  // The point farthest along `direction`, leaving out the radius.
  glm::vec3 Support(glm::vec3 direction) const;
  // The rotation that moves rigidly with the shape.
  glm::mat3 Frame() const;
  // Fills a round shape's bounds; for export to the navigation bake.
  Solid AsSolid() const;

 private:
  glm::vec3 NearestOnSegment(glm::vec3 point) const;
  std::optional<Hit> RaycastRound(glm::vec3 origin, glm::vec3 direction, float reach) const;
  std::optional<Hit> RaycastFaces(glm::vec3 origin, glm::vec3 direction, float reach) const;

  bool round_ = true;
  Solid::Form form_ = Solid::Form::kBox;
  glm::vec3 center_{0};
  glm::mat3 axes_{1};
  glm::mat3 inverse_{1};
  glm::vec3 extents_{0};
  float radius_ = 0;
  float halfLength_ = 0;
};

}  // namespace rb::physics
