#pragma once

#include "core/damage/base_health.h"
#include "support/game_test.h"

namespace rb {

// A target that only stands there and keeps count.
class Dummy : public BaseHealth {
 public:
  static void Describe(Schema<Dummy>& type);
  // Finds its effects among its children.
  void Bind();

  void Death(std::string_view killerTag) override;
  void StartSinking() override { ShowDeathParticlesAndDisable(); }
  float lost() const { return startingHealth - currentHealth; }

  std::string killer;
  int gunKills = 0, carKills = 0;

 private:
  void AnimateDamage() override {}
  void Count_Deaths_All() override {}
  void Count_Deaths_ByGun() override { ++gunKills; }
  void Count_Deaths_ByCar() override { ++carKills; }
};

// The player in the real city, past the tutorial, in the middle of the empty stadium and facing north. The
// streets have been cleared of zombies.
class OnFootTest : public GameTest {
 protected:
  // `morePrefs` is members of a JSON object, without the braces.
  void StartOnFoot(std::string_view morePrefs = "");
  // Already owned, with that much ammunition, and in his hand.
  void StartArmed(int weapon, int ammo, std::string_view morePrefs = "");

  // Records half a second of play by the HUD's buttons and saves it, until its card shows.
  void RecordAndSaveAClip();

  static Object& Player() { return Named("Player"); }
  // `offset` is from the player's feet.
  Dummy& AddDummy(Vec3 offset, float health = 1000, std::string_view tag = "ZombieTag");
  Object& AddPrefab(std::string_view prefab, Vec3 offset, std::string_view with = "{}");
};

}  // namespace rb
