#include "world/components.h"

#include "platform/scene/registry.h"

namespace rb {

void RegisterWorld([[maybe_unused]] Registry& registry) {}

}  // namespace rb
