/*
 * Opens and closes the showrooms for cars, repairs, pets and weapons, the ammunition panels, the
 * achievements, barter and map pieces panels, and the map. The showrooms share EnterShowroom and
 * LeaveShowroom, which handle the panel, the HUD and the click; pauses and cameras are added
 * around them, and each opener here that pauses has an exit that resumes. AbandonShowrooms and
 * AbandonStoryPanels close whatever is open without a click, and resume only if they found
 * something that had paused. While the map is open, OnFrame looks after its first-time hint and
 * its district names.
 */
#include "core/hub/hub_panels.h"

#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/navigator/return_button.h"
#include "core/weapons/player_shooting.h"
#include "garage/achievements/achievement_manager.h"
#include "garage/cars/car_selector.h"
#include "garage/pets/pet_selector.h"
#include "garage/weapons/weapons_selector.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "platform/animation/animator.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/placement.h"
#include "platform/ui/text.h"
#include "platform/ui/world_pin.h"
#include "services/ads/city_ads.h"
#include "services/analytics/city_analytics.h"
#include "services/analytics/events.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/fuel/fuel_counter.h"
#include "vehicles/guns/car_shooting.h"
#include "world/map/map_pointer.h"
#include "world/tutorial/tutorial_manager.h"

namespace rb {

void HubPanels::Describe(Schema<HubPanels>& type) {
  type.Shown("isPetPanel", &HubPanels::isPetPanel);
  type.Field("selectCarPanel", &HubPanels::selectCarPanel)
      .Field("repairCarPanel", &HubPanels::repairCarPanel)
      .Field("selectPetPanel", &HubPanels::selectPetPanel)
      .Field("selectWeaponPanel", &HubPanels::selectWeaponPanel)
      .Field("carAmmoPanel", &HubPanels::carAmmoPanel)
      .Field("repairCarAmmoPanel", &HubPanels::repairCarAmmoPanel)
      .Field("weaponAmmoPanel", &HubPanels::weaponAmmoPanel)
      .Field("barterPanel", &HubPanels::barterPanel)
      .Field("mapPiecesPanel", &HubPanels::mapPiecesPanel)
      .Field("mapPieces", &HubPanels::mapPieces)
      .Field("button_map_bckgr", &HubPanels::button_map_bckgr)
      .Field("map_legend", &HubPanels::map_legend)
      .Field("map_target_tutorial", &HubPanels::map_target_tutorial)
      .Optional("mapWords", &HubPanels::mapWords);
  type.Operation("Open_CarSelect_Panel", &HubPanels::Open_CarSelect_Panel)
      .Operation("Exit_CarSelect_Panel", &HubPanels::Exit_CarSelect_Panel)
      .Operation("Open_CarRepair_Panel", &HubPanels::Open_CarRepair_Panel)
      .Operation("Exit_CarRepair_Panel", &HubPanels::Exit_CarRepair_Panel)
      .Operation("Open_PetSelectMenu_Panel", &HubPanels::Open_PetSelectMenu_Panel)
      .Operation("Open_PetSelect_Panel", &HubPanels::Open_PetSelect_Panel)
      .Operation("Exit_PetSelect_Panel", &HubPanels::Exit_PetSelect_Panel)
      .Operation("Open_WeaponsSelect_Panel", &HubPanels::Open_WeaponsSelect_Panel)
      .Operation("Exit_WeaponsSelect_Panel", &HubPanels::Exit_WeaponsSelect_Panel)
      .Operation("Open_Car_Ammo_Panel", &HubPanels::Open_Car_Ammo_Panel)
      .Operation("Exit_Car_Ammo_Panel", &HubPanels::Exit_Car_Ammo_Panel)
      .Operation("Open_RepairCar_Ammo_Panel", &HubPanels::Open_RepairCar_Ammo_Panel)
      .Operation("Exit_RepairCar_Ammo_Panel", &HubPanels::Exit_RepairCar_Ammo_Panel)
      .Operation("Open_Weapon_Ammo_Panel", &HubPanels::Open_Weapon_Ammo_Panel)
      .Operation("Exit_Weapon_Ammo_Panel", &HubPanels::Exit_Weapon_Ammo_Panel)
      .Operation("OpenAchievementsPanel", &HubPanels::OpenAchievementsPanel)
      .Operation("CloseAchievementsPanel", &HubPanels::CloseAchievementsPanel)
      .Operation("Open_Barter_Panel", &HubPanels::Open_Barter_Panel)
      .Operation("Exit_Barter_Panel", &HubPanels::Exit_Barter_Panel)
      .Operation("Open_Map_Pieces_Panel", &HubPanels::Open_Map_Pieces_Panel)
      .Operation("Exit_Map_Pieces_Panel", &HubPanels::Exit_Map_Pieces_Panel)
      .Operation("Sound_Map_Piece_Reductor", &HubPanels::Sound_Map_Piece_Reductor)
      .Operation("MapButton_Enabled", &HubPanels::MapButton_Enabled)
      .Operation("MapButton_Disabled", &HubPanels::MapButton_Disabled);
}

// Neither pauses nor tells returnButton where the player is: each opener does both itself, since
// the place differs.
void HubPanels::EnterShowroom(Object& panel, bool playClick) {
  panel.Show();
  Hub().hud->HideWithMapButton();
  if (playClick) Hub().sounds->AudioMap_ButtonClick();
  VehicleControl::Instance->StopPointEventsWhenCrash();
  Hub().hud->Disable_Joysticks();
}

void HubPanels::EnterCarShowroom(Object& panel) {
  EnterShowroom(panel);
  VehicleCamera::Instance->Cam_Car_On();
  carShooting::Instance->SaveAmmoStats_Car();
  if (!Prefs::Has("Tutorial_CarSelect")) Prefs::SetString("Tutorial_CarSelect", "tutcarsel");
}

// Does not resume the world; the callers do. Exit_PetSelect_Panel resumes before this call, while
// the car and weapon exits resume after it and run their further steps with the world still held.
void HubPanels::LeaveShowroom(Object& panel) {
  SwitchWithClick(panel, false);
  Hub().hud->All_GUI_Enable();
  Hub().hud->RestoreControls();
  returnButton::Instance->ImInGamePlay();
}

void HubPanels::LeaveCarShowroom(Object& panel) {
  LeaveShowroom(panel);
  Hub().hud->ShowWithMapButton();
  carSelector::Instance->Default_Camera_On();
  if (Prefs::Has("Switch_2")) VehicleCamera::Instance->Manage_Kratka_Car();
}

void HubPanels::SwitchWithClick(Object& panel, bool shown) {
  panel.SetActive(shown);
  Hub().sounds->AudioMap_ButtonClick();
}

void HubPanels::AbandonShowrooms() {
  // What was open is noted before the loop, which hides everything. Clearing isPetPanel in the
  // same go matters: left true, it would make the next Open_PetSelect_Panel return at once.
  const bool cars = selectCarPanel->activeSelf() || repairCarPanel->activeSelf();
  const bool weapons = selectWeaponPanel->activeSelf();
  const bool pets = std::exchange(isPetPanel, false);
  for (const Ref<Object>& panel : {selectCarPanel, repairCarPanel, selectPetPanel, selectWeaponPanel, carAmmoPanel,
                                   repairCarAmmoPanel, weaponAmmoPanel}) {
    panel->Hide();
  }
  // An ammunition panel alone does not count: opening one does not pause, so a Resume for it would
  // end a hold it never made.
  if (!cars && !weapons && !pets) return;
  // Both car panels open through EnterCarShowroom, which turns the car camera on, so either one
  // needs it turned off.
  if (cars) {
    carSelector::Instance->Default_Camera_On();
    VehicleCamera::Instance->Cam_Car_Off();
  }
  if (weapons) weaponsSelector::Instance->CamWeapons_Off();
  if (pets) {
    petSelector::Instance->CamPets_Off();
    petSelector::Instance->Pets_Activator();
  }
  returnButton::Instance->ImInGamePlay();
  Hub().hud->InvokeCamerChangeEvent();
  Hub().pause->Resume();
}

void HubPanels::Open_CarSelect_Panel() {
  FuelCounter::Instance->CheckIfInstantRefill();
  EnterCarShowroom(*selectCarPanel);
  carSelector::Instance->SelectButton();
  returnButton::Instance->ImInCarSelect();
  Hub().pause->Pause();
}

void HubPanels::Exit_CarSelect_Panel() {
  LeaveCarShowroom(*selectCarPanel);
  mapManager::carSelectPanelClosed.Fire();
  Hub().hud->InvokeCamerChangeEvent();
  Hub().pause->Resume();
}

void HubPanels::Open_CarRepair_Panel() {
  EnterCarShowroom(*repairCarPanel);
  Hub().analytics->LogByMode("repair_panel_opened");
  returnButton::Instance->ImInCarRepair();
  Hub().hud->InvokeCamerChangeEvent();
  Hub().pause->Pause();
}

void HubPanels::Exit_CarRepair_Panel() {
  LeaveCarShowroom(*repairCarPanel);
  Hub().hud->InvokeCamerChangeEvent();
  Hub().pause->Resume();
}

void HubPanels::Open_PetSelectMenu_Panel() {
  // Stops a repeated call before it can lift the map's pause, set the camera or log again. The
  // flag is only read here; Open_PetSelect_Panel sets it, and would turn back at its own test if
  // it were set already.
  if (isPetPanel) return;
  Hub().pause->unpauseMap();
  Open_PetSelect_Panel();
  petSelector::Instance->CamPets_On();
  petSelector::Instance->SelectButton();
  LogEvent("petPanel_menu");
}

void HubPanels::Open_PetSelect_Panel() {
  // The exchange returns the old value: the first call finds false, sets true and goes on; a
  // second finds true and leaves, so the world is paused once per opening.
  if (std::exchange(isPetPanel, true)) return;
  Hub().pause->Pause();
  EnterShowroom(*selectPetPanel);
  returnButton::Instance->ImInPetSelect();
}

void HubPanels::Exit_PetSelect_Panel() {
  // Closing a panel that isn't open does nothing, so no Resume goes out without its Pause. Once
  // AbandonShowrooms has cleared the flag, a late exit stops here too.
  if (!std::exchange(isPetPanel, false)) return;
  Hub().pause->Resume();
  LeaveShowroom(*selectPetPanel);
  Hub().hud->Enable_Map_UI();
  petSelector& pets = *petSelector::Instance;
  pets.CamPets_Off();
  pets.Pets_Activator();
  pets.Pets_Firebase_Check();
  Hub().hud->InvokeCamerChangeEvent();
}

void HubPanels::Open_WeaponsSelect_Panel(bool playClick) {
  EnterShowroom(*selectWeaponPanel, playClick);
  weaponsSelector::Instance->CamWeapons_On();
  weaponsSelector::Instance->SelectButton();
  PlayerShooting::Instance->SaveAmmoStats();
  returnButton::Instance->ImInWeaponSelect();
  Prefs::SetString("WasInWeaponSelect", "winwse");
  Hub().pause->Pause();
}

void HubPanels::Exit_WeaponsSelect_Panel() {
  const mapManager& hub = Hub();
  LeaveShowroom(*selectWeaponPanel);
  hub.hud->Enable_Map_UI();
  weaponsSelector::Instance->CamWeapons_Off();
  tutorialManager::Instance->FinishMultiplayerTutorialIfNotFinishedYet();
  hub.pause->Resume();
  // The panel can be opened from the ranking at a match's end, and then leads back to it, which holds the world still
  // again: zombies left to run behind it could kill the player and start the next match under it.
  if (hub.isMultiplayerGamplay && !MultiplayerController::Instance->isMultiplayerSessionInProgress) {
    hub.isMultiplayerCoOp ? hub.matchDialogs->Dialog_MultiplayerCoOpEndRanking()
                          : hub.matchDialogs->Dialog_MultiplayerEndRanking();
  }
}

// Leaves the pause and the HUD as they are, and so do the other ammunition panels and their exits.
void HubPanels::Open_Car_Ammo_Panel() {
  SwitchWithClick(*carAmmoPanel, true);
  carSelector::Instance->Check_Ammo_Popup_Icon();
}

void HubPanels::Open_RepairCar_Ammo_Panel() {
  SwitchWithClick(*repairCarAmmoPanel, true);
  carSelector::Instance->Check_Ammo_Popup_Icon();
}

void HubPanels::Open_Weapon_Ammo_Panel() {
  SwitchWithClick(*weaponAmmoPanel, true);
  weaponsSelector::Instance->Check_Weapon_Ammo_Popup_Icon();
}

void HubPanels::Exit_Car_Ammo_Panel() { SwitchWithClick(*carAmmoPanel, false); }
void HubPanels::Exit_RepairCar_Ammo_Panel() { SwitchWithClick(*repairCarAmmoPanel, false); }
void HubPanels::Exit_Weapon_Ammo_Panel() { SwitchWithClick(*weaponAmmoPanel, false); }

void HubPanels::OpenAchievementsPanel() {
  Hub().sounds->AudioMap_ButtonClick();
  AchievementManager::Instance->OpenPanel();
  // Paired with UnhideControls in CloseAchievementsPanel, not with RestoreControls as in the
  // showrooms.
  Hub().hud->HideControls();
  Hub().pause->Pause();
}

void HubPanels::CloseAchievementsPanel() {
  Hub().sounds->AudioMap_ButtonClick();
  AchievementManager::Instance->ClosePanel();
  Hub().hud->UnhideControls();
  Hub().pause->Resume();
}

void HubPanels::AbandonStoryPanels() {
  bool held = false;
  for (const Ref<Object>& panel : {barterPanel, mapPiecesPanel}) {
    held |= panel->activeSelf();
    panel->Hide();
  }
  // Both panels pause when they open, so a Resume is owed only if one was showing.
  if (held) Hub().pause->Resume();
}

void HubPanels::Open_Barter_Panel() {
  Hub().sounds->AudioMap_Popup();
  barterPanel->Show();
  Hub().hud->Disable_Joysticks();
  Hub().pause->Pause();
}

void HubPanels::Exit_Barter_Panel() {
  SwitchWithClick(*barterPanel, false);
  Hub().hud->Enable_Joysticks();
  Hub().pause->Resume();
}

void HubPanels::Open_Map_Pieces_Panel() {
  mapPiecesPanel->Show();
  Hub().analytics->_Firebase_map_panel_pieces();
  // Cleared at each opening, so several new pieces arriving together make one sound, and the next
  // opening can sound again.
  doOnceMapSound = false;
  // mapPieces must hold at least as many entries as there are saved pieces. With three saved and
  // the keys for 0 and 1 present, pieces 0 and 1 are shown in place, piece 2 flies in with the
  // sound and gets its key, and pieces from 3 on are not touched.
  for (int i = 0; i < ScoreManager::SavedMapPieces(); ++i) {
    Object& piece = mapPieces[i]->object();
    const std::string key = fmt::format("Map_number_{}", i);
    const bool isNew = !Prefs::Has(key);
    // Only a new piece flies in; the others already lie in place.
    piece.Get<Animator>()->SetEnabled(isNew);
    piece.SetLocalPose({piece.localPosition()});
    piece.Show();
    mapPieces[i]->SetAlpha(1);
    if (isNew) {
      Sound_Map_Piece_Reductor();
      Prefs::SetString(key, "");
    }
  }
  Hub().pause->Pause();
}

void HubPanels::Exit_Map_Pieces_Panel() {
  SwitchWithClick(*mapPiecesPanel, false);
  Hub().pause->Resume();
}

// Also registered as an operation, so calls from outside the loop are held to the same one sound
// per opening.
void HubPanels::Sound_Map_Piece_Reductor() {
  if (!std::exchange(doOnceMapSound, true)) Hub().sounds->AudioMap_Map_Piece();
}

void HubPanels::MapButton_Enabled() {
  Hub().hud->All_GUI_Disable();
  button_map_bckgr->Show();
  map_legend->Show();
  Hub().hud->Disable_Joysticks();
  // Read before the key is written below; otherwise the hint would never show.
  const bool firstTime = !Prefs::Has("Map_Tutorial_Target");
  map_target_tutorial->SetActive(firstTime);
  // Remembered for OnFrame, which compares against it. Without a MapPointer it counts as no target
  // set.
  targetSetWhenMapOpened = MapPointer::Instance && MapPointer::Instance->isTargetSet;
  if (firstTime) Prefs::SetString("Map_Tutorial_Target", "matuta");
  returnButton::Instance->ImInMap();
}

void HubPanels::OnFrame() {
  // Without the hint object the district names are skipped as well.
  if (!map_target_tutorial) return;
  // The hint goes as soon as the target differs from how it stood at opening, in either direction:
  // opened with none, it goes when one is set; opened with one, when that is cleared.
  if (map_target_tutorial->active() && MapPointer::Instance &&
      MapPointer::Instance->isTargetSet != targetSetWhenMapOpened) {
    map_target_tutorial->Hide();
  }
  KeepDistrictsClearOfMapWords();
}

// The districts' names ride on the city below, so wherever the map stands one may pass under the title, the errands,
// the key or the hint and show through or stick out from it: those go quiet while they are covered.
void HubPanels::KeepDistrictsClearOfMapWords() {
  if (!button_map_bckgr || !button_map_bckgr->active()) return;
  // Boxes are taken in screen space, so words and names under different parents can be compared.
  // With no words showing, no name counts as covered and hidden ones are switched back on.
  std::vector<Box2> covers;
  for (const Ref<Object>& words : mapWords) {
    if (words && words->active()) covers.push_back(Placement::Of(*words).OnScreen());
  }
  for (const Object* child : button_map_bckgr->children()) {
    if (!child->Get<WorldPin>()) continue;
    const Ref<Text> name = child->Get<Text>();
    if (!name) continue;
    const Box2 at = Placement::Of(*child).OnScreen();
    const bool covered = std::ranges::any_of(covers, [&](const Box2& cover) {
      // Boxes must overlap on both axes, and touching edges don't count: a name from x 100 to 200
      // beside a cover from 200 to 300 gives 200 < 200, which is false, so the name stays visible.
      return at.low.x < cover.high.x && cover.low.x < at.high.x && at.low.y < cover.high.y && cover.low.y < at.high.y;
    });
    // Acts only when the state is wrong, that is, visible and covered or hidden and clear. Only
    // the Text is switched, not its object, so the next frame still finds it and can bring it
    // back.
    if (name->enabled() == covered) name->SetEnabled(!covered);
  }
}

void HubPanels::MapButton_Disabled() {
  Hub().hud->All_GUI_Enable();
  button_map_bckgr->Hide();
  map_legend->Hide();
  // Its question is about a point on the map: a death or a match's end that shuts the map leaves nothing to answer.
  Hub().dialogs->Drop_CustomMapTarget();
  Hub().hud->RestoreControls();
  Hub().ads->ShowInterstitial_ExitMap();
  returnButton::Instance->ImInGamePlay();
}

}  // namespace rb
