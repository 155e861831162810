#include "vehicles/components.h"

#include "platform/scene/registry.h"

namespace rb {

void RegisterVehicles([[maybe_unused]] Registry& registry) {}

}  // namespace rb
