#include "platform/modules.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallInterface(Registry& /*registry*/) {}

}  // namespace rb
