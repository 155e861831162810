/*
 * Each late frame moves its Rect to where the main camera sees the target, or far off the screen
 * if there is nothing to show.
 */
#include "platform/ui/world_pin.h"

#include "platform/render/camera.h"
#include "platform/scene/schema.h"
#include "platform/ui/rect.h"

namespace rb {

void WorldPin::Describe(Schema<WorldPin>& type) { type.Field("target", &WorldPin::target); }

void WorldPin::OnLateFrame() {
  constexpr Vec2 kOutOfSight(-10000);
  const Camera* camera = Camera::Main();
  // A missing camera or target gives depth 0, so the one test below covers these too.
  const Vec3 point = camera && target ? camera->WorldToScreen(target->position()) : Vec3(0);
  Get<Rect>()->SetScreenPosition(point.z > 0 ? Vec2(point) : kOutOfSight);
}

}  // namespace rb
