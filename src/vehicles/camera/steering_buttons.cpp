/*
 * Turns two held buttons into one steering amount for the camera rig, which passes it to the car.
 * Each press or release stores its state and sends the new sum.
 */
#include "vehicles/camera/steering_buttons.h"

#include "platform/scene/schema.h"
#include "vehicles/camera/vehicle_camera.h"

namespace rb {

void SteeringButtons::Describe(Schema<SteeringButtons>& type) {
  type.Operation("HoldLeft", &SteeringButtons::HoldLeft).Operation("HoldRight", &SteeringButtons::HoldRight);
}

void SteeringButtons::HoldLeft(bool held) {
  left = held;
  Steer();
}

void SteeringButtons::HoldRight(bool held) {
  right = held;
  Steer();
}

void SteeringButtons::Steer() const {
  // Left alone gives -1, right alone 1, and both or neither 0.
  if (VehicleCamera::Instance) VehicleCamera::Instance->CarSteer(static_cast<float>(right - left));
}

}  // namespace rb
