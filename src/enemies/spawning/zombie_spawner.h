#pragma once

#include "platform/scene/event.h"
#include "platform/scene/scenes.h"

namespace rb {

// Creates the waves of Co-op and watches for their end.
class ZombieSpawner : public Component {
 public:
  static void Describe(Schema<ZombieSpawner>& type);
  static inline Ref<ZombieSpawner> Instance;
  // What stands in for the hub's pause for the movement and the attack of Co-op zombies.
  static inline Event<> pauseZombies;
  static inline Event<> resumeZombies;

  // A whole wave with its kinds shuffled, in rows that run along the world's z and step back along -x.
  void InstantiateZombies(Vec3 centerPointPosition, Quat rotation, int numberOfEnemiesInARow, int numberOfZombies,
                          int numberOfBosses, int numberOfKamikazes, bool paused);
  // A `name` that is not empty goes on its name tag.
  Ref<Object> InstantiateZombieOnPosition(const Prefab& prefab, Vec3 position, Quat rotation, bool paused,
                                          const std::string& name);

  // One line of one kind, along the world's z.
  void InstantiateZombiesInLine(Vec3 centerPointPosition, Quat rotation, int count, bool paused);
  void InstantiateBossInLine(Vec3 centerPointPosition, Quat rotation, int count, bool paused);
  void InstantiateKamikazeInLine(Vec3 centerPointPosition, Quat rotation, int count, bool paused);

  void InstantiateZombiesNearPoint(int count, Vec3 position, float radius, bool paused);
  // Empty when no free ground was found.
  Ref<Object> InstantiateZombieNearPoint(const Prefab& prefab, Vec3 position, float radius, bool paused);

  void ResumeCurrentZombies() { resumeZombies.Fire(); }
  // Starts the match's cool-down once no zombie of the wave is left.
  void StartZombieCountMonitor() { Run(WatchForEnd()); }
  void RemoveZombie(Object& zombie);
  void RemoveAllZombies();
  const std::vector<Ref<Object>>& zombies() const { return zombies_; }

 private:
  void OnCreate() override;
  void InstantiateLine(const std::vector<Prefab>& templates, Vec3 center, Quat rotation, int count, bool paused);
  Sequence WatchForEnd();

  Ref<Object> zombieParentObject;
  std::vector<Prefab> zombieTemplates;
  std::vector<Prefab> bossTemplates;
  std::vector<Prefab> kamikazeTemplates;
  std::vector<Ref<Object>> zombies_;  // those of the wave that still live
};

}  // namespace rb
