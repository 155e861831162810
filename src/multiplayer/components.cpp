#include "multiplayer/components.h"

#include "platform/scene/registry.h"

namespace rb {

void RegisterMultiplayer([[maybe_unused]] Registry& registry) {}

}  // namespace rb
