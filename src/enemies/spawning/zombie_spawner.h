#pragma once

#include "platform/scene/component.h"

namespace rb {

// Creates the waves of Co-op and watches for their end.
class ZombieSpawner : public Component {
 public:
  static void Describe(Schema<ZombieSpawner>& type);
  static inline Ref<ZombieSpawner> Instance;

  void InstantiateZombies(Vec3 centerPointPosition, Quat rotation, int numberOfEnemiesInARow, int numberOfZombies,
                          int numberOfBosses, int numberOfKamikazes, bool paused);
  void ResumeCurrentZombies();
  void StartZombieCountMonitor();
  void RemoveAllZombies();

 private:
  void OnCreate() override;
};

}  // namespace rb
