/*
 * Runs the door of the metro train. Without the battery, walking in brings up a dialog; with it,
 * the first entry plays a timed start-up that saves the unlock; later entries board at once.
 * isInSubway is set on boarding and makes the door ignore the player while he rides. A multiplayer
 * match counts as unlocked without anything being saved.
 */
#include "world/metro/enter_subway.h"

#include "core/hazards/radiation_canceler.h"
#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "garage/achievements/achievement_controller.h"
#include "garage/pets/pet_rotation.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"
#include "world/guidance/destination_panel_controller.h"
#include "world/guidance/waypoint_ak.h"
#include "world/metro/subway_controller.h"

namespace rb {
namespace {

constexpr std::string_view kUnlockedKey = "Subway_Unlocked";
constexpr std::string_view kBatteryKey = "Batter_Found";

mapManager& Hub() { return *mapManager::Instance; }
subwayController& Metro() { return *subwayController::Instance; }

// Also when none is out: one may be won on board.
void HidePets() {
  if (petRotation::Instance) petRotation::Instance->PetsInSubway();
}

void RefreshDestinations() {
  DestinationPanelController::Instance->UpdateChooseDestinationBar();
  DestinationPanelController::Instance->CloseRecommendedDestinationPanel(false);
}

}  // namespace

void enterSubway::Describe(Schema<enterSubway>& type) {
  type.Static("isInSubway", isInSubway)
      .Optional("startMetroEngineAchievementController", &enterSubway::startMetroEngineAchievementController)
      .Operation("Enter_Subyway_Locked", &enterSubway::Enter_Subyway_Locked)
      .Operation("Enter_Subyway_Unocked", &enterSubway::Enter_Subyway_Unocked);
}

bool enterSubway::unlocked() const { return Prefs::Has(kUnlockedKey) || Hub().isMultiplayerGamplay; }

void enterSubway::OnStart() {
  // Only an unlocked train gets Enable_Update here; for a locked one the start-up sequence calls
  // it later.
  if (unlocked()) {
    Metro().Enable_Update();
    Metro().Texture_Light();
  } else {
    Metro().SwitchOff_FrontLights();
    Metro().Texture_NonLight();
    Metro().SwitchOff_Audiosources();
  }
  // The flag is static, so a new door object doesn't reset it by itself.
  isInSubway = false;
}

// He walks in at a standing train: got off one that still rolls backwards, he would be swept straight back in by its
// door.
void enterSubway::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kPlayer) || isInSubway || Metro().rolling()) return;
  if (!Hub().isMultiplayerGamplay) Enter_Subyway_Locked();
  // Doesn't board twice on the first ride: the call above only starts the sequence, which saves
  // the key after its waits, so unlocked() is still false here. On later rides the call above
  // returns at once and this one boards.
  if (unlocked()) Enter_Subyway_Unocked();
}

void enterSubway::Enter_Subyway_Locked() {
  if (Prefs::Has(kUnlockedKey)) return;
  if (!Prefs::Has(kBatteryKey)) {
    Hub().dialogs->Dialog_Find_Battery();
    Hub().analytics->_Firebase_metro_findbattery();
  } else {
    Run(Enter_Subway_Unocked_Firsttime());
  }
}

void enterSubway::Enter_Subyway_Unocked() {
  isInSubway = true;
  Metro().CameraSubway_ON();
  Metro().ParentPlayer();
  // This is a plain method, not a sequence, so the lines after it still run once the door is
  // hidden.
  Metro().SwitchOff_EnterObj();
  Hub().hud->PlayerUI_Disable();
  Hub().hud->Train_GUI_Enable();
  radiationCanceler::Instance->Cancel_All_Radiation();
  HidePets();
  Hub().analytics->_Firebase_metrotrain_enter();
  Hub().hud->InvokeCamerChangeEvent();
  RefreshDestinations();
}

Sequence enterSubway::Enter_Subway_Unocked_Firsttime() {
  if (!Hub().isMultiplayerGamplay) {
    if (const Ref<WaypointAK> waypoint = Get<WaypointAK>()) waypoint->SetWaypointAsReached();
  }
  // Set before the first wait, so that touching the door again during the start-up can't begin a
  // second sequence.
  isInSubway = true;
  Metro().CameraSubway_Activate();
  Hub().sounds->Audio_ActivateSubway();
  Metro().ParentPlayer();
  Hub().hud->PlayerUI_Disable();
  Hub().hud->All_GUI_Disable();
  Metro().Enable_Update();
  co_await HubPause::WorldSeconds(2);

  Metro().Texture_Light();
  Metro().SwitchOn_FrontLights();
  Metro().SwitchOn_Audiosources();
  co_await HubPause::WorldSeconds(1);

  Metro().Subway_Horn();
  co_await HubPause::WorldSeconds(2.5f);

  Metro().CameraSubway_ON_Firsttime();
  Hub().hud->All_GUI_Enable();
  Hub().hud->Train_GUI_Enable();
  // Saved only after the waits, 2 + 1 + 2.5 = 5.5 seconds in. If the sequence is cut off before
  // this, the train is still locked next time and the start-up plays again.
  Prefs::SetString(kUnlockedKey, "subunl");
  Hub().dialogs->Dialog_MetroUnlocked();
  HidePets();
  // The schema marks this field as optional, so a door without an achievement must get through
  // here too.
  if (startMetroEngineAchievementController) startMetroEngineAchievementController->Complete(true, false);
  Hub().analytics->_Firebase_metro_unlockedfirst();
  Hub().hud->InvokeCamerChangeEvent();
  RefreshDestinations();
  // Last, since hiding the door ends this sequence.
  Metro().SwitchOff_EnterObj();
}

}  // namespace rb
