/*
 * Plays the city's hub on foot: its dialogs, pause menu, showrooms, map, death and revival,
 * offers, labels and sounds. The tests tap controls or call operations of mapManager by name, let
 * time pass, and then look at what is shown, saved and heard. Most end by asking whether play has
 * truly come back, which Playing answers. Keys given to a start are added to the save, so later
 * starts in a test see the earlier ones, and the order of the cases can matter. Reading the sound
 * events empties them, so a test reads them once before the step whose sounds it wants to count.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/hub/hub_death.h"
#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_panels.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "core/player/player_health.h"
#include "core/score/update_indicator.h"
#include "platform/audio/mixer.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/ui/joystick.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"
#include "support/on_foot_test.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/interiors/enter_building.h"

namespace rb {
namespace {

using testing::IsEmpty;

// Shared shortcuts for the hub's tests. hub() looks the instance up on each call, because a
// restart puts a new one in its place; a test that has to notice the old one going keeps a
// reference of its own.
class CityHub : public OnFootTest {
 protected:
  static mapManager& hub() { return *mapManager::Instance; }
  static bool Shown(std::string_view name) { return Named(name).active(); }
  static Text& Label(std::string_view name) { return *Named(name).Get<Text>(); }
  // Play is back only if all three hold: the game is not paused, its interface is shown and the
  // movement stick runs. A panel closed halfway can leave one of them behind.
  static bool Playing() {
    return !hub().pause->gamePaused && Shown("gameGUI") && Joystick::Find("Movement")->running();
  }
  // Whatever follows the operation's name goes along as its argument, as in
  // "Open_WeaponsSelect_Panel false".
  void Call(std::string_view operation) { Do(fmt::format("call mapManager.{}", operation)); }
  void Die() {
    PlayerHealth::Instance->TakeDamage(1000, "ZombieTag", nullptr, {}, Vec3(0), true);
    // Gives the panel with the ways to be revived time to come up before the test taps one of
    // them.
    Run(3);
  }
};

// The barter pays at once: the food that goes and the coins that come stay clear of each other and of the mayor's card,
// and once he is left the coins rise over the player again.
TEST_F(CityHub, ATradesGainsLeaveTheBarterReadableAtAnyShapeOfScreen) {
  for (const glm::ivec2 size :
       {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720), glm::ivec2(720, 1280)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    options.run.screenSize = size;
    StartOnFoot(R"("FoodCounter": 3)");
    Do("call HubPanels.Open_Barter_Panel");
    Do("call SurvivorController.SwapFoodForMoney");
    // The waits add up, so the second look comes 0.9 seconds after the trade, just before the
    // labels go at one second.
    for (const float seconds : {0.1f, 0.8f}) {  // as it pops and as high as it rises
      Run(seconds);
      for (const char* gain : {"food_update_label_main", "money_update_label_main"}) {
        EXPECT_FALSE(Overlap(gain, "Card")) << gain;
        EXPECT_FALSE(Overlap(gain, "Heading")) << gain;
      }
      EXPECT_FALSE(Overlap("food_update_label_main", "money_update_label_main"));
    }
    Do("call HubPanels.Exit_Barter_Panel");
    Do("call UpdateIndicator.ShowMoneyUpdate +5");
    const Json ui = Do("ui");
    for (const Json& widget : ui["widgets"].items()) {
      if (widget["name"].AsString() == "money_update_label_main") {
        // The bottom edge of the label has to lie in the upper half of the screen: above 360 on a
        // screen 720 high.
        EXPECT_LT(widget["rect"][1].AsFloat() + widget["rect"][3].AsFloat(), size.y / 2.0f);
      }
    }
  }
}

TEST_F(CityHub, TheModeKeysAndTheDeviceSetItUp) {
  // The rows build on each other. The last names only the picture quality, yet expects a co-op
  // match, because the keys of the two rows before it are still saved; its far plane also wins
  // over the low memory key of the second.
  const struct {
    std::string_view prefs;
    bool match, coOp;
    float farPlane;
  } kCases[] = {
      {R"({"City_Gameplay": "ci"})", false, false, 200},
      {R"({"City_Gameplay": "ci", "Multiplayer_Gameplay": "mu", "Low_Memory_2048": "lomem2048"})", true, false, 190},
      {R"({"Multiplayer_Gameplay_CoOp": "mucoop"})", true, true, 165},
      {R"({"Hi_Quality": "hiq"})", true, true, 370}};
  // Each start adds its keys to the save.
  for (const auto& expected : kCases) {
    Start("A_MainMap", expected.prefs);
    EXPECT_EQ(hub().isCityGamplay, !expected.match);
    EXPECT_EQ(hub().isMultiplayerGamplay, expected.match);
    EXPECT_EQ(hub().isMultiplayerCoOp, expected.coOp);
    EXPECT_EQ(hub().defaultCameraFarPlane, expected.farPlane);
    // Asks for the button's own switch, as the pause panel that holds it may be closed at this
    // point.
    EXPECT_EQ(Named("pause_multiplayer").activeSelf(), expected.match);
  }
}

TEST_F(CityHub, OldPlayersKeepTheJoystickLayout) {
  StartOnFoot(R"("V1.04": "vergame")");
  EXPECT_TRUE(Shown("shootButton") && Joystick::Find("Shoot")->visible);
  EXPECT_FALSE(Shown("shootToggle") || Shown("jumpToggle") || Shown("jumpButton"));
}

// A layout that a damaged save holds gives way to the usual one, so that he can always fire and jump.
TEST_F(CityHub, AControlLayoutNoReleaseWroteGivesWayToTheUsualOne) {
  const struct {
    std::string_view prefs;
    bool swipe, jumpControl;
  } kCases[] = {{R"("JoystickMode": 2, "JumpMode": 0)", true, true},
                {R"("JoystickMode": 1, "JumpMode": 7)", true, true},
                // Each start adds its keys to the save, so the players of old releases come last.
                {R"("JoystickMode": -1, "V1.04": "vergame")", false, false},
                {R"("JoystickMode": 0, "JumpMode": -3)", false, false}};
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.prefs);
    StartOnFoot(expected.prefs);
    EXPECT_EQ(Shown("shootToggle"), expected.swipe);
    EXPECT_EQ(Shown("shootButton"), !expected.swipe);
    EXPECT_EQ(Shown("jumpToggle") || Shown("jumpButton"), expected.jumpControl);
    // The value put in place of the damaged one must be saved too. In the first row the jump mode
    // 0 is itself a valid number, but it turns to 1 because the joystick mode beside it is not, so
    // the two are replaced together.
    EXPECT_EQ(Prefs::GetInt("JumpMode"), expected.jumpControl ? 1 : 0);
  }
}

TEST_F(CityHub, TheBackKeyLeadsOutOfEveryDialogAndBackToPlay) {
  StartOnFoot();
  std::vector<std::string> openers{"Open_Empty_Fuel_Tank_Panel", "Open_Fuel_Dispenser_Panel",
                                   "Dialog_FastTravel",          "Dialog_MapHint",
                                   "Dialog_RandomOffer",         "Open_Barter_Panel",
                                   "Open_Map_Pieces_Panel",      "Open_Double_Reward_For_Quest_Panel",
                                   "Dialog_AskTutorial",         "pauseMap"};
  // Takes the names from the type itself, so that a dialog added to HubDialogs is tested without
  // being listed here.
  for (const OperationInfo& operation : TypeOf<HubDialogs>().operations) {
    if (operation.name.starts_with("Dialog_")) openers.push_back(operation.name);
  }
  // Ten named above and 26 found. A dialog added, removed or renamed out of the pattern changes
  // the sum, and so cannot slip past the loop.
  ASSERT_EQ(openers.size(), 10u + 26);
  const auto panelOpen = [&] {
    return std::ranges::any_of(FindAll<Panel>(), [](const Panel* panel) { return panel->modal; });
  };
  for (const std::string& opener : openers) {
    Call(opener);
    ASSERT_TRUE(RunUntil(panelOpen, 2.5f)) << opener;
    Events("sounds");
    // Some lead on to a question, and to the achievements.
    int presses = 0;
    // Each press may close one panel and open the next, so up to three are allowed. More than that
    // counts as a dialog with no way out.
    for (; presses < 3 && panelOpen(); ++presses) Do("back");
    ASSERT_FALSE(panelOpen()) << opener;
    // A press clicks once; the double reward's close pays instead, to the sound of its coins.
    if (opener != "Open_Double_Reward_For_Quest_Panel") {
      EXPECT_EQ(std::ranges::count(Events("sounds"), "ui/click"), presses) << opener << ": one click a press";
    }
    // The achievements panel can leave the game paused with no modal panel open, so it is closed
    // by its own operation before play is checked.
    if (hub().pause->gamePaused) Call("CloseAchievementsPanel");
    ASSERT_TRUE(Playing()) << opener;
  }
}

TEST_F(CityHub, EveryWayOutOfThePauseMenuBringsTheSoundBack) {
  for (const char* way : {"unpauseMap", "unpauseMap_carselector", "restartMap", "garageMap"}) {
    // A new start for each way, because some of them leave the scene.
    StartOnFoot();
    Do("tap op:pauseMap");
    EXPECT_EQ(Mixer::snapshot(), MixerSnapshot::kPaused);
    Do(fmt::format("tap op:{}", way));
    Run(0.5f);
    EXPECT_EQ(Mixer::snapshot(), MixerSnapshot::kUnpaused) << way;
  }
}

// Without an advert in between, the pause menu is still within reach while a restart waits for its load.
TEST_F(CityHub, TheFirstWayOutOfTheCityIsTheOneTaken) {
  // The first name in each row is the way that must win. The others are tapped one after another
  // with no time run in between, while its load is still pending.
  const std::vector<std::vector<std::string_view>> taps = {
      {"AskTutorial_PlayButton", "pauseMap", "restartMap", "garageMap"},
      {"AskTutorial_TutorialButton", "pauseMap", "garageMap"}};
  for (const auto& ways : taps) {
    SCOPED_TRACE(ways[0]);
    // The question is asked once and the answer is saved, so the second round needs an empty save
    // to be asked at all.
    std::filesystem::remove_all(dataFolder());
    StartOnFoot(R"("RCONF_NOINTERSTITIAL_ADS": "on", "RCONF_TUTORIALASK_ON": "on")");
    Run(2.5f);  // the question about the tutorial comes up
    const Ref<mapManager> left = mapManager::Instance;
    for (const std::string_view way : ways) Do(fmt::format("tap op:{}", way));
    // The old hub must be gone as well as the load finished; the second alone would already be
    // true before the load has begun.
    ASSERT_TRUE(RunUntil([&] { return !left && !Scenes::loading(); }, 10));
    EXPECT_EQ(Scenes::activeName(), "A_MainMap");
  }
}

TEST_F(CityHub, TheBackKeyRestsWhileAShowroomIsOpen) {
  StartOnFoot();
  Do("tap op:Open_WeaponsSelect_Panel");
  Do("back");
  // The key must neither close the showroom nor open the pause menu over it. The same key opens
  // that menu once the showroom is left, which shows that it was only resting.
  EXPECT_TRUE(Shown("selectWeaponPanel"));
  EXPECT_FALSE(Shown("pausePanel"));
  Call("Exit_WeaponsSelect_Panel");
  Do("back");
  EXPECT_TRUE(Shown("pausePanel"));
}

TEST_F(CityHub, DyingInAShowroomClosesIt) {
  // Enough coins to pay for a revival after each of the three deaths.
  StartOnFoot(R"("ZombieScore": 1000)");
  for (const char* opener : {"Open_PetSelect_Panel", "Open_CarSelect_Panel", "Open_WeaponsSelect_Panel false"}) {
    Call(opener);
    ASSERT_TRUE(hub().pause->gamePaused) << opener;
    Die();
    Do("tap op:ContinueAfter_SaveMe_Coins");
    Run(0.5f);
    EXPECT_TRUE(Playing()) << opener;
    EXPECT_FALSE(hub().panels->isPetPanel);
  }
}

// A hazard goes on hurting under the map view, which holds the world: he wakes to play, not to the map under his HUD.
TEST_F(CityHub, DyingWithTheMapOpenClosesIt) {
  StartOnFoot(R"("ZombieScore": 1000)");
  Do("tap op:MapCam_Switch");
  ASSERT_TRUE(hub().pause->gamePaused);
  Die();
  Do("tap op:ContinueAfter_SaveMe_Coins");
  Run(0.5f);
  EXPECT_TRUE(Playing());
  EXPECT_FALSE(Shown("map_legend"));
  // The map view has its own camera, so the one behind the player has to be the main one again.
  EXPECT_EQ(Camera::Main()->object().name(), "Cam_Moto");
}

// Indoors the map button is away; one who is revived there, by coins or by a video, finds it away still.
TEST_F(CityHub, ARevivalIndoorsKeepsTheMapButtonAway) {
  for (const std::string_view revive : {"ContinueAfter_SaveMe_Coins", "ShowRewardedAd_Continue"}) {
    SCOPED_TRACE(revive);
    StartOnFoot(R"("ZombieScore": 1000)");
    Do("place Door_Church");
    Run(2);
    ASSERT_TRUE(enterBuilding::isInsideBuilding);
    ASSERT_FALSE(Shown("button_map"));
    Die();
    Do(fmt::format("tap op:{}", revive));
    // Long enough for the video to play to its end; the revival by coins waits as long, so that
    // both go through the same steps.
    Run(15);
    ASSERT_TRUE(Playing());
    EXPECT_FALSE(Shown("button_map"));
    Do("goto Exit_Church 60");
    Run(2);
    EXPECT_TRUE(Shown("button_map")) << "and has it back outside";
  }
}

TEST_F(CityHub, TheRevivePriceShowsRedWhileTheCoinsFallShort) {
  StartOnFoot(R"("ZombieScore": 100)");
  const Text& price = Label("continueWastedPanel/Card/Buttons/Pay/Tag/Price");
  const Color coin{1, 0.85f, 0.25f, 1}, tooDear{1, 0.42f, 0.38f, 1};
  Die();
  EXPECT_EQ(price.text(), "100");
  // He has exactly the price, which is enough. Paying it leaves him with 0, and the same price
  // then shows as too dear.
  EXPECT_EQ(price.color, coin);
  Do("tap op:ContinueAfter_SaveMe_Coins");
  Run(0.5f);
  ASSERT_TRUE(Playing());
  Die();
  EXPECT_EQ(price.color, tooDear) << "all his coins went on the first";
}

TEST_F(CityHub, AVideoRevivesOnlyWhenWatchedToItsEnd) {
  StartOnFoot();
  const Vec3 fellAt = Player().position();
  Die();
  Do("tap op:ShowRewardedAd_Continue");
  Run(15);
  EXPECT_TRUE(Playing());
  // A video watched to its end wakes him where he fell. The one closed after a second earns
  // nothing: he stays dead and wakes at the safe house instead.
  EXPECT_LT(Distance(Player().position(), fellAt), 0.5f);

  Die();
  Do("tap op:ShowRewardedAd_Continue");
  Run(1);
  Do("tap op:Close");
  Run(1);
  EXPECT_FALSE(hub().death->isInContinuePanel);
  EXPECT_TRUE(PlayerHealth::Instance->isDead);
  Run(1.2f);
  EXPECT_LT(Distance(Player().position(), Named("SafeHouse_Respawn").position()), 0.5f);
}

TEST_F(CityHub, AnOfferTakesItsPriceOnlyWhenItCanBePaidAndDelivered) {
  StartOnFoot(R"("ZombieScore": 99)");
  Call("Open_Empty_Fuel_Tank_Panel");
  // Two buttons share the row here, so this one stands left of the middle. Further down, with no
  // video to be had, the other is gone and this one moves to the middle.
  EXPECT_EQ(Named("emptyFuelTankPanel/Card/Buttons/Pay").localPosition().x, -110);
  Do("tap op:FillUpForCoins");
  const Text& balance = Label("emptyFuelTankPanel/Card/Balance/Value");
  // One coin short: the balance flashes red and is back to its own colour 0.3 seconds later, and
  // nothing is taken.
  EXPECT_EQ(balance.color, colors::kRed);
  Run(0.3f);
  EXPECT_EQ(balance.color, (Color{1, 0.85f, 0.25f, 1}));
  EXPECT_EQ(Prefs::GetInt("ZombieScore"), 99);

  ScoreManager::score = 200;
  Events("sounds");
  Do("tap op:FillUpForCoins");
  EXPECT_EQ(std::ranges::count(Events("sounds"), "ui/click"), 1) << "the close clicks, and once is enough";
  EXPECT_EQ(Prefs::GetInt("ZombieScore"), 100);
  EXPECT_EQ(Label("score_label/Value").text(), "100");

  Settings::Override("ads.videoAvailable", false);
  // Without a quest there is no place to travel to. The 100 coins left would cover a price, so
  // only the lack of a destination can keep them from being taken.
  WaypointControllerAK::Instance->SwitchOffQuestAndDisableWaypointArrow();
  Call("Dialog_FastTravel");
  EXPECT_FALSE(Shown("dialog_fastTravel/Card/Buttons/Watch"));
  EXPECT_EQ(Named("dialog_fastTravel/Card/Buttons/Pay").localPosition().x, 0);
  Do("tap op:ContinueAfter_FastTravel_Coins");
  EXPECT_EQ(Prefs::GetInt("ZombieScore"), 100) << "there was nowhere to travel to";
}

TEST_F(CityHub, ASavedClipLeavesTheTorchWithinReach) {
  StartOnFoot(R"("Torch_Found": "tf")");
  // A fatal failure inside the helper ends only the helper; this wrapper makes it end the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(RecordAndSaveAClip());
  Do("tap op:Torch_Button");
  EXPECT_TRUE(Shown("button_torch"));
}

// A showroom's screen takes every touch: a clip's card left over it would show share buttons that do nothing.
TEST_F(CityHub, ASavedClipStandsAsideWhileAShowroomIsOpen) {
  StartOnFoot(R"("ZombieScore": 1000)");
  ASSERT_NO_FATAL_FAILURE(RecordAndSaveAClip());
  // Each showroom is opened and left in turn, and the card must come back after every one, so one
  // exit that forgets it is named in the failure.
  for (const auto& [open, exit] : {std::pair{"Open_CarSelect_Panel", "Exit_CarSelect_Panel"},
                                   std::pair{"Open_CarRepair_Panel", "Exit_CarRepair_Panel"},
                                   std::pair{"Open_PetSelect_Panel", "Exit_PetSelect_Panel"},
                                   std::pair{"Open_WeaponsSelect_Panel false", "Exit_WeaponsSelect_Panel"}}) {
    Call(open);
    Run(0.5f);
    EXPECT_FALSE(Shown("imageGIF")) << open;
    Call(exit);
    Run(0.5f);
    EXPECT_TRUE(Shown("imageGIF")) << exit;
  }
}

TEST_F(CityHub, MapPiecesAreShownUpToTheSavedCountHoweverLarge) {
  // Three pieces are counted but only the first is marked as seen. Opening the panel shows numbers
  // 0 to 2 and marks the new ones, with a single sound for them all.
  StartOnFoot(R"("MapScore": 3, "Map_number_0": "")");
  Events("sounds");
  Call("Open_Map_Pieces_Panel");
  EXPECT_TRUE(Shown("MapPieceImage2") && Prefs::Has("Map_number_2"));
  EXPECT_FALSE(Shown("MapPieceImage3"));
  EXPECT_EQ(std::ranges::count(Events("sounds"), "ui/map_piece"), 1);

  Call("Test_GiveMeMaps");
  EXPECT_EQ(Prefs::GetInt("MapScore"), 20);
  StartOnFoot(R"("MapScore": 500)");
  Call("Open_Map_Pieces_Panel");
  // Only 20 pieces exist, so a saved 500 has to be cut down to that, both in the label and in the
  // walk through the images.
  EXPECT_EQ(Label("MapCount/Value").text(), "20/20");
}

TEST_F(CityHub, TheTutorialIsOfferedOnceAndTheScientistDiesOnce) {
  // Not in a match, which has no tutorial to go back to: the City asks later.
  StartOnFoot(R"("RCONF_TUTORIALASK_ON": "on", "Multiplayer_Gameplay": "mu")");
  Run(1.6f);
  // Not being asked in a match must not be saved as having been asked, or the question would not
  // come later in the city.
  EXPECT_FALSE(Shown("dialog_askfortutorial") || Prefs::Has("RCONF_TUTORIALASK_nevershow"));
  // The next start only adds keys, so the match has to be taken out of the save by hand.
  Prefs::Delete("Multiplayer_Gameplay");
  Run(0.1f);

  StartOnFoot();
  Call("Scientist_Killed_End");
  EXPECT_TRUE(Shown("dialog_scientistkilled"));
  Run(1.6f);
  EXPECT_TRUE(Shown("dialog_askfortutorial"));

  StartOnFoot();
  Call("Scientist_Killed_End");
  Run(1.6f);
  // Both were shown in the run before and are saved as such, so neither the dialog nor the
  // question comes a second time.
  EXPECT_FALSE(Shown("dialog_scientistkilled") || Shown("dialog_askfortutorial"));

  Call("Dialog_AskTutorial");
  Run(1.6f);
  Do("tap op:AskTutorial_TutorialButton");
  Run(0.3f);
  // Choosing the tutorial takes back the marks of having passed it, which would otherwise let the
  // game skip it.
  EXPECT_FALSE(Prefs::Has("Tutorial_Passed") || Prefs::Has("Plane_Crash_Done"));
}

TEST_F(CityHub, AGainShowsForOneSecondFromTheFirstOfTwo) {
  StartOnFoot();
  UpdateIndicator::Instance->ShowHealthUpdate("+5");
  UpdateIndicator::Instance->ShowMoneyUpdate("+10");
  // Only one gain shows at a time: the coins, coming second, put the health away.
  EXPECT_FALSE(Shown("health_update_label_main"));
  Run(0.5f);
  // The second gain changes the text but not the time. The label came at 0 and goes at 1.0, so it
  // is gone at 1.1 although "+20" is only 0.6 old.
  UpdateIndicator::Instance->ShowMoneyUpdate("+20");
  EXPECT_EQ(Label("money_update_label_main/Value").text(), "+20");
  Run(0.6f);
  EXPECT_FALSE(Shown("money_update_label_main"));

  // The end of a match stops the hub's sequences just after it gives the coins.
  UpdateIndicator::Instance->ShowMoneyUpdate("+3");
  // If the label were hidden by a sequence of the hub, stopping them all would leave it on the
  // screen for good.
  mapManager::Instance->StopAllSequences();
  Run(1.1f);
  EXPECT_FALSE(Shown("money_update_label_main"));

  // The map hides the whole interface just after a gain, and another comes while it is open.
  UpdateIndicator::Instance->ShowMoneyUpdate("+4");
  mapManager::Instance->hud->All_GUI_Disable();
  UpdateIndicator::Instance->ShowFoodUpdate("+1");
  Run(1.1f);
  // Bringing the interface back must not bring back labels whose second ran out while it was
  // hidden.
  mapManager::Instance->hud->All_GUI_Enable();
  EXPECT_FALSE(Shown("money_update_label_main"));
  EXPECT_FALSE(Shown("food_update_label_main"));

  // One put away by another and shown again has its whole second anew.
  UpdateIndicator::Instance->ShowMoneyUpdate("+5");
  Run(0.3f);
  UpdateIndicator::Instance->ShowHealthUpdate("+2");
  Run(0.3f);
  UpdateIndicator::Instance->ShowMoneyUpdate("+6");
  Run(0.6f);
  // 1.2 seconds after "+5" but only 0.6 after "+6", so the end of the first showing must not cut
  // the second one short.
  EXPECT_TRUE(Shown("money_update_label_main"));
  Run(0.5f);
  EXPECT_FALSE(Shown("money_update_label_main"));
}

TEST_F(CityHub, EverySoundHasItsClip) {
  StartOnFoot();
  // Goes through the operations the type declares, so a new sound is checked as soon as it is
  // added.
  for (const OperationInfo& sound : TypeOf<HubSounds>().operations) {
    Events("sounds");
    Call(sound.name);
    EXPECT_THAT(Events("sounds"), testing::Not(IsEmpty())) << sound.name;
  }
}

TEST_F(CityHub, ANotificationWithoutItsClipIsSilent) {
  StartOnFoot();
  // A HubSounds of its own with a clip for the popup and none for the notification. The
  // notification must pass without a sound or a failure, and the popup after it must still be
  // heard.
  const Ref<Object> bare = Spawn(R"({"name": "Bare", "components": {"AudioSource": {},
    "HubSounds": {"audioSmap": ".", "yeahSurvivorsFoundAudioSource": ".", "clips": {"sound_popup": "ui/popup"}}}})");
  Events("sounds");
  bare->Get<HubSounds>()->AudioMap_Notification();
  bare->Get<HubSounds>()->AudioMap_Popup();
  EXPECT_THAT(Events("sounds"), testing::ElementsAre("ui/popup"));
}

}  // namespace
}  // namespace rb
