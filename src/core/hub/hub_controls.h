#pragma once

#include "core/hub/hub_duty.h"

namespace rb {

// Applies the saved control layout: joystick or swipe aiming, the jump control and the inverted look.
class HubControls : public HubDuty {
 public:
  static void Describe(Schema<HubControls>& type);

  static constexpr int kJoystickAiming = 0;
  static constexpr int kSwipeAiming = 1;

  // The aiming that the city will use: the saved one, or for a save without one the default of this player.
  static int SavedAimingMode();

  void ConfigureShootJoystick();
  void ConfigureJumpUI();
  void ConfigureShootUI();
  void SetJoystickMode(int mode);
  int GetJoystickMode() const;
  void InvertAxis(bool invert);

  void Open_Steering_Panel();
  void Exit_Steering_Panel();
  void Drop_Steering_Panel();  // without a word, as the menu it opened from shuts

 private:
  Ref<Object> steeringPanel;
  std::vector<Ref<Object>> menuBelow;  // what of the menu it opens from would show round it
};

}  // namespace rb
