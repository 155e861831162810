#include "services/components.h"

#include "platform/scene/registry.h"

namespace rb {

void RegisterGameServices([[maybe_unused]] Registry& registry) {}

}  // namespace rb
