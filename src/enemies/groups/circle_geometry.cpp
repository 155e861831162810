/*
 * Works out points and angles on a ground circle, with differences flattened before they are
 * measured. ApproachAngle builds on CircleTangents: the two tangent points bound the arc that a
 * walker outside the circle can see.
 */
#include "enemies/groups/circle_geometry.h"

namespace rb {

bool CircleTangents(Vec3 center, float r, Vec3 p, Vec3& tanPosA, Vec3& tanPosB) {
  const float distance = Length(Flat(p - center));
  if (r >= distance) return false;
  const Vec3 out = Flat(p - center) / distance;
  // With r 3 and distance 5, the chord through both tangent points lies 1.8 from the centre, and
  // each point 2.4 to its side.
  const Vec3 base = center + out * (r * r / distance);
  const Vec3 side = Vec3(-out.z, 0, out.x) * (r * std::sqrt(distance * distance - r * r) / distance);
  tanPosA = base + side;
  tanPosB = base - side;
  return true;
}

std::vector<Vec3> PreparePointsOnCircle(int n, float radius) {
  std::vector<Vec3> points;
  for (int i = 0; i < n; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    points.emplace_back(radius * std::cos(angle), 0, radius * std::sin(angle));
  }
  return points;
}

std::array<Vec3, 2> IntersectionPoint(Vec3 p1, Vec3 p2, Vec3 center, float radius) {
  const Vec3 along = Flat(p2 - p1);
  const Vec3 start = Flat(p1 - center);
  const float a = LengthSquared(along);
  const float b = 2 * glm::dot(along, start);
  const float discriminant = b * b - 4 * a * (LengthSquared(start) - radius * radius);
  // Coinciding points make a zero, which would divide by zero below.
  if (a == 0 || discriminant < 0) return {Vec3(0), Vec3(0)};
  const auto at = [&](float root) { return Flat(p1) + along * ((root - b) / (2 * a)); };
  return {at(std::sqrt(discriminant)), at(-std::sqrt(discriminant))};
}

float ApproachAngle(Vec3 center, float radius, Vec3 front, Vec3 walker, float slot) {
  Vec3 a, b;
  if (!CircleTangents(center, radius, walker, a, b)) return slot;
  float from = SignedAngle(front, a - center);
  const float to = SignedAngle(front, b - center);
  if (from > to) from -= 360;
  // Angles wrap, so an arc from -250 to -130 holds slot 120, as -240.
  for (float turn : {0.f, 360.f, -360.f}) {
    if (slot + turn > from && slot + turn < to) return slot;
  }
  return DeltaAngle(slot, from) < DeltaAngle(slot, to) ? from : to;
}

}  // namespace rb
