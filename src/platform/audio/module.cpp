#include "platform/modules.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallAudio(Registry& /*registry*/) {}

}  // namespace rb
