/*
 * Checks the names and limits of the events the game reports. Most tests start the city, raise the
 * Firebase flag, call CityAnalytics or tap a button, and compare the "analytics" queue, which is
 * emptied by each read. The flag matters because events sent while it is down are lost, not held
 * back. The last two tests need no city: one checks the bucket functions directly, the other the
 * file that Analytics::Send writes.
 */
#include "platform/services/analytics.h"

#include <gmock/gmock.h>

#include "core/hub/map_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "services/analytics/city_analytics.h"
#include "services/config/firebase_init_hdz.h"
#include "support/game_test.h"
#include "world/guidance/destination_panel_controller.h"

namespace rb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using AnalyticsEvents = GameTest;

TEST_F(AnalyticsEvents, NamesAreBuiltByRuleAndDroppedUntilTheServiceStarts) {
  Start("A_MainMap");
  CityAnalytics& events = *mapManager::Instance->analytics;
  events._Firebase_c4();
  EXPECT_THAT(Events("analytics"), IsEmpty());
  firebase_init_hdz::isFirebaseInit = true;

  // The killer comes first, the victim second, and the same tag can read differently by side:
  // "wagon" is Metro as a killer but stays wagon as a victim. The Kamikaze kill and the map count
  // of 21 send nothing, so eight calls give six events.
  events.Firebase_Kill("wagon", "ZombieTag");
  events.Firebase_Kill("ZombieTag", "bike");
  events.Firebase_Kill("Player", "wagon");
  events.Firebase_Kill("ZombieTag", "Kamikaze");
  // The name is cut at 40 characters: 8 for "quest_c_" and 32 of the title, which ends inside
  // "metro".
  events._Firebase_quest_completed("Kill fifteen zombies with the metro train");
  events._Firebase_FastTravel_go_m("orvik", true);
  events._Firebase_Weapon_AmmoLackCoins(5);
  events._Firebase_map_count(21);
  EXPECT_THAT(Events("analytics"), ElementsAre("Metro_killed_Zombie", "Zombie_killed_PlayerCar", "Player_killed_wagon",
                                               "quest_c_Kill_fifteen_zombies_with_the_me", "fast_travel_go_r_m_orvik",
                                               "weapon_5_assaultrifle_ammoLackCoins"));

  // In a match some names take a suffix, though not by one pattern: weapon 2 has none, and the
  // ammo events differ between "Coin" and "Coins". The exact spellings are pinned, since a changed
  // name would be reported as a different event.
  mapManager::Instance->isMultiplayerGamplay = true;
  events._Firebase_Car(7);
  for (const int weapon : {2, 4}) events._Firebase_Weapon_Unlocked(weapon);
  for (const int weapon : {5, 7, 8}) events._Firebase_Weapon_AmmoLackCoins(weapon);
  EXPECT_THAT(Events("analytics"),
              ElementsAre("car_enter_tank_multiplayer", "weapon_2_TMPSMG_unlocked", "weapon_4_shotgun_unlocked_multi",
                          "weapon_5_assaultrifle_ammoLackCoin_multi", "weapon_7_minigun_ammoLackCoins_multi",
                          "weapon_8_flamethrower_ammoLackCoin_multi"));
  mapManager::Instance->isMultiplayerGamplay = false;
}

// The billboards' test of the placements counts every call of a visit, even those made before the service started.
TEST_F(AnalyticsEvents, ThePlacementsActivationIsSentAtMostTwiceAVisit) {
  Start("A_MainMap");
  CityAnalytics& events = *mapManager::Instance->analytics;
  events.Activation_Event_Anzu_AB_Test();
  firebase_init_hdz::isFirebaseInit = true;
  // With the call made before the flag, these are the second to fourth of the visit. Only the
  // second is within the limit, so one event is sent and not two.
  for (int i = 0; i < 3; ++i) events.Activation_Event_Anzu_AB_Test();
  events.Firebase_Anzu_Tag("city_poster");
  EXPECT_THAT(Events("analytics"), ElementsAre("activation_event_anzu_prod", "anzu_city_poster"));

  Start("A_MainMap");  // the next visit counts afresh
  firebase_init_hdz::isFirebaseInit = true;
  mapManager::Instance->analytics->Activation_Event_Anzu_AB_Test();
  EXPECT_THAT(Events("analytics"), Contains("activation_event_anzu_prod"));
}

TEST_F(AnalyticsEvents, AChosenDestinationIsNamedInLowerCaseWithUnderscores) {
  Start("A_MainMap", R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass"})");
  firebase_init_hdz::isFirebaseInit = true;
  Run(0.1f);
  DestinationPanelController::Instance->OpenRecommendedDestinationPanel();
  Run(0.5f);
  // Drops what opening the panel sent, leaving only the event of the tap.
  Events("analytics");
  Do("tap text:SELECT");
  EXPECT_THAT(Events("analytics"), ElementsAre("fast_travel_select_r_safe_house"));
}

TEST_F(AnalyticsEvents, EachEndScreensWeaponButtonHasItsOwnEvent) {
  Start("A_MainMap");
  firebase_init_hdz::isFirebaseInit = true;
  const std::pair<const char*, const char*> screens[] = {
      {"dialog_multiplayerEndRanking", "multiplayer_end_screen_weapon_panel"},
      {"dialog_multiplayerCoOpEndRanking", "multiplayer_coop_end_screen_weapon_panel"}};
  for (const auto& [screen, event] : screens) {
    // The dialog is shown directly, without playing a match, and hidden again after its tap so
    // that it cannot cover the next one.
    Named(screen).Show();
    Run(0.5f);
    Events("analytics");
    Do(fmt::format("tap name:{}/Card/Buttons/Weapons", screen));
    EXPECT_THAT(Events("analytics"), Contains(event)) << screen;
    Named(screen).Hide();
    Run(0.5f);
  }
}

TEST(AnalyticsBuckets, WidenAtTheirLimits) {
  // Kills and waves share their limits up to 10 but part later: at 20 kills go in tens while waves
  // keep fives up to 59, and waves become open-ended at 90, kills at 100.
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "0_1", "0_1"},      {9, "8_9", "8_9"},      {10, "10_14", "10_14"},  {20, "20_29", "20_24"},
      {59, "50_59", "55_59"}, {60, "60_69", "60_69"}, {90, "90_99", "90_inf"}, {100, "100_inf", "90_inf"}};
  for (const auto& [count, kills, wave] : cases) {
    EXPECT_EQ(KillBucket(count), kills);
    EXPECT_EQ(WaveBucket(count), wave);
  }
}

TEST_F(AnalyticsEvents, TheFileIsBoundedAndStopsForGoodWhenThePlayerSaysSo) {
  const auto file = dataFolder() / "analytics.jsonl";
  StartEmpty();
  Settings::Override("analytics.fileLimitBytes", 1000);
  // Each record takes over 40 bytes, so a hundred need more than four times the limit. The file
  // must give up old records and keep the newest, the one with score 99.
  for (int i = 0; i < 100; ++i) Analytics::Send("kill_score", {{Analytics::kScore, i}});
  const std::string kept = *ReadWholeFile(file);
  EXPECT_LE(kept.size(), 1000u);
  EXPECT_THAT(kept, HasSubstr(R"({"name":"kill_score","params":{"score":99})"));

  Analytics::SetCollectionEnabled(false);
  // The refusal has to survive a restart: the later event is not written, and the file stays as it
  // was, byte for byte.
  StartEmpty();
  Analytics::Send("unwanted");
  EXPECT_EQ(ReadWholeFile(file), kept);
}

}  // namespace
}  // namespace rb
