#pragma once

#include <vector>

#include "platform/scene/scenes.h"

namespace rb {

// Puts traffic on the lanes ahead, in waves. The faster the car, the shorter the waits, so the spacing stays the same:
// 3.7 units for each second of the base wait.
class CarSpawner : public Component {
 public:
  static void Describe(Schema<CarSpawner>& type);

 private:
  void OnLoaded() override;
  void OnStart() override { Run(SpawnWaves()); }
  Sequence SpawnWaves();
  // As long as it takes to drive as far as `baseWait` seconds at the base speed, and no longer than the longest wait.
  Sequence AwaitRoad(float baseWait);
  void Spawn();

  std::vector<Prefab> cars;
  Vec3 carSpawnPos1{0}, carSpawnPos2{0}, carSpawnPos3{0}, carSpawnPos4{0};  // x is counted from the car's
  bool leftSameDirection = true, rightSameDirection = true;                 // of the lanes below and above z = 0
  float startSpawnWait = 0;                                                 // seconds, as are all the waits
  int minCarsPerWave = 1, maxCarsPerWave = 2;                               // the latter is never drawn
  float minCarSpawnWait = 1, maxCarSpawnWait = 1;
  float minCarWaveWait = 1, maxCarWaveWait = 1;

  Vec3 lastSpawnPos{0};
};

}  // namespace rb
