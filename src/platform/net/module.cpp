#include "platform/modules.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallNet(Registry& /*registry*/) {}

}  // namespace rb
