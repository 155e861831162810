#include "core/player/player_movement.h"

#include "core/controls/control_settings.h"
#include "core/hub/hub_controls.h"
#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "core/weapons/player_shooting.h"
#include "core/weapons/throw_granade.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/joystick.h"
#include "vehicles/camera/vehicle_camera.h"

namespace rb {
namespace {

constexpr float kJumpSpeed = 8;        // units a second, added upwards
constexpr float kRestingSpeed = 0.1f;  // slower than this he is neither rising nor falling
constexpr float kTakeOffSpeed = 1;     // rising faster than this he has left the ground
constexpr float kGroundMargin = 0.2f;

constexpr float kSwipeGain = 20;      // on the look speed
constexpr float kTiltPerSwipe = -33;  // degrees
constexpr float kQuarterTurn = 90;
constexpr float kStraightAhead = 0.9f;  // of the aiming stick's vertical axis

int FootstepFor(std::string_view floor, bool raining) {
  constexpr std::array kSplashes{7, 8, 9, 4};
  if (floor == tags::kStreet) return 1;
  if (floor == tags::kMetal) return 2;
  if (floor == tags::kGrass && raining) return 3;
  if (floor == tags::kSand) return 5;
  if (floor == tags::kWood) return 6;
  if (floor == tags::kWater) return Random().Pick(kSplashes);
  return 0;
}

}  // namespace

void PlayerMovement::Describe(Schema<PlayerMovement>& type) {
  type.Field("speed", &PlayerMovement::speed)
      .Field("numberOfJumpsInAir", &PlayerMovement::numberOfJumpsInAir)
      .Field("minAngle", &PlayerMovement::minAngle)
      .Field("maxAngle", &PlayerMovement::maxAngle)
      .Field("footstepClips", &PlayerMovement::footstepClips)
      .Shown("walking", &PlayerMovement::walking)
      .Shown("isJumpInAir", &PlayerMovement::isJumpInAir)
      .Shown("startJoyScript", &PlayerMovement::startJoyScript)
      .Operation("Jump", &PlayerMovement::Jump)
      .Operation("Footsteps_Player", &PlayerMovement::Footsteps_Player)
      .Operation("Melee_OneHand_Event", &PlayerMovement::Melee_OneHand_Event)
      .Operation("RPG_Shoot", &PlayerMovement::RPG_Shoot)
      .Operation("Event_Granade_Flame", &PlayerMovement::Event_Granade_Flame)
      .Operation("Event_Throw_Granade", &PlayerMovement::Event_Throw_Granade);
}

void PlayerMovement::OnCreate() {
  Instance = this;
  anim = Get<Animator>();
  body = Get<Body>();
  playerAudio = Get<AudioSource>();
  capCollider = Get<CapsuleCollider>();
  numberOfJumpsInAirCounter = numberOfJumpsInAir;
  mapManager::OnPause.Add(this, &PlayerMovement::Pause);
  mapManager::OnResume.Add(this, &PlayerMovement::Resume);
}

void PlayerMovement::OnStart() {
  distToGround = capCollider->height() / 2;
  if (Prefs::Has("Plane_Crash_Done") || mapManager::Instance->isMultiplayerGamplay) StartJoyReferences();
  isRaining = Prefs::Has("Weather_Rain");
  Set_Rotation_Speed();
}

void PlayerMovement::OnStep() {
  if (paused || !startJoyScript) return;
  const Ref<Joystick> moveStick = Joystick::Find(controls::kMoveStick);
  Move(moveStick ? moveStick->axes() : Vec2(0));
  if (const Ref<Joystick> aimStick = Joystick::Find(controls::kAimStick)) Turn(*aimStick);

  isJumpInAir = !IsGrounded();
  if (!isJumpInAir && std::exchange(isJumping, false)) numberOfJumpsInAirCounter = numberOfJumpsInAir;
}

void PlayerMovement::Move(Vec2 stick) {
  const Vec3 movement = Normalized(object().forward() * stick.y + object().right() * stick.x);
  body->SetVelocity({movement.x * speed, body->velocity().y, movement.z * speed});
  walking = stick != Vec2(0);
  anim->SetBool("IsWalking", walking);
}

void PlayerMovement::Turn(Joystick& stick) {
  const Vec2 axes = stick.axes();
  turningPets = axes != Vec2(0) && axes.y < kStraightAhead;
  if (axes == Vec2(0)) return;

  const bool mouseLook = dynamicRotationEnabled && stick.heldByMouse();
  if (yRotationEnabled) Tilt(mouseLook ? stick.drag().y : axes.y);
  const Ref<Camera> camera = Camera::Main();
  if (mouseLook) {
    // A mouse is expected to turn by the same amount for the same movement, whatever the camera is doing.
    object().Rotate(kUp, stick.drag().x * fullTurn());
  } else if (camera) {
    const Vec3 heading = Flat(camera->object().rotation() * Vec3(axes.x, 0, axes.y));
    const float part = dynamicRotationEnabled ? std::abs(axes.x) * rotateJoySpeed * kSwipeGain : rotateJoySpeed;
    object().SetRotation(Slerp(object().rotation(), LookRotation(heading), part));
  }
  // The next step is to see only what the finger has moved since this one.
  if (mapManager::Instance->controls->GetJoystickMode() == HubControls::kSwipeAiming) stick.Recenter();
}

float PlayerMovement::fullTurn() const {
  return kQuarterTurn * rotateJoySpeed * (dynamicRotationEnabled ? kSwipeGain : 1);
}

// From the camera's present tilt, which a ride in a car resets, so that the view never jumps.
void PlayerMovement::Tilt(float drag) {
  float& angle = VehicleCamera::Instance->Angle;
  const float inversion = static_cast<float>(mapManager::Instance->invertAxis);
  angle = std::clamp(angle + rotateJoySpeed * drag * inversion * kSwipeGain * kTiltPerSwipe, minAngle, maxAngle);
}

Vec3 PlayerMovement::middle() const { return position() + kUp * distToGround; }

bool PlayerMovement::IsGrounded() const {
  return body->velocity().y <= kTakeOffSpeed &&
         Raycast(middle(), -kUp, distToGround + kGroundMargin, LayerMask::All(), Triggers::kIgnore);
}

// Low down he jumps only from the ground or from rest, so that a press as he leaves the ground does not add to the
// jump, while a slope that he walks up or down still lets him jump.
void PlayerMovement::Jump() {
  const Vec3 velocity = body->velocity();
  const bool footed = std::abs(velocity.y) < kRestingSpeed || IsGrounded();
  if (numberOfJumpsInAirCounter >= 0 && (position().y > distToGround || footed)) {
    --numberOfJumpsInAirCounter;
    body->SetVelocity(velocity + kUp * kJumpSpeed);
    anim->SetTrigger(walking ? "WalkingJump" : "IdleJump");
  }
  isJumping = true;
}

// In the metro's cab he is kinematic already, carried by the wagon: the end of a pause leaves him so, or he would
// drop through its floor and under the tunnel.
void PlayerMovement::Pause() {
  if (std::exchange(paused, true)) return;
  volumeBeforePause = playerAudio->volume();
  playerAudio->SetVolume(0);
  frozenByPause = !body->isKinematic();
  body->SetKinematic(true);
}

void PlayerMovement::Resume() {
  if (!std::exchange(paused, false)) return;
  if (std::exchange(frozenByPause, false)) body->SetKinematic(false);
  playerAudio->SetVolume(volumeBeforePause);
  body->WakeUp();
}

void PlayerMovement::SetYRotation(bool enabled) {
  yRotationEnabled = enabled;
  if (const Ref<Joystick> stick = Joystick::Find(controls::kAimStick)) {
    stick->axis = enabled ? Joystick::Axis::kBoth : Joystick::Axis::kHorizontal;
  }
  if (!enabled) VehicleCamera::Instance->Target_Choose();
}

void PlayerMovement::Set_Rotation_Speed() { rotateJoySpeed = controls::LookSpeed(); }

void PlayerMovement::Straighten_Player() { object().SetRotation(Euler(0, object().eulerAngles().y, 0)); }

void PlayerMovement::SetYRotation(float rotation) {
  const Vec3 angles = object().eulerAngles();
  object().SetRotation(Euler(angles.x, rotation, angles.z));
}

void PlayerMovement::JumpFromCar() { anim->SetTrigger("carJump"); }

void PlayerMovement::Footsteps_Player() {
  constexpr float kAnyDepth = 1000;
  if (const auto floor = Raycast(middle(), -kUp, kAnyDepth, LayerMask::All(), Triggers::kIgnore))
    floorTag = floor->collider->tag();
  if (IsGrounded()) playerAudio->PlayClip(footstepClips[FootstepFor(floorTag, isRaining)]);
}

void PlayerMovement::Melee_OneHand_Event() { PlayerShooting::Instance->Melee_OneHand(); }

void PlayerMovement::RPG_Shoot() { PlayerShooting::Instance->Event_RPG(); }

void PlayerMovement::Event_Granade_Flame() {
  if (PlayerShooting::Instance->ammoCurrent > 0 && throwGranade::Instance) throwGranade::Instance->Start_Flame();
}

void PlayerMovement::Event_Throw_Granade() {
  if (PlayerShooting::Instance->ammoCurrent <= 0 || !PlayerShooting::isGranade || !throwGranade::Instance) return;
  throwGranade::Instance->Start_Throwing();
  PlayerShooting::Instance->Ammo_Counter();
}

}  // namespace rb
