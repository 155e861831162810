/*
 * Turns the tree of objects into boxes and matrices. Of climbs to the nearest Canvas, or to the
 * screen when there is none, and applies OfChild on the way back down; nothing is cached, so each
 * call pays for the whole climb.
 */
#include "platform/ui/placement.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"

namespace rb {

glm::mat3 FlatMatrix(Vec2 offset, float degrees, Vec2 scale) {
  const Vec2 x = degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
  return {Vec3(x * scale.x, 0), Vec3(Vec2(-x.y, x.x) * scale.y, 0), Vec3(offset, 1)};
}

Placement Placement::Of(const Object& object) {
  if (const Canvas* canvas = object.Get<Canvas>()) return canvas->placement();
  const Object* parent = object.parent();
  return (parent ? Of(*parent) : Canvas::ScreenPlacement()).OfChild(object);
}

Placement Placement::OfChild(const Object& child) const {
  const Rect* rect = child.Get<Rect>();
  const Box2 span = rect ? rect->AnchorsIn(box) : box;
  const Vec2 pivot = rect ? rect->pivot() : Vec2(0.5f);
  const Vec2 size = span.size() + (rect ? rect->size : Vec2(0));

  const Pose& pose = child.localPose();
  // A turn about z alone has z = sin(half) and w = cos(half), hence the doubling.
  const float turn = pose.rotation.z == 0 ? 0 : Degrees(2 * std::atan2(pose.rotation.z, pose.rotation.w));
  return {{-size * pivot, size * (1.f - pivot)},
          matrix * FlatMatrix(span.At(pivot) + Vec2(pose.position), turn, pose.scale)};
}

Box2 Placement::OnScreen() const {
  const Vec2 half = box.size() / 2.f;
  // The upright box around a turned one: 100 by 40 turned by 90 degrees reaches 20 across and 50
  // up, so it becomes 40 by 100.
  const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
  return Box2::Around(ToScreen(box.center()), reach * 2.f);
}

}  // namespace rb
