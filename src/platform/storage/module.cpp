#include "platform/modules.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallStorage(Registry& /*registry*/) {}

}  // namespace rb
