#include "enemies/components.h"

#include "platform/scene/registry.h"

namespace rb {

void RegisterEnemies([[maybe_unused]] Registry& registry) {}

}  // namespace rb
