#include "platform/modules.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallAnimation(Registry& /*registry*/) {}

}  // namespace rb
