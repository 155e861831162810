#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace rb {

// A round of points that are visited in order, the first after the last. Its owner derives from it.
struct PatrolRing {
  // These two give the place to walk to, and need at least one point.
  Vec3 Advance() { return HeadFor(nextPoint); }
  Vec3 Rejoin() { return HeadFor(currentPoint); }

  std::vector<Ref<Object>> points;
  int currentPoint = 0;
  int nextPoint = 0;

 private:
  Vec3 HeadFor(int point) {
    currentPoint = point;
    nextPoint = (point + 1) % static_cast<int>(points.size());
    return points[point]->position();
  }
};

}  // namespace rb
