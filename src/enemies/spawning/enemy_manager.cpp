#include "enemies/spawning/enemy_manager.h"

#include "core/damage/health.h"
#include "core/player/player_health.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace rb {

void EnemyManager::Describe(Schema<EnemyManager>& type) {
  type.Field("playerHealth", &EnemyManager::playerHealth)
      .Field("enemy", &EnemyManager::enemy)
      .Field("spawnTime", &EnemyManager::spawnTime)
      .Field("spawnPoints", &EnemyManager::spawnPoints)
      .Optional("reach", &EnemyManager::reach)
      .Optional("most", &EnemyManager::most);
}

void EnemyManager::OnStart() { CallEvery("Spawn", spawnTime, spawnTime, &EnemyManager::Spawn); }

int EnemyManager::LivingBrood() const {
  int living = 0;
  for (const Object* child : object().children()) {
    const Health* health = child->Get<Health>();
    living += health && !health->isDead;
  }
  return living;
}

// A delayed call goes on while its object is off, but a nest that is off, or out of the player's reach, or whose
// brood is all out, rests. Its brood is kept under it, so that what holds the nest holds them too.
void EnemyManager::Spawn() {
  if (playerHealth->GetCurrentHealth() <= 0 || !object().active()) return;
  if (reach > 0 && Distance(playerHealth->object().position(), object().position()) > reach) return;
  if (most > 0 && LivingBrood() >= most) return;
  const Object* point = Random().Pick(spawnPoints);
  if (point) Instantiate(enemy, point->position(), point->rotation(), &object());
}

}  // namespace rb
