#pragma once

#include "platform/data/json.h"
#include "platform/math/math.h"

namespace rb {

// A rectangle of the map, square to the axes. The y of its vectors is the world's z.
struct Area {
  Vec2 low{0};
  Vec2 high{0};

  static Area Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }
  static Area Around(Vec2 centre, float radius) { return {centre - radius, centre + radius}; }
  // x0, z0, x1, z1, starting at item `first` of a list.
  static Area Read(const Json& list, size_t first = 0);

  Vec2 centre() const { return (low + high) / 2.f; }
  Vec2 size() const { return high - low; }
  Area Grown(float margin) const { return {low - margin, high + margin}; }
  bool Contains(Vec2 p) const { return p.x >= low.x && p.x < high.x && p.y >= low.y && p.y < high.y; }
};

// A place on the map and the way it faces.
struct Spot {
  Vec2 at{0};
  float yaw = 0;

  // The members "at" and "yaw".
  static Spot Read(const Json& object);

  Vec2 forward() const { return {std::sin(Radians(yaw)), std::cos(Radians(yaw))}; }
  Vec2 right() const { return {std::cos(Radians(yaw)), -std::sin(Radians(yaw))}; }
  Vec2 Apply(Vec2 local) const { return at + right() * local.x + forward() * local.y; }
  Spot Apply(const Spot& local) const { return {Apply(local.at), yaw + local.yaw}; }
  // For a yaw that is a multiple of 90.
  Area Apply(const Area& local) const { return Area::Between(Apply(local.low), Apply(local.high)); }
  Pose AtHeight(float y) const { return {{at.x, y, at.y}, Euler(0, yaw, 0)}; }
};

inline float YawOf(Vec2 direction) { return Degrees(std::atan2(direction.x, direction.y)); }

inline Vec2 ReadPoint(const Json& list, size_t first = 0) { return {list[first].AsFloat(), list[first + 1].AsFloat()}; }

inline float NumberOr(const Json& value, float otherwise) { return value.isNull() ? otherwise : value.AsFloat(); }

inline Area Area::Read(const Json& list, size_t first) {
  return Between(ReadPoint(list, first), ReadPoint(list, first + 2));
}

inline Spot Spot::Read(const Json& object) {
  return {object.Has("at") ? ReadPoint(object["at"]) : Vec2(0), NumberOr(object["yaw"], 0)};
}

}  // namespace rb
