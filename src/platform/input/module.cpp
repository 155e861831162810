#include "platform/modules.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallInput(Registry& /*registry*/) {}

}  // namespace rb
