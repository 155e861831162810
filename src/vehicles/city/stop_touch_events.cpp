/*
 * Passes one call on to each car in a list filled in by the scene, skipping entries that are null.
 */
#include "vehicles/city/stop_touch_events.h"

#include "platform/scene/schema.h"
#include "vehicles/car/vehicle_control.h"

namespace rb {

void stopTouchEvents::Describe(Schema<stopTouchEvents>& type) {
  type.Field("vehControls", &stopTouchEvents::vehControls);
}

void stopTouchEvents::CallAllVehicles() {
  for (const Ref<VehicleControl>& car : vehControls) {
    if (car) car->StopPointEventsWhenCrash_Fix();
  }
}

}  // namespace rb
