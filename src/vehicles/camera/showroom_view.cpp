/*
 * Places a car's showroom camera by swinging its favourite pose round the car until a direction is
 * clear, or else by taking the one with the most room.
 */
#include "vehicles/camera/showroom_view.h"

#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"

namespace rb {

void ShowroomView::Describe(Schema<ShowroomView>& type) { type.Field("walls", &ShowroomView::walls); }

void ShowroomView::OnEnable() {
  constexpr float kWallGap = 0.8f;
  const Object& car = *object().parent();
  const Vec3 middle = car.Get<Collider>()->center();
  // Shares run from 0 to 1, so the first direction is taken even if fully blocked. Later ones must
  // be strictly better, so ties keep the earlier angle.
  float best = -1;
  for (const float turn : {0, 80, 20, 60, -90, 170, -20, 100, 220}) {  // degrees, the front quarters first
    const Vec3 offset = Euler(0, turn, 0) * (favourite.position - middle);
    const auto wall =
        RaycastPast(car.Get<Body>(), car.ToWorld(middle), car.rotation() * offset, Length(offset) + kWallGap, walls);
    // With an offset of 5 and a wall at 3.8, the share is (3.8 - 0.8) / 5 = 0.6, which leaves the
    // gap before the wall.
    const float share = wall ? Clamp01((wall->distance - kWallGap) / Length(offset)) : 1;
    if (share <= best) continue;
    best = share;
    object().SetLocalPose({middle + offset * share, Euler(0, turn, 0) * favourite.rotation});
  }
}

}  // namespace rb
