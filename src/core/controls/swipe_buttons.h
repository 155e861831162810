#pragma once

#include "platform/scene/component.h"

namespace rb {

class Joystick;
class Toggle;

// The fire and jump buttons of swipe aiming. They lie on the aiming area and ride along with the finger that pressed
// them, so that one thumb can aim and fire at once.
class SwipeButtons {
 public:
  static void Describe(Schema<SwipeButtons>& type);

  // Call once before the first step.
  void RememberPlaces();
  void Step(const Joystick& stick);

  // Seconds that the aiming area has been held, up to a limit; it runs down again afterwards.
  float burstTimer() const { return burstTimer_; }

 private:
  struct Button {
    Ref<Toggle> toggle;
    Vec3 home{0};
    bool pressed = false;

    bool shown() const;
    bool Covers(Vec2 pixel) const;
    // True when that changed anything.
    bool SetPressed(bool now);
    void Follow(Vec2 pixel) const;
  };

  void StepJump(bool pressedNow);

  Ref<Toggle> shootToggle;
  Ref<Toggle> jumpToggle;

  Button shoot;
  Button jump;
  bool prevTouchStatus = false;
  float jumpTimer = 0;  // seconds
  float burstTimer_ = 0;
};

}  // namespace rb
