#pragma once

#include "platform/scene/scenes.h"

namespace rb {

class PlayerHealth;

// Creates one enemy after another at random points, for as long as the player lives.
class EnemyManager : public Component {
 public:
  static void Describe(Schema<EnemyManager>& type);

 private:
  void OnStart() override;
  void Spawn();
  int LivingBrood() const;

  Ref<PlayerHealth> playerHealth;
  Prefab enemy;
  float spawnTime = 3;  // seconds
  std::vector<Ref<Object>> spawnPoints;
  float reach = 0;  // how near the player must be for it to let one out; 0 for anywhere
  int most = 0;     // of its brood alive at once; 0 for no limit
};

}  // namespace rb
