#include "core/components.h"

#include "platform/scene/registry.h"

namespace rb {

void RegisterCore([[maybe_unused]] Registry& registry) {}

}  // namespace rb
