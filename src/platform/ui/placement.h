#pragma once

#include <glm/mat3x3.hpp>

#include "platform/math/math.h"

namespace rb {

class Object;

// An upright rectangle, by its bottom left and top right corners.
struct Box2 {
  Vec2 low{0};
  Vec2 high{0};

  static Box2 Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 size() const { return high - low; }
  Vec2 center() const { return (low + high) / 2.f; }
  // (0, 0) is the bottom left corner and (1, 1) the top right one.
  Vec2 At(Vec2 share) const { return low + size() * share; }
  Box2 Grown(float margin) const { return {low - margin, high + margin}; }
  Box2 Moved(Vec2 offset) const { return {low + offset, high + offset}; }
  bool Contains(Vec2 point) const {
    return point.x >= low.x && point.y >= low.y && point.x <= high.x && point.y <= high.y;
  }
};

// Where an object of a canvas lies: its box in its own units, whose origin is its pivot, and the way from these to
// the screen's pixels (on a canvas in the world, to the canvas's units).
struct Placement {
  Box2 box;
  glm::mat3 matrix{1};

  // Worked out afresh from the canvas down. An object with no Rect fills its parent.
  static Placement Of(const Object& object);
  Placement OfChild(const Object& child) const;

  Vec2 ToScreen(Vec2 local) const { return matrix * Vec3(local, 1); }
  Vec2 ToLocal(Vec2 pixel) const { return glm::inverse(matrix) * Vec3(pixel, 1); }
  bool Contains(Vec2 pixel) const { return box.Contains(ToLocal(pixel)); }
  Box2 OnScreen() const;
  float pixelsPerUnit() const { return glm::length(Vec2(matrix[0])); }
};

// Scales, then turns anticlockwise, then moves.
glm::mat3 FlatMatrix(Vec2 offset, float degrees = 0, Vec2 scale = Vec2(1));

}  // namespace rb
