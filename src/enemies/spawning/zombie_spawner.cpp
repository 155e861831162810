/*
 * Creates zombies in rows, in lines or around a point, and tracks the wave until none is left.
 * Each way of placing ends in InstantiateZombieOnPosition, which creates the zombie, hands it to
 * the Respawner for switching by distance and adds it to `zombies_`. WatchForEnd polls that list,
 * and its entries leave only through RemoveZombie and RemoveAllZombies. So the wave has to be
 * placed before the watch starts, and each death has to be reported.
 */
#include "enemies/spawning/zombie_spawner.h"

#include "enemies/navigation/nav_mesh_helper.h"
#include "enemies/spawning/respawner.h"
#include "enemies/zombie/enemy_attack.h"
#include "enemies/zombie/enemy_movement.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "multiplayer/names/set_name.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kSpacing = 4;  // between rows, and between neighbours in a row
constexpr int kPlacementTries = 3;
constexpr float kWatchPeriod = 1;  // seconds

// Pads to three digits: 7 gives "007".
std::string Numbered(int number) { return fmt::format("{:03}", number); }

}  // namespace

void ZombieSpawner::Describe(Schema<ZombieSpawner>& type) {
  type.Field("zombieParentObject", &ZombieSpawner::zombieParentObject)
      .Field("zombieTemplates", &ZombieSpawner::zombieTemplates)
      .Field("bossTemplates", &ZombieSpawner::bossTemplates)
      .Field("kamikazeTemplates", &ZombieSpawner::kamikazeTemplates)
      .Shown("zombies", &ZombieSpawner::zombies_);
}

void ZombieSpawner::OnCreate() { Instance = this; }

Ref<Object> ZombieSpawner::InstantiateZombieOnPosition(const Prefab& prefab, Vec3 position, Quat rotation, bool paused,
                                                       const std::string& name) {
  if (!prefab) return {};
  const Ref<Object> zombie = Instantiate(prefab, position, rotation, zombieParentObject);
  if (paused) {
    zombie->Get<EnemyAttack>()->Pause();
    zombie->Get<EnemyMovement>()->Pause();
  }
  zombie->SetName(fmt::format("Zombie {}", zombie->id()));
  if (!name.empty()) zombie->Get<SetName>()->OverrideName(name);
  Respawner::Instance->AddZombieToEnabler(*zombie);
  zombies_.push_back(zombie);
  return zombie;
}

void ZombieSpawner::InstantiateZombies(Vec3 centerPointPosition, Quat rotation, int numberOfEnemiesInARow,
                                       int numberOfZombies, int numberOfBosses, int numberOfKamikazes, bool paused) {
  // The row length is a divisor below, so zero must not get past here.
  if (numberOfEnemiesInARow <= 0) return;
  const int total = numberOfZombies + numberOfBosses + numberOfKamikazes;
  for (int placed = 0; placed < total; ++placed) {
    const int row = placed / numberOfEnemiesInARow;
    const int slot = placed % numberOfEnemiesInARow;
    // The last row may be shorter and is centred by its own length. Seven in rows of three stand
    // at z -4, 0 and 4 twice, and the seventh at 0.
    const int inRow = std::min(numberOfEnemiesInARow, total - row * numberOfEnemiesInARow);
    const Vec3 offset = Vec3(-row, 0, static_cast<float>(slot) - static_cast<float>(inRow - 1) / 2) * kSpacing;

    // Draws without putting back, so the wave gets exactly the numbers asked for. With 5 zombies,
    // 2 bosses and 1 kamikaze left, 0 to 4 is a zombie, 5 and 6 a boss and 7 the kamikaze.
    // Kamikazes need no count of their own, being what remains of the total.
    const int draw = Random().Range(0, total - placed);
    const std::vector<Prefab>* kind = &kamikazeTemplates;
    if (draw < numberOfZombies) {
      kind = &zombieTemplates;
      --numberOfZombies;
    } else if (draw < numberOfZombies + numberOfBosses) {
      kind = &bossTemplates;
      --numberOfBosses;
    }
    InstantiateZombieOnPosition(Random().Pick(*kind), centerPointPosition + offset, rotation, paused,
                                Numbered(placed + 1));
  }
}

void ZombieSpawner::InstantiateLine(const std::vector<Prefab>& templates, Vec3 center, Quat rotation, int count,
                                    bool paused) {
  for (int i = 0; i < count; ++i) {
    // The halving is in whole numbers: three stand at -4, 0 and 4, but four at -8, -4, 0 and 4.
    const Vec3 position = center + kForward * (kSpacing * static_cast<float>(i - count / 2));
    InstantiateZombieOnPosition(Random().Pick(templates), position, rotation, paused, Numbered(i + 1));
  }
}

void ZombieSpawner::InstantiateZombiesInLine(Vec3 centerPointPosition, Quat rotation, int count, bool paused) {
  InstantiateLine(zombieTemplates, centerPointPosition, rotation, count, paused);
}

void ZombieSpawner::InstantiateBossInLine(Vec3 centerPointPosition, Quat rotation, int count, bool paused) {
  InstantiateLine(bossTemplates, centerPointPosition, rotation, count, paused);
}

void ZombieSpawner::InstantiateKamikazeInLine(Vec3 centerPointPosition, Quat rotation, int count, bool paused) {
  InstantiateLine(kamikazeTemplates, centerPointPosition, rotation, count, paused);
}

void ZombieSpawner::InstantiateZombiesNearPoint(int count, Vec3 position, float radius, bool paused) {
  // A zombie for which no ground is found is left out, so fewer than `count` may appear.
  for (int i = 0; i < count; ++i) InstantiateZombieNearPoint(Random().Pick(zombieTemplates), position, radius, paused);
}

Ref<Object> ZombieSpawner::InstantiateZombieNearPoint(const Prefab& prefab, Vec3 position, float radius, bool paused) {
  const std::optional<Vec3> point = NavMeshHelper::Instance->GetPointNearPoint(position, radius, kPlacementTries);
  return point ? InstantiateZombieOnPosition(prefab, *point, kNoRotation, paused, "") : nullptr;
}

// An empty list at the start leads straight to the cool-down, and so does RemoveAllZombies during
// a watch.
Sequence ZombieSpawner::WatchForEnd() {
  while (!zombies_.empty()) co_await Seconds(kWatchPeriod);
  Run(MultiplayerController::Instance->CooldownDialog());
}

void ZombieSpawner::RemoveZombie(Object& zombie) { std::erase(zombies_, &zombie); }

void ZombieSpawner::RemoveAllZombies() {
  // The member is emptied before anything is destroyed, so a RemoveZombie call made meanwhile
  // cannot disturb this loop.
  for (Object* zombie : std::exchange(zombies_, {})) {
    if (!zombie) continue;
    Respawner::Instance->RemoveZombieFromEnabler(*zombie);
    Destroy(zombie);
  }
}

}  // namespace rb
