#include "world/map/touch_camera.h"

#include "platform/scene/schema.h"

namespace rb {

void TouchCamera::Describe(Schema<TouchCamera>& type) {
  type.Operation("UpdateCameraPos", &TouchCamera::UpdateCameraPos);
}

void TouchCamera::UpdateCameraPos() {}  // TODO(#9)

}  // namespace rb
