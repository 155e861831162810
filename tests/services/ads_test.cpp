/*
 * Plays the city and the menu through a scripted driver and checks when ads open, what a watched
 * video brings and which events are sent. A test starts a scene, asks for an ad through CityAds or
 * the UI, lets time run, then closes the card or leaves it to end. Results are read back from the
 * "ads" and "analytics" queues, from Prefs and from the game clock, which stands still while a
 * card is up. Reading a queue with Events also empties it, so a check sees only what came since
 * the last read, and some reads serve just to discard.
 */
#include <gmock/gmock.h>

#include "core/hub/hub_death.h"
#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_offers.h"
#include "core/hub/hub_panels.h"
#include "core/hub/hub_pause.h"
#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "platform/math/math.h"
#include "platform/scene/scenes.h"
#include "platform/services/ad_network.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/ads/city_ads.h"
#include "services/ads/reward_dispatch.h"
#include "services/config/firebase_init_hdz.h"
#include "support/game_test.h"
#include "support/menu_test.h"
#include "world/farm/farm_quest.h"
#include "world/guidance/destination_panel_controller.h"

namespace rb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Ads : public GameTest {
 protected:
  void StartCity() {
    Start("A_MainMap", R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass"})");
    // Events are dropped while this flag is down, so it is raised before the first frames run.
    firebase_init_hdz::isFirebaseInit = true;
    Run(0.1f);
  }
  static CityAds& ads() { return *mapManager::Instance->ads; }
  void CloseCard() {
    Run(0.5f);
    Do("tap op:Close");
  }
  // Drains the whole analytics queue, so the events filtered out are lost to later reads too. The
  // match is anywhere in the name, not just at its start: "custom_ad_impression" stays.
  std::vector<std::string> AdEvents() {
    std::vector<std::string> names = Events("analytics");
    std::erase_if(names, [](const std::string& name) { return name.find("ad_") == name.npos; });
    return names;
  }
};

TEST_F(Ads, ARewardGoesToTheFirstOpenPanelOfTheOrder) {
  StartCity();
  mapManager& hub = *mapManager::Instance;
  // The field is assigned when panel() is called, not when the returned function runs. Building
  // the table therefore opens every entry, and each closer keeps its own object to hide.
  const auto panel = [](Ref<Object>& field) -> std::function<void()> {
    return [shown = field = CreateObject("Panel")] { shown->Hide(); };
  };
  // The closer holds a reference to the flag, so the hub object that owns it must outlive the
  // table.
  const auto flag = [](bool& field) -> std::function<void()> {
    field = true;
    return [&field] { field = false; };
  };
  // The returned closer is dropped on purpose: the farmer's dialog has to stay open through the
  // loop, or the two food rows would not count.
  panel(hub.dialogs->dialog_farmer_food_not_ready);
  // All are open; each row then closes its own.
  const std::pair<std::string, std::function<void()>> order[] = {
      {"pet", panel(hub.panels->selectPetPanel)},
      {"continue", flag(hub.death->isInContinuePanel)},
      {"repair", panel(hub.panels->repairCarPanel)},
      {"fuel", panel(hub.offers->emptyFuelTankPanel)},
      {"food claim", panel(FarmQuest::Instance->button_RV_claim)},
      {"double reward", panel(hub.offers->doubleRewardForQuestPanel)},
      {"weapon", panel(hub.panels->selectWeaponPanel)},
      {"car", panel(hub.panels->selectCarPanel)},
      {"food speed-up", panel(FarmQuest::Instance->rvFoodSpeedUpButton)},
      {"map hint", panel(hub.offers->dialog_maphint)},
      {"random offer", panel(hub.offers->dialog_randomOffer)},
      {"match gun", panel(hub.matchDialogs->dialog_multiplayerGunOffer)},
      {"match car", panel(hub.matchDialogs->dialog_multiplayerUnlockCar)},
      {"fast travel", flag(DestinationPanelController::Instance->fastTravelAddActive)},
  };
  // With all open, "pet" must win; closing it leaves "continue" as the first, and so on down to
  // "fast travel". A row out of place fails at its own name.
  for (const auto& [name, close] : order) {
    ASSERT_TRUE(OpenCityReward()) << name;
    EXPECT_EQ(OpenCityReward()->name, name);
    close();
  }
  // The farm's buttons count only while its dialog shows.
  FarmQuest::Instance->button_RV_claim->Show();
  // The claim button is showing again, so the empty result below can come only from the hidden
  // dialog.
  hub.dialogs->dialog_farmer_food_not_ready->Hide();
  EXPECT_FALSE(OpenCityReward());
}

