#pragma once

#include "core/hub/map_manager.h"
#include "enemies/spawning/zombie_spawner.h"

// What every enemy asks about the mode, the weather and the player.
namespace rb::enemies {

// How near a zombie must be to strike, or to be bitten by a dog.
inline constexpr float kArmsReach = 2.8f;

inline bool InMatch() { return mapManager::Instance->isMultiplayerGamplay; }
inline bool InCoOp() { return mapManager::Instance->isMultiplayerCoOp; }
// By day and at sunset zombies are faster, tougher and hit harder.
bool IsDaylight();

bool PlayerIsAlive();
bool PlayerIsOnFoot();
bool PlayerDrivesTank();

// The living zombies that are switched on, kind by kind.
std::vector<Ref<Object>> FindAllZombies();
// The street beside a vehicle's flank, level with `seat` along it, on the side `seat` is nearer to, and `clearance`
// out from its widest box: a rider steps off there, and what one leaves falls there.
Vec3 BesideVehicle(const Object& vehicle, Vec3 seat, float clearance);
// Some zombies are told by a word in their name.
bool NameHas(const Object& zombie, std::initializer_list<std::string_view> words);

// In Co-op a zombie's legs and arms wait for their wave, and take no notice of the hub's pause.
template <class T>
void FollowZombiePause(T* component) {
  if (!InCoOp()) return mapManager::FollowPause(component);
  ZombieSpawner::pauseZombies.Add(component, &T::Pause);
  ZombieSpawner::resumeZombies.Add(component, &T::Resume);
}

}  // namespace rb::enemies
