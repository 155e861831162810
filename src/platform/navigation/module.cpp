#include "platform/modules.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallNavigation(Registry& /*registry*/) {}

}  // namespace rb
