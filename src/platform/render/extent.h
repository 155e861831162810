/*
 * Gathers points into a box and answers questions about its size, corners and distance from
 * others. The inverted starting bounds make the first point set both corners.
 */
#pragma once

#include <limits>

#include "platform/math/math.h"

namespace rb {

// An axis-aligned box that starts empty and grows round what it is given.
struct Extent {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{std::numeric_limits<float>::lowest()};

  void Add(Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  bool empty() const { return low.x > high.x; }
  Vec3 center() const { return empty() ? Vec3(0) : (low + high) * 0.5f; }
  Vec3 size() const { return empty() ? Vec3(0) : high - low; }
  // Bits 0, 1 and 2 choose the high side of x, y and z: index 5 is high x, low y, high z.
  Vec3 Corner(int index) const {
    return {index & 1 ? high.x : low.x, index & 2 ? high.y : low.y, index & 4 ? high.z : low.z};
  }
  // Gives 0 for a point inside.
  float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, low, high)); }
  bool Touches(const Extent& other, float margin) const {
    return glm::all(glm::lessThanEqual(low, other.high + margin)) &&
           glm::all(glm::lessThanEqual(other.low, high + margin));
  }
};

}  // namespace rb