TEST_F(Ads, OnlyAVideoWatchedToItsEndIsRewarded) {
  StartCity();
  // A metro target is left set while the plain fast travel is asked for. The exact event lists
  // below would show an extra metro reward if the video wrongly claimed it.
  DestinationPanelController::Instance->currentMetroTarget = CreateObject("A metro trip that was never paid for");
  ads().ShowRewardedAd_FastTravel();
  EXPECT_THAT(AdEvents(), IsEmpty()) << "a callback ran inside the request";
  driver().RunFrames(1);
  const float frozenAt = Time::now();
  // The back key must not end a rewarded video: the clock is still frozen 3.5 seconds later, and
  // only then is the card closed, short of its end.
  Do("back");
  Run(3.5f);
  EXPECT_EQ(Time::now(), frozenAt);
  CloseCard();
  Run(2);
  EXPECT_THAT(AdEvents(), ElementsAre("ad_rewardedOpened", "custom_ad_impression"));
  EXPECT_EQ(Prefs::GetInt("RV_COUNT_24H"), 0);
  EXPECT_GT(Time::now(), frozenAt);

  // Nine rewards are already counted, so this video is the tenth: it sends the 10_24h event and
  // the count goes back to 0. The run of 5.2 seconds is long enough for the video to pay out
  // without a tap.
  Prefs::SetInt("RV_COUNT_24H", 9);
  ads().ShowRewardedAd_FastTravel();
  Run(5.2f);
  EXPECT_THAT(AdEvents(), ElementsAre("ad_rewardedOpened", "custom_ad_impression", "ad_rewardedReward_10_24h",
                                      "ad_rewardedReward_fastTravel", "ad_rewardedReward"));
  EXPECT_EQ(Prefs::GetInt("RV_COUNT_24H"), 0);
  EXPECT_FALSE(DestinationPanelController::Instance->fastTravelAddActive);
}

TEST_F(Ads, AMetroTripIsTakenOnceForItsVideo) {
  StartCity();
  Object& player = *mapManager::Instance->playerTransformPos;
  Object& platform = Named("Metro_Platform_Centrum");
  DestinationPanelController::Instance->currentMetroTarget = platform;
  ads().ShowRewardedAd_FastTravelMetro();
  Run(5.2f);
  EXPECT_THAT(AdEvents(), Contains("ad_rewardedReward_fastTravelMetro"));
  EXPECT_LT(Distance(player.position(), platform.position()), 1);

  // The next video that no panel claims takes him nowhere.
  ads().ShowRewardedGetUziAd();
  Run(5.2f);
  // The target is not set again, and the exact list proves the trip was used up: a second one
  // would add ad_rewardedReward_fastTravelMetro.
  EXPECT_THAT(AdEvents(), ElementsAre("ad_rewardedOpened", "custom_ad_impression", "ad_rewardedReward"));
}

TEST_F(Ads, TheContinueVideoRevivesOnlyWhenWatchedAndNeverStrandsThePlayer) {
  StartCity();
  HubDeath& death = *mapManager::Instance->death;
  PlayerHealth& health = *FindFirst<PlayerHealth>();
  const auto dieAndAskForVideo = [&] {
    health.TakeDamage(1000, "ZombieTag", nullptr, "Melee", {}, false);
    ASSERT_TRUE(RunUntil([&] { return death.isInContinuePanel; }, 10));
    Run(0.5f);
    // Discards the events of the death itself, so the checks that follow see only what the video
    // led to.
    Events("analytics");
    Do("tap op:ShowRewardedAd_Continue");
  };

  dieAndAskForVideo();
  Run(5.2f);
  EXPECT_GT(health.GetCurrentHealth(), 0);
  EXPECT_THAT(Events("analytics"), Not(Contains("player_wasted")));

  // Closed after half a second, the video gives no second life: the death goes through and is
  // followed by its own interstitial, which must be closed before the game can go on.
  dieAndAskForVideo();
  CloseCard();
  EXPECT_THAT(Events("analytics"), Contains("player_wasted"));
  ASSERT_TRUE(RunUntil([] { return Time::halted(); }, 5)) << "the interstitial after a death";
  CloseCard();
  Run(3);

  // No card opens in this round, so nothing is tapped after the request. The continue panel has to
  // go away by itself within 30 seconds, which it can do only if the failed request lets its
  // countdown run again.
  Settings::Override("failures.adShow", true);
  dieAndAskForVideo();
  EXPECT_TRUE(RunUntil([&] { return !death.isInContinuePanel; }, 30)) << "the countdown stayed paused";
  EXPECT_THAT(Events("analytics"), Contains("ad_rewFail_509__No_ads_to_show"));
}

