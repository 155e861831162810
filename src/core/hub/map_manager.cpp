/*
 * Sets up the city scene and holds the state that its sibling components share. OnCreate finds the
 * siblings and fixes the mode from saved keys; OnStart then relies on both to choose the view
 * distance, the controls, the prices and the match layout. Saved preferences are the input
 * throughout: most are tested only for being present, whatever their value. Others reach the
 * siblings through the static Instance, which is set first of all.
 */
#include "core/hub/map_manager.h"

#include "core/hub/hub_controls.h"
#include "core/hub/hub_death.h"
#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_offers.h"
#include "core/hub/hub_panels.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/hub_tutorial_question.h"
#include "core/navigator/return_button.h"
#include "core/prefs/pref_arrays.h"
#include "core/prefs/saved_values.h"
#include "core/weapons/player_shooting.h"
#include "garage/cars/car_selector.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "vehicles/car_table.h"

namespace rb {
namespace {

constexpr int kDefaultPrice = 100;

// The first match wins: Hi_Quality gives 370 even in co-op, and co-op gives 165 even with
// Low_Memory_2048 set. That key only decides between 190 and 200 for the rest.
float FarPlane(bool coOp) {
  if (Prefs::Has("Hi_Quality")) return 370;
  if (coOp) return 165;
  return Prefs::Has("Low_Memory_2048") ? 190 : 200;
}

}  // namespace

void mapManager::Describe(Schema<mapManager>& type) {
  type.Static("isShootingEnabled", isShootingEnabled)
      .Static("isShootingCarEnabled", isShootingCarEnabled)
      .Shown("isDemolishionGamplay", &mapManager::isDemolishionGamplay)
      .Shown("isCityGamplay", &mapManager::isCityGamplay)
      .Shown("isMultiplayerGamplay", &mapManager::isMultiplayerGamplay)
      .Shown("isMultiplayerCoOp", &mapManager::isMultiplayerCoOp)
      .Shown("invertAxis", &mapManager::invertAxis)
      .Shown("saveMePrice", &mapManager::saveMePrice)
      .Shown("fastTravelPrice", &mapManager::fastTravelPrice)
      .Shown("defaultCameraFarPlane", &mapManager::defaultCameraFarPlane);
  type.Field("meanDestinationUpdateInterval", &mapManager::meanDestinationUpdateInterval)
      .Field("destinationUpdateDeviation", &mapManager::destinationUpdateDeviation)
      .Field("minimumPositionChangeToRecalcPath", &mapManager::minimumPositionChangeToRecalcPath)
      .Field("cameraMap", &mapManager::cameraMap)
      .Field("playerTransformPos", &mapManager::playerTransformPos)
      .Field("pet_trigger", &mapManager::pet_trigger);
  type.Operation("LoadScene_SameScene", &mapManager::LoadScene_SameScene);
}

void mapManager::OnCreate() {
  Instance = this;
  pause = Get<HubPause>();
  hud = Get<HubHud>();
  controls = Get<HubControls>();
  death = Get<HubDeath>();
  offers = Get<HubOffers>();
  dialogs = Get<HubDialogs>();
  sounds = Get<HubSounds>();
  panels = Get<HubPanels>();
  matchDialogs = Get<HubMatchDialogs>();

  invertAxis = PrefArrays::GetBool("JoystickInvertAxis") ? -1 : 1;
  // Stays after the lookups, because in a match it hides parts of the hud through the pointer
  // found above.
  ResolveMode();
}

// Should a save hold several mode keys, the later mode wins.
void mapManager::ResolveMode() {
  isMultiplayerCoOp = Prefs::Has("Multiplayer_Gameplay_CoOp");
  // Co-op sets this flag too, so code that asks for co-op alone must test isMultiplayerCoOp. With
  // both City_Gameplay and Multiplayer_Gameplay saved, only this flag is true; with no mode key,
  // all four are false.
  isMultiplayerGamplay = isMultiplayerCoOp || Prefs::Has("Multiplayer_Gameplay");
  isCityGamplay = !isMultiplayerGamplay && Prefs::Has("City_Gameplay");
  isDemolishionGamplay = !isMultiplayerGamplay && !isCityGamplay && Prefs::Has("Demolishion_Gameplay");
  if (isMultiplayerGamplay) {
    hud->MapLabels->Hide();
    hud->button_carselect->Hide();
  }
}

bool mapManager::tutorialPassed() const {
  // In a match either key is enough; elsewhere the match tutorial does not count.
  return Prefs::Has("Tutorial_Passed") || (isMultiplayerGamplay && Prefs::Has("Multiplayer_Tutorial_Passed"));
}

void mapManager::OnStart() {
  Runtime::Get().SetTargetFrameRate(60);
  Time::SetScale(1);
  // Play begins on foot, whichever car the save held.
  Prefs::SetInt("selectedCar", cars::kOnFoot);
  Buttons_Selector();
  hud->button_wheelie_text->object().Show();
  if (Prefs::Has("Plane_Crash_Done") || isMultiplayerGamplay) {
    hud->Player_Joys->Show();
    // Before the tutorial is passed, play is not reported here, so this call does not yet let the
    // back key open the pause.
    if (tutorialPassed()) returnButton::Instance->ImInGamePlay();
  }
  // Written only where the key is absent, so a value already saved is kept.
  if (!Prefs::Has("City_Unlocked")) Prefs::SetString("City_Unlocked", "ciun");

  Set_FarClip_Default();
  if (Prefs::Has("Scientist_HQ_Revealed")) hud->UI_Map_Scientist_Revealed();
  if (Prefs::Has("RCONF_FUEL_OFF")) hud->HideFuelStations();
  hud->Torch_Button_UI();
  // A static outlives a reload of the scene, so it is cleared by hand at each start.
  HubDeath::isWastedAdPlaying = false;
  RC_Pet_Trigger();
  Get<HubTutorialQuestion>()->Check_RC_TutorialAsk();
  Check_RCONF_settings();

  if (tutorialPassed()) {
    controls->ConfigureShootJoystick();
    controls->ConfigureJumpUI();
    controls->ConfigureShootUI();
  }
  if (isMultiplayerGamplay) {
    hud->LayOutForMatch();
    pause->LayOutForMatch();
  }
}

void mapManager::Buttons_Selector() {
  carSelector::Instance->Select_Character_Activate();
  // Stricter than tutorialPassed: outside a match the plane crash must be done as well, and in a
  // match the City's tutorial counts only together with the crash.
  if ((Prefs::Has("Plane_Crash_Done") && Prefs::Has("Tutorial_Passed")) ||
      (isMultiplayerGamplay && Prefs::Has("Multiplayer_Tutorial_Passed"))) {
    hud->Player_Buttons->Show();
  }
  hud->ButtonsSteering->Hide();
}

// The camera and the remembered value are set together, so that leaving an interior can restore
// the same distance.
void mapManager::Set_FarClip_Default() { cameraMap->farClip = defaultCameraFarPlane = FarPlane(isMultiplayerCoOp); }

void mapManager::RC_Pet_Trigger() {
  // All three must hold: the switch is set, the launch count is exactly 1 and the V1.0 key is
  // absent. Otherwise the trigger is left as the scene has it.
  if (Prefs::Has("RCONF_PETTRIGGER_OFF") && Prefs::GetInt("TimesLaunched") == 1 && !Prefs::Has("V1.0")) {
    pet_trigger->Hide();
  }
}

void mapManager::Check_RCONF_settings() {
  // Runs from OnStart, so until then both prices hold the 100 they are declared with.
  saveMePrice = MirrorNumber("RCONF_CONTINUE_COST", kDefaultPrice);
  fastTravelPrice = MirrorNumber("RCONF_FAST_TRAVEL_COST", kDefaultPrice);
  death->StyleVideoButton(Prefs::Has("RCONF_GREEN_BUTTON_CONTINUE"), Prefs::Has("RCONF_WASTED_GET_PULSE"));
  hud->disableArrow_button->SetActive(Prefs::Has("RCONF_DISABLE_ARROW_BUTTON"));
}

void mapManager::OnApplicationPause(bool paused) {
  // Saved on the way out, not on return, since the system may end a paused application without
  // another call.
  if (paused) PlayerShooting::Instance->SaveAmmoStats();
}

void mapManager::LoadScene_SameScene() {
  hud->loadingScreenMap->Show();
  // Loading the active scene by name builds the hub anew, so a mode key changed beforehand takes
  // effect in ResolveMode.
  Scenes::Load(Scenes::activeName());
}

void mapManager::StopAllSequences() {
  // The hub is itself one of these components, so its own sequences end here too. Those on other
  // objects run on.
  for (const auto& duty : object().components()) duty->StopSequences();
}

}  // namespace rb
