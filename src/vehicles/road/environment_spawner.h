#pragma once

#include <vector>

#include "platform/scene/scenes.h"

namespace rb {

// Lines both roadsides with scenery: an opening stretch, then one piece at a time ahead of the car.
class EnvironmentSpawner : public Component {
 public:
  static void Describe(Schema<EnvironmentSpawner>& type);

  void CleanSpawnerFor_FloatPrecision();

 private:
  void OnLoaded() override;
  void OnStart() override;
  Sequence SpawnWaves();
  void Spawn();
  Object& MakeAnyPiece() const;

  std::vector<Prefab> objects;
  std::vector<Vec3> spawnStartPos;  // of the opening stretch, one for each template
  Vec3 spawnPos1{0}, spawnPos2{0};  // right and left; x is counted from the car's
  int minObjectsPerWave = 1, maxObjectsPerWave = 2;
  float minSpawnWait = 1, maxSpawnWait = 1;  // 27 is one unit of road between tries
  float minWaveWait = 0, maxWaveWait = 0;    // seconds

  // Where each side was last tried, and where that was when the last piece was placed.
  Vec3 spawnPos1New{0}, spawnPos2New{0};
  Vec3 lastSpawnPos1{0}, lastSpawnPos2{0};
};

}  // namespace rb
