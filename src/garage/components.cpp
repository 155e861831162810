#include "garage/components.h"

#include "platform/scene/registry.h"

namespace rb {

void RegisterGarage([[maybe_unused]] Registry& registry) {}

}  // namespace rb
