#include "enemies/spawning/zombie_spawner.h"

#include "platform/scene/schema.h"

namespace rb {

void ZombieSpawner::Describe(Schema<ZombieSpawner>&) {}

void ZombieSpawner::OnCreate() { Instance = this; }

void ZombieSpawner::InstantiateZombies(Vec3, Quat, int, int, int, int, bool) {}  // TODO(#6)
void ZombieSpawner::ResumeCurrentZombies() {}                                    // TODO(#6)
void ZombieSpawner::StartZombieCountMonitor() {}                                 // TODO(#6)
void ZombieSpawner::RemoveAllZombies() {}                                        // TODO(#6)

}  // namespace rb
