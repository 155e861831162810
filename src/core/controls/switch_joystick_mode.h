#pragma once

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace rb {

class Image;

// The controls panel: how to aim, how to jump, and whether looking up and down is inverted.
class SwitchJoystickMode : public Component {
 public:
  static void Describe(Schema<SwitchJoystickMode>& type);

  void Swipe();
  void Joystick();
  void Jump2Tap();
  void JumpButton();
  // Named for the button that is pressed, which shows the present state: pressing "off" turns inversion on.
  void InvertAxissOff();
  void InvertAxissOn();

 private:
  void OnEnable() override { Refresh(); }
  void SetAiming(int mode);
  void SetJumping(int mode);
  void SetInverted(bool inverted);
  void Refresh();

  Sprite buttonActive;
  Sprite buttonInactive;
  Ref<Object> aimingGroup;
  Ref<Image> swipeChoice, joystickChoice;
  Ref<Image> tapChoice, buttonChoice;
  Ref<Object> invertGroup;
  Ref<Object> invertOnButton, invertOffButton;
};

}  // namespace rb
