/*
 * Gathers tagged children into the member list that the derived groups work from, and hides the
 * whole group in a match. Members join through AssignChildZombies, which tells the subclass by
 * OnJoined. A separate component picks one of three spots at the start and moves a group there
 * after a delay.
 */
#include "enemies/groups/zombie_group.h"

#include "core/tags.h"
#include "enemies/groups/enemy_in_group_movement.h"
#include "enemies/surroundings.h"
#include "enemies/zombie/enemy_health.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kUnmeasured = 0.01f;
constexpr float kPlacementDelay = 3;  // seconds

}  // namespace

// The object is tested first, so health is not read for one that is gone.
bool ZombieChild::dead() const { return !gameObject || enemyHealth->isDead; }

void ZombieGroup::Describe(Schema<ZombieGroup>& type) {
  type.Field("player", &ZombieGroup::player)
      .Field("groupRageDistance", &ZombieGroup::groupRageDistance)
      .Shown("rage", &ZombieGroup::rage);
}

void ZombieGroup::OnCreate() {
  AssignChildZombies(tags::kZombie);
  mapManager::FollowPause(this);
}

void ZombieGroup::OnStart() {
  if (!enemies::InMatch()) return;
  // Without this the panel's closing could still switch the hidden group's members.
  mapManager::carSelectPanelClosed.Remove(this);
  object().Hide();
}

void ZombieGroup::AssignChildZombies(std::string_view tag) {
  for (Object* child : object().children()) {
    if (!child->HasTag(tag)) continue;
    enemies.push_back({child, child->Get<EnemyInGroupMovement>(), child->Get<EnemyHealth>()});
    OnJoined(*enemies.back().enemyMovement);
  }
}

void ZombieGroup::ReassignChildZombies() {
  // Assigning only appends, so without the clear a zombie could be listed twice.
  enemies.clear();
  AssignChildZombies(tags::kZombie);
}

bool ZombieGroup::IsWithin(const ZombieChild& member, float distanceToTarget) {
  const float distance = member.enemyMovement->GetDistanceToPlayer();
  return distance > kUnmeasured && distance <= distanceToTarget;
}

void zombieGroupSpawn::Describe(Schema<zombieGroupSpawn>& type) {
  type.Field("mainTransform", &zombieGroupSpawn::mainTransform)
      .Field("spawn_1", &zombieGroupSpawn::spawn_1)
      .Field("spawn_2", &zombieGroupSpawn::spawn_2)
      .Field("spawn_3", &zombieGroupSpawn::spawn_3)
      .Shown("spawnNumber", &zombieGroupSpawn::spawnNumber);
}

void zombieGroupSpawn::OnStart() {
  const std::array spots{spawn_1, spawn_2, spawn_3};
  spawnNumber = Random().Range(0, static_cast<int>(spots.size()));
  // The spot is copied into the callback because the local array is gone when it runs.
  CallAfter("Place", kPlacementDelay,
            [this, spot = spots[spawnNumber]] { mainTransform->SetPosition(spot->position()); });
}

}  // namespace rb
