/*
 * Makes the navigation system and its three component types known to a registry, each component
 * under its own name.
 */
#include "platform/modules.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallNavigation(Registry& registry) {
  registry.AddSystem<Navigation>();
  registry.Add<NavAgent>("NavAgent");
  registry.Add<NavObstacle>("NavObstacle");
  registry.Add<NavArea>("NavArea");
}

}  // namespace rb
