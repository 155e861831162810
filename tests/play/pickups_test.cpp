/*
 * Checks who may take a pickup, what it adds and what stays behind. A test starts a game first,
 * then brings the player or a bot onto the pickup and lets time run, since score, ammunition and
 * health are read only after the touch has had its effect. Score and weapon state are shared
 * statics, so later checks in a test build on its earlier steps.
 */
#include <map>

#include "core/pickups/pickup_generator.h"
#include "core/player/player_health.h"
#include "core/score/score_manager.h"
#include "core/weapons/player_shooting.h"
#include "platform/storage/prefs.h"
#include "support/on_foot_test.h"

namespace rb {
namespace {

class Pickups : public OnFootTest {
 protected:
  // Puts it a few steps ahead and walks over it. True when it was taken.
  bool WalkOver(std::string_view prefab, std::string_view with = "{}") {
    const Ref<Object> pickup = AddPrefab(prefab, Player().forward() * 3.f + kUp, with);
    Do("key W down");
    Run(0.8f);
    Do("key W up");
    Run(0.1f);
    // The reference turns false once the pickup is destroyed, which is what counts as taken.
    return !pickup;
  }
};

TEST_F(Pickups, CoinsAndAmmunitionAreStillThereAfterARestart) {
  StartArmed(weapons::kRevolver, 90);
  EXPECT_TRUE(WalkOver("pickups/crate", R"({"weapon": 3})"));
  EXPECT_FALSE(WalkOver("pickups/crate", R"({"weapon": 3})")) << "a full weapon leaves the crate for later";
  EXPECT_FALSE(WalkOver("pickups/crate", R"({"weapon": 4})")) << "he has no shotgun";
  EXPECT_TRUE(WalkOver("pickups/end_bonus"));
  Do("place Coin_Suburb_1");
  Run(0.2f);
  // 5000 from the bonus and 20 from the coin.
  EXPECT_EQ(ScoreManager::score, 5020);

  // Starts again on the save just written; the score must stay 5020 though both spots are walked
  // over again.
  StartOnFoot();
  EXPECT_EQ(PlayerShooting::Instance->ammoCurrent, 100);
  WalkOver("pickups/end_bonus");
  Do("place Coin_Suburb_1");
  Run(0.2f);
  EXPECT_EQ(ScoreManager::score, 5020) << "neither coin comes back";
}

TEST_F(Pickups, ABalanceAsFullAsItCanBeStaysFull) {
  // The largest 32-bit int: adding even one coin would overflow, so the sum has to stop there.
  StartOnFoot(R"("ZombieScore": 2147483647)");
  Do("place Coin_Suburb_1");
  Run(0.2f);
  EXPECT_EQ(ScoreManager::score, 2147483647);
  EXPECT_EQ(Prefs::GetInt("ZombieScore"), 2147483647);
}

TEST_F(Pickups, AMedkitIsTakenOnlyBelowTheStartingHealth) {
  StartOnFoot();
  PlayerHealth& health = *PlayerHealth::Instance;
  EXPECT_FALSE(WalkOver("pickups/medkit"));
  // Raising the limit leaves current health below it, so the second medkit has something to heal.
  health.startingHealth = 150;
  EXPECT_TRUE(WalkOver("pickups/medkit"));
  EXPECT_EQ(health.currentHealth, 150);
}

TEST_F(Pickups, TheDeadDropOnlyWhatThePlayerCanUse) {
  StartArmed(weapons::kShotgun, 0, R"("RCONF_MONEY_X2": "on")");
  // Many draws keep the random share steady enough for the check below, which accepts 65 to 115.
  for (int i = 0; i < 300; ++i)
    PickupGenerator::Instance->GeneratePickup(Player().position() + kForward * 9.f, kNoRotation, 10);
  std::map<std::string_view, int> drops;
  for (const Object* drop : Named("Drops").children()) ++drops[drop->child(0)->tag()];
  // The two keys are the empty tag and the shotgun's. Check the size before indexing, as
  // operator[] adds a missing key.
  EXPECT_EQ(drops.size(), 2u) << "coins and medkits bear no tag";
  EXPECT_NEAR(drops["PickAmmo_Shotgun"], 90, 25);

  PickupGenerator::Instance->DestroyAllGeneratedPickups();
  PickupGenerator::Instance->GenerateCoin(Player().position(), kNoRotation, 10);
  Run(0.2f);
  // The coin's 10 is doubled by the setting passed at the start.
  EXPECT_EQ(ScoreManager::score, 20);
  EXPECT_EQ(Named("Drops").childCount(), 0);
}

TEST_F(Pickups, ABotClearsWhatItTouchesAndOnlyAMedkitDoesItGood) {
  StartArmed(weapons::kRevolver, 10);
  Dummy& bot = AddDummy({6, 0, 0}, 100, "Bot");
  // Hurt first, so that the medkit's healing shows.
  bot.TakeDamage(60, "ZombieTag", nullptr, "", Vec3(0), false);
  for (const std::string_view prefab : {"pickups/coin", "pickups/crate", "pickups/medkit", "pickups/end_bonus"}) {
    SCOPED_TRACE(prefab);
    const Ref<Object> pickup = AddPrefab(prefab, {0, 0, 6}, prefab == "pickups/crate" ? R"({"weapon": 3})" : "{}");
    Run(0.1f);
    bot.object().SetPosition(pickup->child(0)->position());
    Run(0.2f);
    EXPECT_EQ(!pickup, prefab != "pickups/end_bonus") << "the bonus waits for the player";
    // Steps off the spot before the next pickup appears there.
    bot.object().SetPosition(Player().position() + Vec3(6, 0, 0));
    Run(0.1f);
  }
  EXPECT_EQ(bot.currentHealth, 100);
  EXPECT_EQ(ScoreManager::score, 0);
  EXPECT_EQ(PlayerShooting::Instance->ammo(weapons::kRevolver), 10);
}

}  // namespace
}  // namespace rb
