#include <array>

#include "core/hub/hub_pause.h"
#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/score/score_manager.h"
#include "platform/storage/prefs.h"
#include "support/on_foot_test.h"
#include "world/guidance/waypoint_controller_ak.h"

namespace rb {
namespace {

class PlayerDeath : public OnFootTest {
 protected:
  static void Kill() { PlayerHealth::Instance->TakeDamage(100, "ZombieTag", nullptr, {}, Vec3(0), true); }
};

TEST_F(PlayerDeath, HeContinuesForCoinsAndNextTimeWakesAtTheSafeHouse) {
  StartOnFoot(R"("ZombieScore": 150)");
  const PlayerHealth& health = *PlayerHealth::Instance;
  const Vec3 fellAt = Player().position();
  Kill();
  Run(3.5f);
  Do("tap op:ContinueAfter_SaveMe_Coins");
  EXPECT_EQ(health.currentHealth, 100);
  EXPECT_EQ(ScoreManager::score, 50);
  EXPECT_LT(Distance(Player().position(), fellAt), 0.1f);

  Kill();
  Run(3.5f);
  Do("tap op:ContinueAfter_SaveMe_Coins");  // too few coins now
  ASSERT_TRUE(health.isDead);
  ASSERT_TRUE(RunUntil([&] { return !health.isDead; }, 20));
  EXPECT_LT(Distance(Player().position(), Named("SafeHouse_Respawn").position()), 0.5f);
  EXPECT_EQ(ScoreManager::score, 50);
}

// Radiation hurts behind whatever holds the world, and zombies behind fast travel's dialog.
TEST_F(PlayerDeath, WhatHeDiesUnderGoesWithHim) {
  StartOnFoot(R"("ZombieScore": 1000)");
  const std::pair<const char*, const char*> opened[] = {
      {"call HubOffers.Dialog_MapHint", "dialog_maphint"},
      {"call HubOffers.Dialog_RandomOffer", "dialog_randomOffer"},
      {"call HubOffers.Open_Empty_Fuel_Tank_Panel", "emptyFuelTankPanel"},
      {"call HubOffers.Dialog_FastTravel", "dialog_fastTravel"},
      {"tap op:pauseMap", "pausePanel"},
      {"tap op:OpenAchievementsPanel", "achievementsPanel"},
      {"call HubPanels.Open_Barter_Panel", "barterPanel"},
      {"call HubPanels.Open_Map_Pieces_Panel", "mapPiecesPanel"},
      {"call HubDialogs.Dialog_SurvivorsFound", "dialog_survivors_found"},
      {"call HubDialogs.Dialog_Battery_Found", "dialog_batteryfound"},
      {"call HubDialogs.Dialog_Safehouse", "dialog_safehouse"}};
  for (const auto& [open, panel] : opened) {
    Do(open);
    Kill();
    Run(3.5f);
    EXPECT_FALSE(Named(panel).active()) << panel;
    Do("tap op:ContinueAfter_SaveMe_Coins");
    EXPECT_FALSE(mapManager::Instance->pause->gamePaused) << panel << " held the world after he was back";
  }
}

// A story dialog that a death shuts still moves the story on, and brings up nothing over the banner.
TEST_F(PlayerDeath, TheFarmWorksForHimThoughHeDiedOnHobsThanks) {
  StartOnFoot();
  // Following another errand, he would be asked whether to take up the farm's.
  WaypointControllerAK::Instance->SetQuest("2");
  Do("call HubDialogs.Dialog_FarmerSaved");
  Kill();
  EXPECT_FALSE(Named("dialog_farmer_saved").active());
  // Nor does the question whether to take up the errand it gives.
  EXPECT_FALSE(Named("dialog_changeQuest").active());
  EXPECT_TRUE(Prefs::Has("FoodTimer"));
  EXPECT_FALSE(Named("achievementsPanel").active());
  EXPECT_FALSE(mapManager::Instance->pause->gamePaused);
  Run(3.5f);
  Do("tap op:ContinueAfter_SaveMe_Coins");
}

// What another panel opened over it goes too when the death shuts the map or the pause menu.
TEST_F(PlayerDeath, WhatOpensFromAPanelGoesWithIt) {
  StartOnFoot(R"("ZombieScore": 200)");
  const std::pair<std::array<const char*, 2>, const char*> opened[] = {
      {{"tap op:MapCam_Switch", "call HubDialogs.Dialog_CustomMapTarget"}, "dialog_customMapTarget"},
      {{"tap op:pauseMap", "tap op:Open_Steering_Panel"}, "ControlsPanel"}};
  for (const auto& [open, panel] : opened) {
    for (const char* step : open) Do(step);
    Kill();
    Run(3.5f);
    Do("tap op:ContinueAfter_SaveMe_Coins");
    EXPECT_FALSE(Named(panel).active()) << panel;
  }
}

TEST_F(PlayerDeath, ThePauseMenuHoldsHimInMidAirUntilASecondPressOfTheBackKey) {
  StartOnFoot();
  Player().Move(kUp * 10.f);
  Run(0.3f);
  Do("back");
  const Vec3 held = Player().position();
  Run(2);
  EXPECT_EQ(Player().position(), held);
  Do("back");
  Run(0.5f);
  EXPECT_LT(Player().position().y, held.y - 0.5f);
}

}  // namespace
}  // namespace rb