TEST_F(Ads, EveryFifthMapExitAndEveryThirdBuildingExitTryAnInterstitial) {
  StartCity();
  // Returns the number of the exit that opened an ad, or 0 if nine exits opened none. The frame
  // after each exit gives the ad a chance to open before the queue is read.
  const auto exitsUntilAd = [&](void (CityAds::*exit)()) {
    Run(2.1f);  // the next ad loads
    for (int count = 1; count < 10; ++count) {
      (ads().*exit)();
      driver().RunFrames(1);
      if (Events("ads").empty()) continue;
      CloseCard();
      return count;
    }
    return 0;
  };
  EXPECT_EQ(exitsUntilAd(&CityAds::ShowInterstitial_ExitMap), 5);
  EXPECT_EQ(exitsUntilAd(&CityAds::ShowInterstitial_ExitInterior), 3);
  // Again five, not fewer: the count starts afresh after an ad was shown.
  EXPECT_EQ(exitsUntilAd(&CityAds::ShowInterstitial_ExitMap), 5);

  Events("analytics");
  mapManager::Instance->isMultiplayerGamplay = true;
  // Nine exits are well past the five that bring an ad outside a match, yet not even an attempt is
  // logged.
  for (int i = 0; i < 9; ++i) ads().ShowInterstitial_ExitMap();
  mapManager::Instance->isMultiplayerGamplay = false;
  EXPECT_THAT(AdEvents(), IsEmpty());

  // Switched off, the pacing still counts and logs.
  Prefs::SetString("RCONF_NOINTERSTITIAL_ADS", "rcniag");
  EXPECT_EQ(exitsUntilAd(&CityAds::ShowInterstitial_ExitInterior), 0);
  // Nine exits at a pace of three make three logged attempts, at the third, sixth and ninth,
  // although no ad opened.
  EXPECT_THAT(AdEvents(), Contains("ad_interstitial_interiorexit").Times(3));

  Prefs::Delete("RCONF_NOINTERSTITIAL_ADS");
  Prefs::SetString("RCONF_ADS_COUTN_BETWEEN_MAP_EXIT", "2");
  // The changed setting outlives the restart, and the new visit paces its map exits by it.
  StartCity();
  EXPECT_EQ(exitsUntilAd(&CityAds::ShowInterstitial_ExitMap), 2);
}

// Radiation hurts behind the map, and his fall closes it.
TEST_F(Ads, TheMapClosedByHisDeathBringsNoAdOverHisFall) {
  StartCity();
  Prefs::SetString("RCONF_ADS_COUTN_BETWEEN_MAP_EXIT", "1");  // every closing tries one
  StartCity();
  Run(2.1f);  // the first ad loads
  Do("tap op:MapCam_Switch");
  FindFirst<PlayerHealth>()->TakeDamage(1000, "ZombieTag", nullptr, "Melee", {}, false);
  driver().RunFrames(2);
  // With a pace of one, an ordinary closing of the map would have tried an ad here. Neither an ad
  // nor the map exit event may appear.
  EXPECT_THAT(Events("ads"), IsEmpty());
  EXPECT_THAT(AdEvents(), Not(Contains("ad_interstitial_mapexit")));
  ASSERT_TRUE(RunUntil([] { return mapManager::Instance->death->isInContinuePanel; }, 10));
  Do("tap op:Start_Wasted_Finish");
  ASSERT_TRUE(RunUntil([] { return Time::halted(); }, 5));
  // The queue was emptied above, so this list also proves that the death brings one interstitial
  // and no late one from the map.
  EXPECT_THAT(Events("ads"), ElementsAre("Interstitial_City_AfterDeath"));
}

