#pragma once

namespace rb {

class Registry;

// Each folder's module.cpp lists its systems and component types.
void InstallStorage(Registry& registry);
void InstallNet(Registry& registry);
void InstallServices(Registry& registry);
void InstallInput(Registry& registry);
void InstallInterface(Registry& registry);
void InstallPhysics(Registry& registry);
void InstallNavigation(Registry& registry);
void InstallAnimation(Registry& registry);
void InstallRender(Registry& registry);
void InstallAudio(Registry& registry);

// All of the above, in the order in which their systems run.
void InstallPlatform(Registry& registry);

}  // namespace rb
