/*
 * Guards the links between code and scene data that a compiler cannot check. Both tests start the
 * Diagnostics scene, take a census of the registry and compare it with a list above: one names the
 * types that only code adds, the other the operations that only data calls. The census supplies
 * two parts, the places of each type and the operations that nothing binds. A change to a scene, a
 * prefab or a registered name can therefore fail here although everything still builds.
 */
#include <gmock/gmock.h>

#include "drive/census.h"
#include "platform/scene/registry.h"
#include "support/game_test.h"

namespace rb {
namespace {

// Types that no scene or prefab holds, because code adds them to what it makes, with the reason.
constexpr std::pair<std::string_view, std::string_view> kAddedByCode[] = {
    {"HealthBar", "the overlay bars add one to each enemy that they attach"},
    {"HealthBarEnabler", "an enemy's own bar adds one to the enemy's skinned body"},
};

// Operations that only a scene's control, trigger or clip calls: losing the binding loses the feature.
constexpr std::string_view kBoundByData[] = {
    "Animations.Idle",
    "Animations.Jump",
    "Animations.Run",
    "Animations.RunLeft",
    "Animations.RunRight",
    "Animations.Walk",
    "Animations.WalkLeft",
    "Animations.WalkRight",
    "AssetCarRadio.Mute",
    "AssetCarRadio.NextRadioStation",
    "AssetCarRadio.UnMute",
    "BtnShare.OnClicked",
    "ButtonClose.OnClicked",
    "ButtonShowRatingWindows.OnClicked",
    "CarRepairPanel.Button_Repair_Firebase",
    "CarRepairPanel.FixDamage",
    "CarRepairPanel.ShowRewardedAd_RepairCar",
    "CityAnalytics._Firebase_Food_Panel_Button",
    "CrossPromo.Animator_Crosspromo_Down",
    "CrossPromo.CrossPromo_Redirect",
    "CrossPromo.HDZ_GP",
    "CrossPromo.KRQ_GP",
    "CrossPromo.SPQ_GP",
    "DailyReward.Claim",
    "DailyReward.CloseDailyRewardPanel",
    "DailyReward.ShowDailyRewardPanel",
    "DesertExits.garage",
    "DesertHud.ShootCar_OnPointerDown",
    "DesertHud.ShootCar_OnPointerUp",
    "DesertOptions.TestAnizo",
    "DesertOptions.TestAnizoOn",
    "DesertSounds.Audio_Thunder",
    "FB_Like_Button.Like_Button",
    "GPautentication.AchievementsButton",
    "GPautentication.LeaderboardsButton",
    "GPautentication.ShowAchievements",
    "GPautentication.ShowLeaderboards",
    "GameCenter.Button_ShowAchievements",
    "GameCenter.Button_ShowLeaderbord",
    "GrenadeZombie.DetachFromCar",
    "HealthBarManagement.DisableHealthBars",
    "HealthBarManagement.EnableHealthBars",
    "HubAnalytics.Activation_Event_Anzu_AB_Test",
    "HubAnalytics.Firebase_Anzu_Tag",
    "HubControls.Exit_Steering_Panel",
    "HubControls.Open_Steering_Panel",
    "HubDialogs.Dialog_Find_Key_Bunker_Tolvy",
    "HubDialogs.Test_GiveMeMaps",
    "HubHud.ShootCar_OnPointerDown",
    "HubHud.ShootCar_OnPointerUp",
    "HubHud.TestAnizo",
    "HubHud.TestAnizoOn",
    "HubHud.Torch_Button",
    "HubPause.garageMap",
    "HubPause.pauseMap",
    "HubPause.restartMap",
    "HubPause.unpauseMap",
    "HubPause.unpauseMap_carselector",
    "HubSounds.AudioMap_Plop",
    "HubSounds.Audio_FuelStream",
    "HubSounds.Audio_Thunder",
    "HubSounds.Audio_Unlocked",
    "HubSounds.Car_Locked",
    "HubTutorialQuestion.AskTutorial_PlayButton",
    "HubTutorialQuestion.AskTutorial_TutorialButton",
    "KRQ_ad.KRQ_GP",
    "KRQ_ad.SPQ_GP",
    "MapHintCounter.DisableHintCounter",
    "MenuLaunch.City_Gameplay",
    "MenuLaunch.City_Level",
    "MenuLaunch.Exit_Multiplayer_Game_modes",
    "MenuLaunch.MainMenu",
    "MenuLaunch.MultiplayerCoOp_Gameplay",
    "MenuLaunch.Multiplayer_Coop_Level",
    "MenuLaunch.Multiplayer_Gameplay",
    "MenuLaunch.Multiplayer_Level",
    "MenuLaunch.Open_Multiplayer_modes",
    "MenuLaunch.Play_Button_Garage",
    "MenuLaunch.backFromLocation",
    "MenuLaunch.play",
    "MenuPanels.Exit_DemolitionUnlocked_Panel",
    "MenuPanels.Open_CarChoose_For_Demolition_DemUnlock",
    "MenuSettings.Settings_Selector",
    "MenuShowroom.Arrow_Left",
    "MenuShowroom.Arrow_Right",
    "MenuShowroom.Buy_Vehicle_Button",
    "MenuShowroom.Open_CarChoose_For_Demolition",
    "MenuSounds.Audio_Thunder",
    "MultiplayerController.CancelCooldown",
    "NewHealthBarsManagement.DisableHealthBars",
    "NewHealthBarsManagement.EnableHealthBars",
    "PickupFood.SlideFromTheGround",
    "PlayerMovement.Jump",

    "SkipFirstJourney.ActivateButton",
    "SkipFirstJourney.DisableButton",
    "SkipFirstJourney.Skip",
    "StarsManager.OnClicked",
    "SurvivorController.SwapFoodForMoney",
    "VehicleCamera.CameraSwitch",
    "WaypointControllerAK.SetPossibleQuestActive",
    "childDestroyer.Destroy_Childs",
    "copLights.onPress_horn",
    "copLights.onRelease_horn",
    "kopalniaSoundEvent.Melee_TwoHands_Event_Kopalnia",
    "mediaCheckerCity.Media_Checker",
    "mediaCheckerCity.Media_Checker_Off_Objects",
    "petSelector.Arrow_Left",
    "petSelector.Arrow_Right",
    "petSelector.Buy_Button_Pets",
    "petSelector.OFF_Button_Activator",
    "petSelector.ON_Button_Activator",
    "petSelector.Pets_Activator",
    "petSelector.Play_Button",
    "pinchMap.Pinch_Show",
    "planeCAM.Plane_Eject",
    "planeCAM.Plane_Off",
    "planeIntro.SkipIntro",
    "subwayController.CameraSwitch",
    "subwayController.Exit_Subyway_Unocked",
    "subwayController.Front_Light_Blink",
    "subwayController.Subway_Horn",
    "subwayController.TrainAcce_OnPointerDown",
    "subwayController.TrainAcce_OnPointerUp",
    "subwayController.TrainRev_OnPointerDown",
    "subwayController.TrainRev_OnPointerUp",
};

using Census = GameTest;

// The comparison works both ways. A type that lost its last place fails unless it is listed in
// kAddedByCode, and a listed type that has since been placed fails until its entry is removed.
TEST_F(Census, EveryTypeIsPlacedOrAddedByCode) {
  Start("Diagnostics");
  const Json census = TakeCensus(driver().runtime().registry());
  std::vector<std::string> unplaced;
  for (const auto& [type, places] : census["types"].members()) {
    // The census also has an entry for a type without places, with an empty list, and that is how
    // an unplaced type is recognised.
    if (places.size() == 0) unplaced.push_back(type);
  }
  std::vector<std::string> expected;
  // Only the type's name is compared. The reason beside it is there for whoever reads or extends
  // the list.
  for (const auto& [type, reason] : kAddedByCode) expected.emplace_back(type);
  EXPECT_THAT(unplaced, testing::UnorderedElementsAreArray(expected));
}

// This check runs one way only: each name in kBoundByData must be bound, but an unbound operation
// missing from the list passes unnoticed. An operation that only data calls therefore has to be
// added to the list to be protected.
TEST_F(Census, OperationsThatOnlyDataCallsStayBound) {
  Start("Diagnostics");
  const Registry& registry = driver().runtime().registry();
  const Json census = TakeCensus(registry);
  // The transparent comparison lets contains() take a string_view directly, without building a
  // std::string for each name.
  std::set<std::string, std::less<>> unbound;
  for (const Json& operation : census["unbound"].items()) unbound.emplace(operation.AsString());
  for (const std::string_view name : kBoundByData) {
    // Names have the form Type.Operation and are split at the first dot, so "MenuLaunch.play"
    // gives "MenuLaunch" and "play". Every entry needs its dot: without one, both halves would be
    // the whole text.
    const size_t dot = name.find('.');
    const TypeInfo* type = registry.Find(name.substr(0, dot));
    // This has to be checked separately. A renamed or misspelt operation would not be among the
    // unbound ones either, so the next line alone would let it pass. The test on type comes first
    // because the lookup may find none.
    EXPECT_TRUE(type && type->FindOperation(name.substr(dot + 1))) << name << " is no operation";
    // Expectations rather than assertions, so that one run names every binding that was lost.
    EXPECT_FALSE(unbound.contains(name)) << name << " is bound nowhere";
  }
}

}  // namespace
}  // namespace rb
