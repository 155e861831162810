#include "vehicles/car/vehicle_control.h"

#include "platform/scene/schema.h"

namespace rb {

void VehicleControl::Describe(Schema<VehicleControl>& type) {
  type.Shown("speed", &VehicleControl::speed)
      .Shown("playerPosXstatic", &VehicleControl::playerPosXstatic)
      .Operation("StopPointEventsWhenCrash", &VehicleControl::StopPointEventsWhenCrash)
      .Operation("AccelZero", &VehicleControl::AccelZero);
}

void VehicleControl::OnCreate() { Instance = this; }

void VehicleControl::StopPointEventsWhenCrash() {}  // TODO(#7)
void VehicleControl::AccelZero() {}                 // TODO(#7)

}  // namespace rb
