/*
 * Turns wishes in world space, such as walk this way or aim there, into touches on the on-screen
 * sticks and buttons. Aim picks Swipe or Steer by the player's rotation setting, and both spend
 * the flag that Jump sets, so Jump has to come before the Aim of the same frame. Touches take
 * effect as frames run, so a gesture may need several calls.
 */
#include "drive/commands/thumbs.h"

#include "core/controls/control_settings.h"
#include "core/player/player_movement.h"
#include "platform/scene/scenes.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect.h"

namespace rb {
namespace {

// Where a shown control is.
std::optional<Vec2> PlaceOf(std::string_view name) {
  const Ref<Object> control = FindByName(name);
  return control ? std::optional(Placement::Of(*control).OnScreen().center()) : std::nullopt;
}

Object& Player() { return PlayerMovement::Instance->object(); }

}  // namespace

bool Thumbs::CanPlay() {
  const Ref<Joystick> stick = Joystick::Find(controls::kMoveStick);
  return stick && stick->running() && stick->FreePoint();
}

void Thumbs::Walk(Vec3 direction) {
  const Joystick& stick = *Joystick::Find(controls::kMoveStick);
  // A finger that is down on a stick that does not report a touch is lifted, so that a later call
  // can land it anew.
  if (direction == Vec3(0) || (walking_.down() && !stick.touched())) return walking_.Lift();
  // The first touch only takes hold of the stick; the push follows on the next call.
  if (!walking_.down()) return walking_.Touch(stick.FreePoint().value_or(stick.restCenter()));
  // The world direction is turned into the player's own axes, x to the stick's right and z up.
  // Normalizing it makes every walk a full push, however near the corner is.
  const Vec3 push = Normalized(glm::inverse(Player().rotation()) * Flat(direction));
  walking_.Touch(stick.center() + Vec2(push.x, push.z) * stick.radius());
}

void Thumbs::Aim(Vec3 direction, bool firing) {
  const float degrees = SignedAngle(Player().forward(), Flat(direction));
  // A jump press lasts from one Aim to the next.
  jumping_.Lift();
  if (PlayerMovement::Instance->dynamicRotationEnabled) {
    Swipe(degrees, firing);
  } else {
    Steer(degrees, firing);
  }
}

void Thumbs::Jump() { jumpWanted_ = true; }

// One finger does everything: where it lands decides whether it also fires or jumps.
void Thumbs::Swipe(float degrees, bool firing) {
  constexpr float kDamping = 0.8f;
  const Joystick& stick = *Joystick::Find(controls::kAimStick);
  if (aiming_.down()) {
    // The offset is in proportion to the error but stops at 0.4 of the radius, reached when the
    // error is half of fullTurn().
    const Vec2 next =
        stick.center() +
        Vec2(std::clamp(kDamping * degrees / PlayerMovement::Instance->fullTurn(), -0.4f, 0.4f) * stick.radius(), 0);
    // Where the finger landed decides what it does, so a change of firing, a wanted jump or a lost
    // touch needs a lift now and a new landing on a later call.
    const bool mustLandAgain =
        firing != aimingFromTrigger_ || jumpWanted_ || !stick.touched() || !stick.touchArea().Contains(next);
    return mustLandAgain ? aiming_.Lift() : aiming_.Touch(next);
  }
  if (stick.touched()) return;  // the game has yet to see the lift

  std::optional<Vec2> landing;
  // The wish is spent even when no jump control is shown; the finger then lands to aim or fire as
  // usual.
  if (std::exchange(jumpWanted_, false)) {
    landing = PlaceOf("jumpToggle");
    if (landing) return jumping_.Touch(*landing);
  }
  if (firing) landing = PlaceOf("shootToggle");
  aimingFromTrigger_ = firing;
  if (!landing) landing = stick.FreePoint();
  if (landing) aiming_.Touch(*landing);
}

// The stick turns at one rate, so the aim is only as fine as a step's turn.
void Thumbs::Steer(float degrees, bool firing) {
  const Joystick& stick = *Joystick::Find(controls::kAimStick);
  if (!aiming_.down()) {
    aiming_.Touch(stick.restCenter());
  } else {
    // Errors within 0.6 of fullTurn() leave the stick centred, otherwise it would swing back and
    // forth across the target. With fullTurn() at 5, an error of 3 rests and one of 4 pushes
    // fully.
    const bool off = std::abs(degrees) > PlayerMovement::Instance->fullTurn() * 0.6f;
    aiming_.Touch(stick.center() + Vec2(off ? glm::sign(degrees) * stick.radius() : 0, 0));
  }

  if (!firing) {
    trigger_.Lift();
  } else if (!trigger_.down()) {
    if (const std::optional<Vec2> button = PlaceOf("shootButton")) trigger_.Touch(*button);
  }
  if (std::exchange(jumpWanted_, false)) {
    if (const std::optional<Vec2> button = PlaceOf("jumpButton")) jumping_.Touch(*button);
  }
}

}  // namespace rb
