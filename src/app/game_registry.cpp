/*
 * Builds the game's component registry on the first call to GameRegistry and hands out that same
 * object afterwards.
 */
#include "app/game_registry.h"

#include "core/components.h"
#include "diagnostics/components.h"
#include "enemies/components.h"
#include "garage/components.h"
#include "multiplayer/components.h"
#include "platform/modules.h"
#include "platform/scene/registry.h"
#include "services/components.h"
#include "vehicles/components.h"
#include "world/components.h"

namespace rb {

const Registry& GameRegistry() {
  // A function-local static is initialised once, even with several threads calling. The lambda
  // fills a local Registry, so callers see just the finished, const one.
  static const Registry registry = [] {
    Registry all;
    InstallPlatform(all);
    RegisterCore(all);
    RegisterDiagnostics(all);
    RegisterEnemies(all);
    RegisterGarage(all);
    RegisterMultiplayer(all);
    RegisterGameServices(all);
    RegisterVehicles(all);
    RegisterWorld(all);
    return all;
  }();
  return registry;
}

}  // namespace rb
