#include "enemies/vehicles/zombie_vehicle_damage.h"

#include "platform/scene/schema.h"

namespace rb {

void ZombieVehicleDamage::Describe(Schema<ZombieVehicleDamage>&) {}

void ZombieVehicleDamage::TakeDamage(float, std::string_view) {}  // TODO(#6)

}  // namespace rb
