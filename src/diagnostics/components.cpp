#include "diagnostics/components.h"

#include "platform/scene/registry.h"

namespace rb {

void RegisterDiagnostics([[maybe_unused]] Registry& registry) {}

}  // namespace rb
