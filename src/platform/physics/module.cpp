#include "platform/modules.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallPhysics(Registry& /*registry*/) {}

}  // namespace rb
