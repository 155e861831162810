#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/hub/hub_duty.h"

namespace rb {

class Animator;
class Image;
class Rect;

// Shows and hides the parts of the city HUD as the player walks, drives, rides the metro or goes indoors.
class HubHud : public HubDuty {
 public:
  static void Describe(Schema<HubHud>& type);

  void PlayerUI_Enable();
  void PlayerUI_Disable();
  void Enable_Joysticks();
  void Disable_Joysticks();
  void Train_GUI_Enable();
  void Train_GUI_Disable();
  void All_GUI_Enable();
  void All_GUI_Disable();
  // The map button stands outside the rest of the HUD, since it also closes the map.
  void HideWithMapButton();
  void ShowWithMapButton();

  // Takes away, or gives back, whichever controls fit how the player is moving: metro, on foot or driving.
  void HideControls();
  void RestoreControls();
  // Shows again exactly what HideControls hid.
  void UnhideControls();

  void Shoot_OnPointerDown();
  void Shoot_OnPointerUp();
  void ShootCar_OnPointerDown();
  void ShootCar_OnPointerUp();

  void Enable_Map_UI();
  void Enablebutton_DefaultArea();
  void DisableButton_InteriorArea();
  void Enable_Achievements_UI();
  void UI_Map_Scientist_Revealed();
  void HideFuelStations();
  void Torch_Button_UI();
  void Torch_Button();
  void Enable_Radioactive_UI();
  void Disable_Radioactive_UI();

  // The nitro button.
  void NOS_Checker();
  void WheelieEnabledMap();
  void WheelieDisabledMap();

  void Animator_Carselect_Enable();
  void Animator_Carselect_Disable();
  void Animator_Weaponselect_Enable();
  void Animator_Weaponselect_Disable();
  void Animator_Radio_Change();
  void Animator_Map_Found();
  void InvokeCamerChangeEvent();

  // Going in and out of buildings.
  void LoadScreen_Interior_Enable();
  void LoadScreen_Interior_Disable();
  void SoundZones_On();
  void SoundZones_Off();
  void Set_FarClip_Inside();
  void Set_FarClip_Outside();

  // The intro and the tutorials hand out the controls one at a time.
  void PlayerUI_Disable_OnIntro();
  void Intro_UI_Off();
  void AfterIntro_UI_On();
  void Tutorial_Start_UI();
  void Tutorial_Enable_Shoot_UI();
  void Tutorial_Enable_WeaponSelect_UI();
  void Tutorial_Enable_MapLabel_UI();
  void Tutorial_Enable_CarSelectUI();

  // Developers' buttons for the two lowest quality levels.
  void TestAnizo();
  void TestAnizoOn();

  // Makes room for the match's clock and scoreboard.
  void LayOutForMatch();
  // Once the scoreboard is up; till then the match tutorial's hints have the room below it.
  void MakeRoomForScores();

  Ref<Object> gameGUI;
  Ref<Object> Player_Joys, Player_Buttons, ButtonsSteering, trainGUI;
  Ref<Object> AmmoLabels, MapLabels;
  Ref<Object> button_map, button_carselect, button_weaponselect, achievements_button, disableArrow_button;
  Ref<Object> shootButton, jumpButton;  // for joystick aiming
  Ref<Object> shootToggle, jumpToggle;  // for swipe aiming
  Ref<Image> button_wheelie_text;       // the nitro button
  Ref<Object> loadingScreenMap;

 private:
  void SetJoysticks(bool enabled);
  void SetTrainControls(bool shown);
  void SetControlsShown(bool shown);
  void ShowMapButton();
  void PlaceRecorderControls(bool onFoot);

  Ref<Object> button_torch;  // the light itself
  Ref<Object> button_torchUI;
  Ref<Rect> button_camera_gameui, button_metro_camera_gameui, score_label, score_update_label;
  std::vector<Ref<Rect>> trainReadouts;    // the metro's readouts and station screens
  Ref<Rect> recorderControls;              // the clip recorder's buttons, where a scene has them
  std::optional<Vec2> recorderControlsAt;  // their own place
  Ref<Rect> recorderCard;                  // the saved clip's card
  bool scoresShown = false;
  Ref<Object> ico_radioactive;
  Ref<Object> sound_zones;
  Ref<Object> mapUI_scientist;
  std::array<Ref<Object>, 3> mapUI_fuelstations;
  Ref<Animator> anim_carselect, anim_weaponsselect, anim_radio_change, anim_map_found;
  bool tutorialMapStarted = false;
};

}  // namespace rb