// Esc by its cross, Enter by its button: either closes it, and nothing behind it hears the key.
TEST_F(Ads, TheBackKeyOrEnterClosesAnInterstitialAndNothingBehindIt) {
  using Keys = std::vector<std::string_view>;
  for (const Keys& close : {Keys{"back"}, Keys{"key Return down", "key Return up"}}) {
    SCOPED_TRACE(close.front());
    StartCity();
    Run(2.1f);  // the first ad loads
    // The default pace needs five exits; the loop stops early once an ad has opened.
    for (int count = 0; count < 5 && Events("ads").empty(); ++count) {
      ads().ShowInterstitial_ExitMap();
      driver().RunFrames(1);
    }
    const float frozenAt = Time::now();
    Run(0.5f);
    // Half a second passes without moving the game clock, which is how the test knows a card is
    // up. Without this check a missing card would pass for a closed one.
    ASSERT_EQ(Time::now(), frozenAt) << "no card";
    for (const std::string_view line : close) Do(line);
    Run(0.5f);
    EXPECT_GT(Time::now(), frozenAt) << "the card is still there";
    EXPECT_FALSE(mapManager::Instance->pause->gamePaused) << "the key went on to the game";
  }
}

TEST_F(Ads, AFailedLoadIsReportedWithItsErrorOnceAnalyticsHasStarted) {
  // StartCity is not used because it raises the Firebase flag, and the first half needs it down.
  Start("A_MainMap");
  Settings::Override("network.reachable", false);
  Run(2.5f);
  EXPECT_THAT(Events("analytics"), IsEmpty());

  firebase_init_hdz::isFirebaseInit = true;
  mapManager::Instance->ads->WaitBeforeLoadAdInvoke();
  Run(0.1f);
  EXPECT_THAT(AdEvents(), ElementsAre("ad_intFail_520__No_internet_connection", "ad_interstitialLoadFailed"));
}

using SplashAd = MenuTest;

TEST_F(SplashAd, ComesOncePerRunAndSparesTheLaunchThatFollowsIt) {
  SetRemote(R"({"rconf_show_splash_ad": true})");
  StartMenu();
  EXPECT_EQ(Events("ads"), std::vector<std::string>{"Interstitial_Splash"});
  EXPECT_TRUE(Logged("ad_interstitialOpened_splash"));
  Press("Close");
  // Makes an interstitial ready, so that its absence at the launch is a decision and not a lack of
  // ads.
  AdNetwork::LoadInterstitial();
  Press("play");
  Press("City_Level");
  EXPECT_THAT(Events("ads"), IsEmpty()) << "an interstitial was ready, and the visit had had its ad";
  AwaitScene("A_MainMap");

  // Back in the garage in the same run, the splash does not return, but the next launch gets its
  // usual ad: the splash spares one launch only.
  Scenes::Load("Garage");
  AwaitScene("Garage");
  Run(6);
  EXPECT_THAT(Events("ads"), IsEmpty());
  Press("play");
  Press("City_Level");
  EXPECT_EQ(Events("ads"), std::vector<std::string>{"Interstitial_Menu_City"});
}

TEST_F(Ads, TheCountOfVideosStartsAgainAfterADay) {
  // Moves the wall clock and reloads the garage before reading the count, as the reload is where
  // an elapsed day is noticed.
  const auto countAfter = [&](double seconds) {
    WallClock::Advance(seconds);
    driver().runtime().LoadSceneNow("Garage");
    return Prefs::GetInt("RV_COUNT_24H");
  };
  Start("Garage", R"({"RV_COUNT_24H": 4})");
  // Two seconds short of a day the 4 stands; 30 more seconds pass the limit and clear it. That
  // also starts a new day, so a fresh 4 survives the next 30 seconds. An unreadable timer counts
  // as elapsed, even with no time passed.
  EXPECT_EQ(countAfter(24 * 3600 - 2), 4);
  EXPECT_EQ(countAfter(30), 0);
  Prefs::SetInt("RV_COUNT_24H", 4);
  EXPECT_EQ(countAfter(30), 4);
  Prefs::SetString("AdsTimer_24h", "garbled");
  EXPECT_EQ(countAfter(0), 0);
}

}  // namespace
}  // namespace rb
