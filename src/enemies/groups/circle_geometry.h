#pragma once

#include <array>
#include <vector>

#include "platform/math/math.h"

// Circles on the ground. Heights are ignored.
namespace rb {

// Where the two lines from `p` touch the circle. False, with the outputs untouched, unless `p` lies outside it.
bool CircleTangents(Vec3 center, float r, Vec3 p, Vec3& tanPosA, Vec3& tanPosB);
// Evenly spaced about the origin, from +x towards +z.
std::vector<Vec3> PreparePointsOnCircle(int n, float radius);
// Where the line through two points crosses the circle, the one further along first; two zeros when it does not.
std::array<Vec3, 2> IntersectionPoint(Vec3 p1, Vec3 p2, Vec3 center, float radius);

// The place on the circle to make for, in degrees from `front`: the slot itself when it can be seen from `walker`,
// otherwise one of the walker's tangent points, so that the way leads round the circle and not through it.
float ApproachAngle(Vec3 center, float radius, Vec3 front, Vec3 walker, float slot);

// Every subset of a short list, in the order of their bit masks.
template <class T>
std::vector<std::vector<T>> GetPermutations(const std::vector<T>& list) {
  std::vector<std::vector<T>> subsets(size_t{1} << list.size());
  for (size_t mask = 0; mask < subsets.size(); ++mask) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (mask >> i & 1) subsets[mask].push_back(list[i]);
    }
  }
  return subsets;
}

}  // namespace rb
