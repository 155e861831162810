/*
 * Runs the panel that chooses aiming, jumping and axis inversion. Each button's operation goes
 * through SetAiming, SetJumping or SetInverted, which apply the choice, play the click and call
 * Refresh, and then reports the press to analytics. Refresh redraws the panel from the stored
 * settings and not from the button pressed, and it runs on enabling too, so the panel catches up
 * with changes made while it was closed.
 */
#include "core/controls/switch_joystick_mode.h"

#include "core/controls/control_settings.h"
#include "core/hub/hub_controls.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/prefs/pref_arrays.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "services/analytics/city_analytics.h"

namespace rb {

void SwitchJoystickMode::Describe(Schema<SwitchJoystickMode>& type) {
  type.Field("buttonActive", &SwitchJoystickMode::buttonActive)
      .Field("buttonInactive", &SwitchJoystickMode::buttonInactive)
      .Field("aimingGroup", &SwitchJoystickMode::aimingGroup)
      .Field("swipeChoice", &SwitchJoystickMode::swipeChoice)
      .Field("joystickChoice", &SwitchJoystickMode::joystickChoice)
      .Field("tapChoice", &SwitchJoystickMode::tapChoice)
      .Field("buttonChoice", &SwitchJoystickMode::buttonChoice)
      .Field("invertGroup", &SwitchJoystickMode::invertGroup)
      .Field("invertOnButton", &SwitchJoystickMode::invertOnButton)
      .Field("invertOffButton", &SwitchJoystickMode::invertOffButton)
      .Operation("Swipe", &SwitchJoystickMode::Swipe)
      .Operation("Joystick", &SwitchJoystickMode::Joystick)
      .Operation("Jump2Tap", &SwitchJoystickMode::Jump2Tap)
      .Operation("JumpButton", &SwitchJoystickMode::JumpButton)
      .Operation("InvertAxissOff", &SwitchJoystickMode::InvertAxissOff)
      .Operation("InvertAxissOn", &SwitchJoystickMode::InvertAxissOn);
}

void SwitchJoystickMode::Swipe() {
  SetAiming(HubControls::kSwipeAiming);
  mapManager::Instance->analytics->_Firebase_Controls_Swipe_Button_Settings();
}

void SwitchJoystickMode::Joystick() {
  SetAiming(HubControls::kJoystickAiming);
  mapManager::Instance->analytics->_Firebase_Controls_Joy_Button_Settings();
}

void SwitchJoystickMode::Jump2Tap() {
  SetJumping(controls::kJumpByTap);
  mapManager::Instance->analytics->_Firebase_Controls_Jump_2tap();
}

void SwitchJoystickMode::JumpButton() {
  SetJumping(controls::kJumpByButton);
  mapManager::Instance->analytics->_Firebase_Controls_Jump_button();
}

void SwitchJoystickMode::InvertAxissOff() {
  SetInverted(true);
  mapManager::Instance->analytics->_Firebase_Controls_InvertAxissOff();
}

void SwitchJoystickMode::InvertAxissOn() {
  SetInverted(false);
  mapManager::Instance->analytics->_Firebase_Controls_InvertAxissOn();
}

// The mode has to be set first, as ConfigureShootUI, Reposition and Refresh are not told which one
// was chosen.
void SwitchJoystickMode::SetAiming(int mode) {
  mapManager::Instance->controls->SetJoystickMode(mode);
  mapManager::Instance->controls->ConfigureShootUI();
  // The `rb::` is needed: inside this class, plain Joystick names the member function.
  rb::Joystick::Find(controls::kAimStick)->Reposition();
  mapManager::Instance->sounds->AudioMap_ButtonClick();
  Refresh();
}

void SwitchJoystickMode::SetJumping(int mode) {
  // Stored before Refresh, which reads this key again to mark the choice.
  Prefs::SetInt(controls::kJumpModeKey, mode);
  mapManager::Instance->sounds->AudioMap_ButtonClick();
  Refresh();
}

void SwitchJoystickMode::SetInverted(bool inverted) {
  mapManager::Instance->controls->InvertAxis(inverted);
  mapManager::Instance->sounds->AudioMap_ButtonClick();
  Refresh();
}

// Makes the panel, and the HUD's jump control, show what is saved.
void SwitchJoystickMode::Refresh() {
  // Both sprites come from the panel's fields, so each pair of choices looks alike.
  const auto mark = [this](Image& choice, bool chosen) { choice.SetSprite(chosen ? buttonActive : buttonInactive); };
  HubControls& layout = *mapManager::Instance->controls;
  // Any mode other than swipe aiming is marked as joystick.
  const bool swiping = layout.GetJoystickMode() == HubControls::kSwipeAiming;
  // The aiming choice is offered only when both flags are set; with one of them off, the group is
  // hidden.
  aimingGroup->SetActive(PrefArrays::GetBool("JoystickSettingActive") && PrefArrays::GetBool("SwipeSettingActive"));
  mark(*swipeChoice, swiping);
  mark(*joystickChoice, !swiping);

  const bool inverted = PrefArrays::GetBool("JoystickInvertAxis");
  // Inversion can be changed here only while swipe aiming is chosen.
  invertGroup->SetActive(swiping);
  // One of the two buttons is visible at a time: with inversion saved as true, the "on" button
  // shows, and pressing it turns inversion off.
  invertOnButton->SetActive(inverted);
  invertOffButton->SetActive(!inverted);

  const int jumpMode = Prefs::GetInt(controls::kJumpModeKey);
  layout.ConfigureJumpUI();
  // A saved 0 marks tap and a saved 1 marks button; any other number marks neither.
  mark(*tapChoice, jumpMode == controls::kJumpByTap);
  mark(*buttonChoice, jumpMode == controls::kJumpByButton);
}

}  // namespace rb
