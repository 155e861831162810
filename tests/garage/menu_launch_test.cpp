/*
 * Drives the garage menu from its start through the choice of a mode to the scene that loads. On
 * the way it checks three traces of a launch: the mode keys left in the save, the ads that were
 * shown and the scene reached. The save carries over from one StartMenu to the next within a test,
 * so a later start sees what an earlier one stored.
 */
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "support/menu_test.h"

namespace rb {
namespace {

using Names = std::vector<std::string>;
using MenuLaunchTest = MenuTest;

// Returns the keys present in the save in the order of this list, not in the order they were set.
// Expected lists must keep that order, with Multiplayer_Gameplay before Multiplayer_Gameplay_CoOp.
Names ModeKeys() {
  Names keys{"City_Gameplay", "Multiplayer_Gameplay", "Multiplayer_Gameplay_CoOp", "Demolishion_Gameplay"};
  std::erase_if(keys, [](const std::string& key) { return !Prefs::Has(key); });
  return keys;
}

TEST_F(MenuLaunchTest, NewPlayerGoesFromTheSplashIntoTheCityAndBack) {
  Start("Garage");
  Run(6);
  Do("back");
  EXPECT_FALSE(driver().Execute("tap op:play")["ok"].AsBool()) << "consent comes first, and the back key gives none";
  Press("Accept_GDPR");
  EXPECT_FALSE(Shown("b_day"));

  Press("play");
  Press("Open_Multiplayer_modes");
  Press("Multiplayer_Coop_Level");
  EXPECT_TRUE(Shown("dialog_locked_multi_coop"));
  // A locked mode must not leave its key behind, or the next launch would carry two modes.
  EXPECT_EQ(ModeKeys(), Names{});
  // One step back closes the dialog and the second leaves the multiplayer modes, where City_Level
  // can be reached.
  Do("back");
  Do("back");
  Press("City_Level");
  EXPECT_TRUE(Logged("gamemode_city_firstmode"));
  AwaitScene("A_MainMap");
  EXPECT_EQ(Prefs::GetInt("selectedCar"), 14);

  Scenes::Load("Garage");
  AwaitScene("Garage");
  // The first trip into the city left car 14 selected. Returning to the garage has to put the
  // choice back to 0.
  EXPECT_EQ(Prefs::GetInt("selectedCar"), 0);
  EXPECT_TRUE(Shown("b_day"));
  Press("play");
  EXPECT_TRUE(Prefs::Has("Multi_Coop_Unlocked"));
}

TEST_F(MenuLaunchTest, EachModeLeavesOnlyItsOwnKeys) {
  // The taps follow the press on play. In the last row a remote setting puts the multiplayer mode
  // directly on the first list, so one tap is enough where the second row needs two.
  const struct {
    std::string remote;
    Names taps, keys;
    std::string scene;
    Names ads;
  } launches[] = {
      {"{}",
       {"Open_Multiplayer_modes", "Multiplayer_Coop_Level"},
       {"Multiplayer_Gameplay", "Multiplayer_Gameplay_CoOp"},
       "A_MainMap",
       {"Interstitial_Menu"}},
      {"{}",
       {"Open_Multiplayer_modes", "Multiplayer_Level"},
       {"Multiplayer_Gameplay"},
       "A_MainMap",
       {"Interstitial_Menu"}},
      {"{}",
       {"Open_CarChoose_For_Demolition", "Play_Button_Garage"},
       {"Demolishion_Gameplay"},
       "Desert",
       {"Interstitial_Menu_Demolition"}},
      {"{}", {"City_Level"}, {"City_Gameplay"}, "A_MainMap", {"Interstitial_Menu_City"}},
      {R"({"rconf_modes_4": true})",
       {"Multiplayer_Level"},
       {"Multiplayer_Gameplay"},
       "A_MainMap",
       {"Interstitial_Menu"}},
  };
  for (const auto& launch : launches) {
    SCOPED_TRACE(launch.taps.back());
    SetRemote(launch.remote);
    StartMenu(R"({"City_Unlocked": "x"})");
    // Reading the events here drops those logged during the start, so the later comparison covers
    // this launch alone.
    Events("ads");
    Press("play");
    for (const std::string& tap : launch.taps) Press(tap);
    EXPECT_EQ(ModeKeys(), launch.keys);
    EXPECT_EQ(Events("ads"), launch.ads);
    AwaitScene(launch.scene);
  }
}

TEST_F(MenuLaunchTest, NoLaunchAdAfterADailyVideoNorWhileSwitchedOff) {
  constexpr std::string_view kDueClaim = R"("DailyRewardDay": 1, "DailyRewardTimer": "630822816000000000")";
  // The first two rows differ only in City_Unlocked: the switch for the first city ad spares a new
  // player and no longer helps one who has the city. The third row's global switch stops the ad
  // even then. In the last row the claimed reward's video is the one ad expected, with no launch
  // ad after it.
  const struct {
    std::string remote, prefs;
    bool claimFirst;
    Names ads;
  } launches[] = {
      {R"({"rconf_first_ad_city_off": true})", "{}", false, {}},
      {R"({"rconf_first_ad_city_off": true})", R"({"City_Unlocked": "x"})", false, {"Interstitial_Menu_City"}},
      {R"({"rconf_nointerstitial_global": true})", R"({"City_Unlocked": "x"})", false, {}},
      {"{}", fmt::format(R"({{"City_Unlocked": "x", {}}})", kDueClaim), true, {"Rewarded_DailyReward"}},
  };
  for (const auto& launch : launches) {
    SCOPED_TRACE(launch.remote + launch.prefs);
    SetRemote(launch.remote);
    StartMenu(launch.prefs);
    Events("ads");
    if (launch.claimFirst) {
      Press("Claim");
      WatchVideo();
      // The launch goes on only once the reward panel has gone, since play is pressed next.
      ASSERT_TRUE(RunUntil([] { return !Shown("dailyRewardPanel"); }, 10));
    }
    Press("play");
    Press("City_Level");
    EXPECT_EQ(Events("ads"), launch.ads);
    AwaitScene("A_MainMap");
  }
}

TEST_F(MenuLaunchTest, MatchWaitsForTheConnectionAndCanBeTriedAgain) {
  StartMenu();
  Prefs::SetString("RCONF_NETCHECK_ENABLED", "x");
  Settings::Override("network.reachable", false);
  Press("play");
  Press("Open_Multiplayer_modes");
  Press("Multiplayer_Level");
  EXPECT_TRUE(Shown("dialog_connection_lost"));
  // A launch refused for want of a connection must leave no mode key, so that the second try
  // starts clean.
  EXPECT_EQ(ModeKeys(), Names{});

  Settings::Override("network.reachable", true);
  Do("tap text:OK");
  // The modes are still open under the dialog, so the same button works again without going back
  // through play.
  Press("Multiplayer_Level");
  EXPECT_EQ(Events("ads"), Names{"Interstitial_Menu_Multiplayer"});
  AwaitScene("A_MainMap");
}

TEST_F(MenuLaunchTest, PlayerSentStraightToTheCityHearsOfDemolitionOnce) {
  StartMenu(R"({"RCONF_CITY_DEFAULT": "x"})");
  EXPECT_FALSE(Shown("skins_button"));
  // With the city as the default, play skips the list of modes and loads the scene at once.
  Press("play");
  AwaitScene("A_MainMap");

  StartMenu();
  Press("Open_CarChoose_For_Demolition_DemUnlock");
  EXPECT_TRUE(Shown("garageMenu"));
  // The panel was answered in the start before, and that has to be remembered: this start keeps
  // the save and must not show it again.
  StartMenu();
  EXPECT_FALSE(Shown("demolitionUnlockedPanel"));
}

}  // namespace
}  // namespace rb
