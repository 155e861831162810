#include "enemies/spawning/enemy_manager.h"

#include "core/player/player_health.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace rb {

void EnemyManager::Describe(Schema<EnemyManager>& type) {
  type.Field("playerHealth", &EnemyManager::playerHealth)
      .Field("enemy", &EnemyManager::enemy)
      .Field("spawnTime", &EnemyManager::spawnTime)
      .Field("spawnPoints", &EnemyManager::spawnPoints);
}

void EnemyManager::OnStart() { CallEvery("Spawn", spawnTime, spawnTime, &EnemyManager::Spawn); }

void EnemyManager::Spawn() {
  if (playerHealth->GetCurrentHealth() <= 0) return;
  if (const Object* point = Random().Pick(spawnPoints)) Instantiate(enemy, point->position(), point->rotation());
}

}  // namespace rb
