/*
 * Registers the platform's modules one after another; the order of the calls sets the order of
 * their systems, so moving a line changes how a frame runs.
 */
#include "platform/modules.h"

#include "platform/scene/registry.h"

namespace rb {

void InstallPlatform(Registry& registry) {
  InstallStorage(registry);
  InstallNet(registry);
  InstallServices(registry);
  InstallInput(registry);
  InstallInterface(registry);
  InstallPhysics(registry);
  InstallNavigation(registry);
  InstallAnimation(registry);
  InstallRender(registry);
  InstallAudio(registry);
  registry.MarkAsPlatform();
}

}  // namespace rb
