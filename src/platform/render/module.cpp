#include "platform/modules.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallRender(Registry& /*registry*/) {}

}  // namespace rb
