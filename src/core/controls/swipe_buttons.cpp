/*
 * Turns the touch on the aiming joystick into presses of the fire and jump buttons. RememberPlaces
 * must run first, since it binds the two toggles that Step uses and notes where they return to.
 * Each Step then decides which button is held, reports changes to the HUD or the player, and moves
 * the held button under the finger.
 */
#include "core/controls/swipe_buttons.h"

#include "core/hub/hub_hud.h"
#include "core/hub/map_manager.h"
#include "core/player/player_movement.h"
#include "platform/scene/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect.h"

namespace rb {
namespace {

constexpr float kLongestBurst = 4;   // seconds
constexpr float kBurstCooling = 2;   // seconds lost each second
constexpr float kJumpRepeat = 0.5f;  // seconds

}  // namespace

void SwipeButtons::Describe(Schema<SwipeButtons>& type) {
  type.Field("shootToggle", &SwipeButtons::shootToggle).Field("jumpToggle", &SwipeButtons::jumpToggle);
}

void SwipeButtons::RememberPlaces() {
  shoot = {shootToggle, shootToggle->object().localPosition()};
  jump = {jumpToggle, jumpToggle->object().localPosition()};
}

void SwipeButtons::Step(const Joystick& stick) {
  // A button that is hidden while pressed still has to be let go.
  if (!shoot.shown() && !jump.shown() && !shoot.pressed && !jump.pressed) return;

  const bool touched = stick.touched();
  bool isShootButtonPressedNow = touched && shoot.pressed;
  bool isJumpButtonPressedNow = touched && jump.pressed;
  // A button is chosen only in the frame the touch begins, with fire winning where both lie under
  // the finger. Later frames keep that choice, even if the finger slides away.
  if (touched && !prevTouchStatus) {
    isShootButtonPressedNow = shoot.Covers(stick.center());
    isJumpButtonPressedNow = !isShootButtonPressedNow && jump.Covers(stick.center());
  }
  prevTouchStatus = touched;
  // Three seconds of holding take 1.5 seconds to run down.
  burstTimer_ = std::clamp(burstTimer_ + Time::delta() * (touched ? 1 : -kBurstCooling), 0.f, kLongestBurst);

  if (shoot.SetPressed(isShootButtonPressedNow)) {
    HubHud& hud = *mapManager::Instance->hud;
    shoot.pressed ? hud.Shoot_OnPointerDown() : hud.Shoot_OnPointerUp();
  }
  StepJump(isJumpButtonPressedNow);
  shoot.Follow(stick.touchPosition());
  jump.Follow(stick.touchPosition());
}

void SwipeButtons::StepJump(bool pressedNow) {
  const bool changed = jump.SetPressed(pressedNow);
  if (!jump.pressed) return;
  // A new press jumps at once, whatever the timer holds; holding on jumps again after half a
  // second.
  if (changed || jumpTimer > kJumpRepeat) {
    PlayerMovement::Instance->Jump();
    jumpTimer = 0;
  }
  jumpTimer += Time::delta();
}

bool SwipeButtons::Button::shown() const { return toggle->object().active(); }

bool SwipeButtons::Button::Covers(Vec2 pixel) const { return shown() && toggle->Get<Rect>()->Contains(pixel); }

bool SwipeButtons::Button::SetPressed(bool now) {
  // Swapping the colours twice would undo the change, so an unchanged state must stop here.
  if (now == pressed) return false;
  pressed = now;
  toggle->SetOn(pressed);
  std::swap(toggle->normalColor, toggle->pressedColor);
  if (!pressed) toggle->object().SetLocalPosition(home);
  return true;
}

void SwipeButtons::Button::Follow(Vec2 pixel) const {
  if (pressed) toggle->Get<Rect>()->SetScreenPosition(pixel);
}

}  // namespace rb
