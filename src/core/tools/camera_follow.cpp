/*
 * Both cameras take their offset in OnStart, then close part of the gap to target plus offset on
 * each update.
 */
#include "core/tools/camera_follow.h"

#include "platform/scene/schema.h"

namespace rb {

void CameraFollow::Describe(Schema<CameraFollow>& type) { type.Field("target", &CameraFollow::target); }

void CameraFollow::OnFrame() {
  constexpr float kRate = 20;  // share of the gap closed each second
  const Vec3 goal = Flat(target->position() + offset) + kUp * position().y;
  // At 60 frames a second the share is 20 / 60, a third of what is left.
  object().SetPosition(Lerp(position(), goal, kRate * Time::delta()));
}

void SmoothCameraFollow::Describe(Schema<SmoothCameraFollow>& type) {
  type.Field("target", &SmoothCameraFollow::target).Field("smoothing", &SmoothCameraFollow::smoothing);
}

void SmoothCameraFollow::OnStep() {
  object().SetPosition(Lerp(position(), target->position() + offset, smoothing * Time::delta()));
}

}  // namespace rb
