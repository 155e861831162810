#include "platform/modules.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallServices(Registry& /*registry*/) {}

}  // namespace rb
