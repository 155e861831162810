/*
 * Decides which on-screen controls and readouts are up. The choice hangs on whether the player is
 * on foot, at the wheel or on the train, which is read afresh from carSelector and enterSubway, so
 * callers can hide or restore the controls without knowing which apply. Showing the map button
 * goes through one rule, in ShowMapButton. The tutorial first hides most buttons and then hands
 * them out by separate calls. For a match, LayOutForMatch and MakeRoomForScores move parts to
 * fixed places, after which the recorder's buttons shift with each change between foot and wheel.
 */
#include "core/hub/hub_hud.h"

#include "core/hub/hub_controls.h"
#include "core/hub/hub_panels.h"
#include "core/hub/map_manager.h"
#include "core/weapons/player_shooting.h"
#include "garage/cars/car_selector.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/quality.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect.h"
#include "world/interiors/enter_building.h"
#include "world/metro/enter_subway.h"
#include "world/rides/rides.h"
#include "world/tutorial/tutorial_manager.h"

namespace rb {
namespace {

// Anything farther from the camera than this is not drawn indoors.
constexpr float kIndoorFarPlane = 500;
// Geometry closer than this is cut away, so a small value keeps near walls whole in tight rooms.
constexpr float kIndoorNearPlane = 0.05f;
// An alpha: the button stays on the screen, only fainter.
constexpr float kDimmedNitro = 0.3f;

// Anchored positions in a match.
constexpr float kMatchCameraButtonX = -681.3f;
constexpr float kMatchCoinsX = 200;
constexpr float kMatchCoinPopupX = -116.1f;
constexpr float kMatchRecorderY = -344;           // the clip's buttons, under the scoreboard
constexpr float kMatchRecorderAtTheWheelX = 240;  // and past the radio's right edge
// The saved clip's card, from the middle: right of the board and of the stick's share of the screen, at 4:3 too, and
// under the camera button.
constexpr Vec2 kMatchClipCardAt = {25, -52};
constexpr float kMatchTrainReadoutsX = 340;  // past the right edge of the clock, or of the wider wave

// A button that stops calling for attention goes back to its own size.
void SetAttention(Animator* animator, bool on) {
  // The animators are optional, so null is let through. Without the reset of the scale, a button
  // stopped in the middle of its animation would keep the size it had at that moment.
  if (!animator) return;
  animator->SetEnabled(on);
  if (!on) animator->object().SetLocalScale(Vec3(1));
}

}  // namespace

// Optional marks what a scene may lack, and each of those members is tested before use further
// down. A field moved to Optional needs such a test as well.
void HubHud::Describe(Schema<HubHud>& type) {
  type.Field("gameGUI", &HubHud::gameGUI)
      .Field("Player_Joys", &HubHud::Player_Joys)
      .Field("Player_Buttons", &HubHud::Player_Buttons)
      .Field("ButtonsSteering", &HubHud::ButtonsSteering)
      .Field("trainGUI", &HubHud::trainGUI)
      .Field("AmmoLabels", &HubHud::AmmoLabels)
      .Field("MapLabels", &HubHud::MapLabels)
      .Field("button_map", &HubHud::button_map)
      .Field("button_carselect", &HubHud::button_carselect)
      .Field("button_weaponselect", &HubHud::button_weaponselect)
      .Field("achievements_button", &HubHud::achievements_button)
      .Field("disableArrow_button", &HubHud::disableArrow_button)
      .Field("shootButton", &HubHud::shootButton)
      .Field("jumpButton", &HubHud::jumpButton)
      .Field("shootToggle", &HubHud::shootToggle)
      .Field("jumpToggle", &HubHud::jumpToggle)
      .Field("button_wheelie_text", &HubHud::button_wheelie_text)
      .Field("loadingScreenMap", &HubHud::loadingScreenMap)
      .Field("button_torch", &HubHud::button_torch)
      .Field("button_torchUI", &HubHud::button_torchUI)
      .Field("button_camera_gameui", &HubHud::button_camera_gameui)
      .Field("button_metro_camera_gameui", &HubHud::button_metro_camera_gameui)
      .Field("trainReadouts", &HubHud::trainReadouts)
      .Field("score_label", &HubHud::score_label)
      .Field("score_update_label", &HubHud::score_update_label)
      .Optional("recorderControls", &HubHud::recorderControls)
      .Optional("recorderCard", &HubHud::recorderCard)
      .Field("ico_radioactive", &HubHud::ico_radioactive)
      .Field("sound_zones", &HubHud::sound_zones)
      .Field("mapUI_scientist", &HubHud::mapUI_scientist)
      .Field("mapUI_fuelstations", &HubHud::mapUI_fuelstations)
      .Optional("anim_carselect", &HubHud::anim_carselect)
      .Optional("anim_weaponsselect", &HubHud::anim_weaponsselect)
      .Optional("anim_radio_change", &HubHud::anim_radio_change)
      .Optional("anim_map_found", &HubHud::anim_map_found);
  // Some methods have no name here, such as HideControls, UnhideControls, LayOutForMatch and
  // MakeRoomForScores, and are reached by direct calls from code.
  type.Operation("PlayerUI_Enable", &HubHud::PlayerUI_Enable)
      .Operation("PlayerUI_Disable", &HubHud::PlayerUI_Disable)
      .Operation("Enable_Joysticks", &HubHud::Enable_Joysticks)
      .Operation("Disable_Joysticks", &HubHud::Disable_Joysticks)
      .Operation("Train_GUI_Enable", &HubHud::Train_GUI_Enable)
      .Operation("Train_GUI_Disable", &HubHud::Train_GUI_Disable)
      .Operation("All_GUI_Enable", &HubHud::All_GUI_Enable)
      .Operation("All_GUI_Disable", &HubHud::All_GUI_Disable)
      .Operation("RestoreControls", &HubHud::RestoreControls)
      .Operation("Shoot_OnPointerDown", &HubHud::Shoot_OnPointerDown)
      .Operation("Shoot_OnPointerUp", &HubHud::Shoot_OnPointerUp)
      .Operation("ShootCar_OnPointerDown", &HubHud::ShootCar_OnPointerDown)
      .Operation("ShootCar_OnPointerUp", &HubHud::ShootCar_OnPointerUp)
      .Operation("Enable_Map_UI", &HubHud::Enable_Map_UI)
      .Operation("Enablebutton_DefaultArea", &HubHud::Enablebutton_DefaultArea)
      .Operation("DisableButton_InteriorArea", &HubHud::DisableButton_InteriorArea)
      .Operation("Enable_Achievements_UI", &HubHud::Enable_Achievements_UI)
      .Operation("UI_Map_Scientist_Revealed", &HubHud::UI_Map_Scientist_Revealed)
      .Operation("Torch_Button_UI", &HubHud::Torch_Button_UI)
      .Operation("Torch_Button", &HubHud::Torch_Button)
      .Operation("Enable_Radioactive_UI", &HubHud::Enable_Radioactive_UI)
      .Operation("Disable_Radioactive_UI", &HubHud::Disable_Radioactive_UI)
      .Operation("NOS_Checker", &HubHud::NOS_Checker)
      .Operation("WheelieEnabledMap", &HubHud::WheelieEnabledMap)
      .Operation("WheelieDisabledMap", &HubHud::WheelieDisabledMap)
      .Operation("Animator_Carselect_Enable", &HubHud::Animator_Carselect_Enable)
      .Operation("Animator_Carselect_Disable", &HubHud::Animator_Carselect_Disable)
      .Operation("Animator_Weaponselect_Enable", &HubHud::Animator_Weaponselect_Enable)
      .Operation("Animator_Weaponselect_Disable", &HubHud::Animator_Weaponselect_Disable)
      .Operation("Animator_Radio_Change", &HubHud::Animator_Radio_Change)
      .Operation("Animator_Map_Found", &HubHud::Animator_Map_Found)
      .Operation("InvokeCamerChangeEvent", &HubHud::InvokeCamerChangeEvent)
      .Operation("LoadScreen_Interior_Enable", &HubHud::LoadScreen_Interior_Enable)
      .Operation("LoadScreen_Interior_Disable", &HubHud::LoadScreen_Interior_Disable)
      .Operation("SoundZones_On", &HubHud::SoundZones_On)
      .Operation("SoundZones_Off", &HubHud::SoundZones_Off)
      .Operation("Set_FarClip_Inside", &HubHud::Set_FarClip_Inside)
      .Operation("Set_FarClip_Outside", &HubHud::Set_FarClip_Outside)
      .Operation("PlayerUI_Disable_OnIntro", &HubHud::PlayerUI_Disable_OnIntro)
      .Operation("Intro_UI_Off", &HubHud::Intro_UI_Off)
      .Operation("AfterIntro_UI_On", &HubHud::AfterIntro_UI_On)
      .Operation("Tutorial_Start_UI", &HubHud::Tutorial_Start_UI)
      .Operation("Tutorial_Enable_Shoot_UI", &HubHud::Tutorial_Enable_Shoot_UI)
      .Operation("Tutorial_Enable_WeaponSelect_UI", &HubHud::Tutorial_Enable_WeaponSelect_UI)
      .Operation("Tutorial_Enable_MapLabel_UI", &HubHud::Tutorial_Enable_MapLabel_UI)
      .Operation("Tutorial_Enable_CarSelectUI", &HubHud::Tutorial_Enable_CarSelectUI)
      .Operation("TestAnizo", &HubHud::TestAnizo)
      .Operation("TestAnizoOn", &HubHud::TestAnizoOn);
}

void HubHud::PlayerUI_Enable() {
  Player_Buttons->Show();
  ButtonsSteering->Hide();
  // Skips the test that Enable_Joysticks makes, because this is the layout for walking. Call it
  // only for a player on foot, or the sticks would lie over other controls.
  SetJoysticks(true);
  PlaceRecorderControls(true);
}

void HubHud::PlayerUI_Disable() {
  Player_Buttons->Hide();
  // On the train or on a ride there is nothing to steer, so the buttons are not brought up.
  if (!enterSubway::isInSubway && !CarOnARide()) ButtonsSteering->Show();
  Disable_Joysticks();
  PlaceRecorderControls(false);
}

void HubHud::SetJoysticks(bool enabled) {
  // The sticks are looked up by name on each call, so these strings have to match the names they
  // carry. The two are switched together.
  for (const char* stick : {"Movement", "Shoot"}) Joystick::Find(stick)->SetEnabled(enabled);
}

// After a dialog or a revival: in a car, on the train or on a ride the walking sticks would lie over their controls.
void HubHud::Enable_Joysticks() {
  // Both tests are needed, since the character can be active on the train too. When they fail, the
  // sticks are left as they are and not switched off.
  if (carSelector::Instance->isCharacterActive && !enterSubway::isInSubway) SetJoysticks(true);
}
void HubHud::Disable_Joysticks() { SetJoysticks(false); }

void HubHud::SetTrainControls(bool shown) {
  trainGUI->SetActive(shown);
  // With the pipe or the water gun in hand the labels are left alone; otherwise leaving the train
  // would bring them up for these two.
  if (!PlayerShooting::isPipe && !PlayerShooting::isWatergun) AmmoLabels->SetActive(!shown);
  button_camera_gameui->object().SetActive(!shown);
}

void HubHud::Train_GUI_Enable() { SetTrainControls(true); }

void HubHud::Train_GUI_Disable() {
  SetTrainControls(false);
  // Fired only on the way out, after the controls have changed.
  InvokeCamerChangeEvent();
}

void HubHud::All_GUI_Enable() { gameGUI->Show(); }
void HubHud::All_GUI_Disable() { gameGUI->Hide(); }

void HubHud::HideWithMapButton() {
  // All_GUI_Disable leaves the map button alone, while this takes both. ShowWithMapButton is the
  // counterpart, but the button may stay hidden if the rule in ShowMapButton says so.
  gameGUI->Hide();
  button_map->Hide();
}

void HubHud::ShowWithMapButton() {
  gameGUI->Show();
  ShowMapButton();
}

// Indoors the map would show the room alone, out at sea, and could set a target there.
// The tutorial brings the map in at its end: a pause or a panel closed on the way would show it early.
void HubHud::ShowMapButton() {
  // A missing tutorialManager counts as no tutorial running.
  const bool inTutorial = tutorialManager::Instance && tutorialManager::Instance->cityTutorialRunning;
  // Works both ways: a call made when the rule fails hides a button that was up. If a pause is
  // closed indoors, for example, isInsideBuilding makes the whole test false and the button stays
  // away.
  button_map->SetActive(!Hub().isMultiplayerCoOp && !enterBuilding::isInsideBuilding && !inTutorial);
}

void HubHud::SetControlsShown(bool shown) {
  // The subway is tested first, because the character can be active there too; asking about
  // walking first would give a passenger the sticks instead of the train's controls.
  if (enterSubway::isInSubway) {
    // Hiding on the train does all that Train_GUI_Disable does, so the camera button comes back
    // and cameraChangeEvent fires.
    shown ? Train_GUI_Enable() : Train_GUI_Disable();
  } else if (carSelector::Instance->isCharacterActive) {
    SetJoysticks(shown);
  } else {
    // On a ride the steering stays hidden even when the controls are asked back.
    ButtonsSteering->SetActive(shown && !CarOnARide());
  }
}

// On foot only the sticks go; Player_Buttons is left as it is.
void HubHud::HideControls() { SetControlsShown(false); }
void HubHud::UnhideControls() { SetControlsShown(true); }

// Does more than UnhideControls: on foot and at the wheel it sets the whole layout again, with
// Player_Buttons, steering, sticks and the recorder's place. It therefore also fits when the
// player has changed between car and foot in the meantime.
void HubHud::RestoreControls() {
  if (enterSubway::isInSubway) {
    Train_GUI_Enable();
  } else if (carSelector::Instance->isCharacterActive) {
    PlayerUI_Enable();
  } else {
    PlayerUI_Disable();
  }
}

// These handlers only keep a flag set for as long as the button is held; firing is up to the code
// that reads it. Walking and driving have a flag each.
void HubHud::Shoot_OnPointerDown() { mapManager::isShootingEnabled = true; }
void HubHud::Shoot_OnPointerUp() { mapManager::isShootingEnabled = false; }
void HubHud::ShootCar_OnPointerDown() { mapManager::isShootingCarEnabled = true; }
void HubHud::ShootCar_OnPointerUp() { mapManager::isShootingCarEnabled = false; }

void HubHud::Enable_Map_UI() {
  // Comes before the early return, so the button is brought up to date even when the lesson is
  // long over.
  ShowMapButton();
  if (tutorialMapStarted || Prefs::Has("Tutorial_Passed") || Prefs::Has("Tutorial_Skipped")) return;
  // Set before the call, so that coming back here during the lesson does not start it again. The
  // stored keys above cover later sessions, this flag the time until one of them is written.
  tutorialMapStarted = true;
  tutorialManager::Instance->Tutorial_Map();
}

void HubHud::Enablebutton_DefaultArea() {
  // The car button is held back in every match, while the map button is ruled out by
  // isMultiplayerCoOp only.
  if (!Hub().isMultiplayerGamplay) button_carselect->Show();
  ShowMapButton();
}

void HubHud::DisableButton_InteriorArea() {
  button_carselect->Hide();
  button_map->Hide();
}

void HubHud::Enable_Achievements_UI() {
  // Can only show the button; when the test fails it is left as it was.
  if (Prefs::Has("Tutorial_Passed") && !Hub().isMultiplayerGamplay) achievements_button->Show();
}

void HubHud::UI_Map_Scientist_Revealed() { mapUI_scientist->Show(); }

void HubHud::HideFuelStations() {
  for (const Ref<Object>& marker : mapUI_fuelstations) marker->Hide();
}

// In a match the torch need not have been found. Unlike the achievements button, this one is also
// hidden when the test fails.
void HubHud::Torch_Button_UI() { button_torchUI->SetActive(Prefs::Has("Torch_Found") || Hub().isMultiplayerGamplay); }
// Flips the present state, so two calls cancel each other out.
void HubHud::Torch_Button() { button_torch->SetActive(!button_torch->activeSelf()); }
void HubHud::Enable_Radioactive_UI() { ico_radioactive->Show(); }
void HubHud::Disable_Radioactive_UI() { ico_radioactive->Hide(); }

void HubHud::NOS_Checker() {
  // The tank, the troop car and the army truck.
  const int car = Prefs::GetInt("selectedCar");
  // Takes the button away altogether, where WheelieDisabledMap merely dims it. With selectedCar 10
  // the second comparison fails and the button is hidden; with 7 all three hold and it is shown.
  // The numbers are written out here, so renumbering the cars means changing this line.
  button_wheelie_text->object().SetActive(car != 6 && car != 10 && car != 12);
}

void HubHud::WheelieEnabledMap() { button_wheelie_text->SetAlpha(1); }
void HubHud::WheelieDisabledMap() { button_wheelie_text->SetAlpha(kDimmedNitro); }

void HubHud::Animator_Carselect_Enable() { SetAttention(anim_carselect, true); }
void HubHud::Animator_Carselect_Disable() { SetAttention(anim_carselect, false); }
void HubHud::Animator_Weaponselect_Enable() { SetAttention(anim_weaponsselect, true); }
void HubHud::Animator_Weaponselect_Disable() { SetAttention(anim_weaponsselect, false); }

void HubHud::Animator_Radio_Change() {
  // A station change that comes while the band is still animating is passed over, so quick changes
  // do not set the trigger again and again.
  if (anim_radio_change && !anim_radio_change->IsInState("radio_band_change")) {
    anim_radio_change->SetTrigger("change_station");
  }
}

void HubHud::Animator_Map_Found() {
  if (anim_map_found) anim_map_found->SetTrigger("animate_map");
}

void HubHud::InvokeCamerChangeEvent() { mapManager::cameraChangeEvent.Fire(); }

void HubHud::LoadScreen_Interior_Enable() { loadingScreenMap->Show(); }
void HubHud::LoadScreen_Interior_Disable() { loadingScreenMap->Hide(); }
void HubHud::SoundZones_On() {
  // Rain drowns the street's birds and crickets, coming back outdoors as at the start.
  if (!Prefs::Has("Weather_Rain")) sound_zones->Show();
}
void HubHud::SoundZones_Off() { sound_zones->Hide(); }

void HubHud::Set_FarClip_Inside() {
  Hub().cameraMap->farClip = kIndoorFarPlane;
  Hub().cameraMap->nearClip = kIndoorNearPlane;
}

// The outdoor distance belongs to the hub, so it is read from there at each call.
void HubHud::Set_FarClip_Outside() { Hub().cameraMap->farClip = Hub().defaultCameraFarPlane; }

void HubHud::PlayerUI_Disable_OnIntro() {
  Player_Buttons->Hide();
  ButtonsSteering->Hide();
}

void HubHud::Intro_UI_Off() {
  HideWithMapButton();
  Hub().panels->AbandonShowrooms();
}

void HubHud::AfterIntro_UI_On() {
  ShowWithMapButton();
  Player_Joys->Show();
  // The player starts out walking after the intro, so the steering has to be off.
  ButtonsSteering->Hide();
}

void HubHud::Tutorial_Start_UI() {
  Player_Buttons->Show();
  // Tutorial_Enable_Shoot_UI and the methods after it bring back their own parts, one lesson at a
  // time. The map button has to wait for ShowMapButton, which keeps it hidden while the city
  // tutorial runs. A new button that beginners should not see yet belongs in this list.
  for (const Ref<Object>& part : {button_torchUI, button_weaponselect, jumpButton, jumpToggle, shootButton, shootToggle,
                                  button_carselect, button_map, AmmoLabels, MapLabels}) {
    part->Hide();
  }
}

void HubHud::Tutorial_Enable_Shoot_UI() {
  Hub().controls->ConfigureShootUI();
  // Choosing a weapon has its own step, so the button is hidden here whatever ConfigureShootUI did
  // with it.
  button_weaponselect->Hide();
  AmmoLabels->Show();
  // Runs after the labels are shown, so that the checker has the last word on them.
  PlayerShooting::Instance->AmmoLabelChecker();
}

void HubHud::Tutorial_Enable_WeaponSelect_UI() { button_weaponselect->Show(); }
void HubHud::Tutorial_Enable_MapLabel_UI() { MapLabels->Show(); }
void HubHud::Tutorial_Enable_CarSelectUI() { button_carselect->Show(); }

void HubHud::TestAnizo() { Quality::SetLevel(Quality::kLowest); }
void HubHud::TestAnizoOn() { Quality::SetLevel(Quality::kLow); }

// Every place is set outright and not added to the old one, so a second call gives the same
// layout. Nothing here puts the former places back.
void HubHud::LayOutForMatch() {
  button_camera_gameui->SetX(kMatchCameraButtonX);
  // The train's button stands under the clock. Past 16:9 the right corner moves away faster than the middle, where the
  // train's readouts stand, so it keeps to the middle: the same place up to 16:9, and clear of them wider.
  button_metro_camera_gameui->anchor = Anchor::kTop;
  // Turns an offset from the right edge into one from the middle: half the least screen's width
  // plus the negative offset, less half the button's width to get from its right edge to its
  // centre. With a least screen 1920 wide and a button of 100, for instance, that would be 960 -
  // 681.3 - 50 = 228.7.
  button_metro_camera_gameui->SetX(Canvas::kLeastScreen.x / 2 + kMatchCameraButtonX -
                                   button_metro_camera_gameui->size.x / 2);
  score_label->SetX(kMatchCoinsX);
  score_update_label->SetX(kMatchCoinPopupX);
  // The train's readouts and station screens share the top's middle with the clock.
  for (const Ref<Rect>& readout : trainReadouts) readout->SetX(kMatchTrainReadoutsX);
}

void HubHud::MakeRoomForScores() {
  // Has to be set before PlaceRecorderControls runs, which reads it to choose the place.
  scoresShown = true;
  // Beside the torch the card would lie over the whole board.
  if (recorderCard) {
    // The anchor changes together with the position, as kMatchClipCardAt is counted from the
    // middle.
    recorderCard->anchor = Anchor::kCenter;
    recorderCard->SetAnchoredPosition(kMatchClipCardAt);
  }
  // Without a carSelector the player counts as not walking, and the buttons go to the place for
  // the wheel until PlayerUI_Enable or PlayerUI_Disable places them again.
  PlaceRecorderControls(carSelector::Instance && carSelector::Instance->isCharacterActive);
}

// Beside the torch the clip's buttons would cover the scoreboard's last rows, so they go under it; at the wheel the
// radio holds the left edge there, and they move right of it, their captions clear of it and of the steering.
void HubHud::PlaceRecorderControls(bool onFoot) {
  if (!recorderControls) return;
  // The scene's own place, remembered on the first call, before anything here has moved the
  // controls. Read any later, it could be a place set by this method, and the x for walking would
  // be lost.
  if (!recorderControlsAt) recorderControlsAt = recorderControls->anchoredPosition();
  Vec2 at = *recorderControlsAt;
  // Until the scores are up the controls keep the scene's place, walking or driving. After that y
  // is -344 for both and only x differs: the remembered one on foot, 240 at the wheel. Each call
  // starts from the remembered place, so repeated changes do not add up.
  if (scoresShown) at = {onFoot ? at.x : kMatchRecorderAtTheWheelX, kMatchRecorderY};
  recorderControls->SetAnchoredPosition(at);
}

}  // namespace rb
