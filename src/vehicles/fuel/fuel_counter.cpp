#include "vehicles/fuel/fuel_counter.h"

#include "platform/scene/schema.h"

namespace rb {

void FuelCounter::Describe(Schema<FuelCounter>& type) {
  type.Field("fillUpPrice", &FuelCounter::fillUpPrice)
      .Operation("StopCountingDownFuel", &FuelCounter::StopCountingDownFuel)
      .Operation("RefillFuel", &FuelCounter::RefillFuel)
      .Operation("CheckIfInstantRefill", &FuelCounter::CheckIfInstantRefill)
      .Operation("UnMuteVehicleSound", &FuelCounter::UnMuteVehicleSound);
}

void FuelCounter::OnCreate() { Instance = this; }

void FuelCounter::StartCountingDownFuel(int) {}  // TODO(#7)
void FuelCounter::StopCountingDownFuel() {}      // TODO(#7)
void FuelCounter::RefillFuel() {}                // TODO(#7)
void FuelCounter::CheckIfInstantRefill() {}      // TODO(#7)
void FuelCounter::UnMuteVehicleSound() {}        // TODO(#7)

}  // namespace rb
