#include "vehicles/car/vehicle_damage.h"

#include "platform/scene/schema.h"

namespace rb {

void VehicleDamage::Describe(Schema<VehicleDamage>& type) {
  type.Shown("currentHitPoints", &VehicleDamage::currentHitPoints);
}

void VehicleDamage::RemoveCarHitPoints(float, std::string_view) {}  // TODO(#7)

}  // namespace rb
