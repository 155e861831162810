#pragma once

#include <fmt/format.h>

#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "enemies/zombie/enemy_health.h"
#include "services/config/firebase_init_hdz.h"
#include "support/on_foot_test.h"

namespace rb {

// The stadium, with enemies put in by hand. It is long along x.
class ZombieTest : public OnFootTest {
 protected:
  // `offset` is from the player's feet. `more` is members of the object's data, without the braces.
  Ref<Object> AddEnemy(std::string_view kind, Vec3 offset, std::string_view more = R"("with": {})") {
    const Vec3 at = Player().position() + offset;
    return Spawn(
        fmt::format(R"({{"prefab": "enemies/{}", "position": [{}, {}, {}], {}}})", kind, at.x, at.y, at.z, more));
  }

  static float PlayerLost() { return PlayerHealth::Instance->startingHealth - PlayerHealth::Instance->currentHealth; }
  static void MakePlayerTough() {
    PlayerHealth::Instance->currentHealth = PlayerHealth::Instance->startingHealth = 1e4f;
  }
  static float Away(const Object& thing) { return Distance(thing.position(), Player().position()); }
  static EnemyHealth& HealthOf(const Object& zombie) { return *zombie.Get<EnemyHealth>(); }
  static void Shoot(const Object& zombie, float damage = 1e4f) {
    HealthOf(zombie).TakeDamage(damage, "Player", Player(), "UZI", zombie.position(), true);
  }
  // Analytics are started by the menu, which these tests pass by.
  static void StartAnalytics() { firebase_init_hdz::isFirebaseInit = true; }
  bool Logged(std::string_view event) { return std::ranges::count(Events("analytics"), event) > 0; }
};

}  // namespace rb
