#pragma once

#include <array>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class Animator;
class AudioClip;
class AudioSource;
class Body;
class CapsuleCollider;
class Joystick;

// Walks, turns and jumps the player by the two on-screen sticks. It also takes the events of his animations.
class PlayerMovement : public Component {
 public:
  static void Describe(Schema<PlayerMovement>& type);
  static inline Ref<PlayerMovement> Instance;

  // The sticks start to work.
  void StartJoyReferences() { startJoyScript = true; }
  void Jump();
  // Off the ground after a jump.
  bool isInJump() const { return isJumping && isJumpInAir; }

  // Swipe aiming: dragging up and down tilts the camera.
  void SetYRotation(bool enabled);
  void SetDynamicRotation(bool enabled) { dynamicRotationEnabled = enabled; }
  void Set_Rotation_Speed();
  // Degrees that he turns in one step with the aiming stick fully to one side.
  float fullTurn() const;

  // For getting out of a car.
  void Straighten_Player();
  void SetYRotation(float rotation);
  void SetPosition(Vec3 position) { object().SetPosition(position); }
  void JumpFromCar();

  bool walking = false;
  bool turningPets = false;
  bool dynamicRotationEnabled = false;  // swipe aiming: he turns by as much as the finger moves

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;

  void Pause();
  void Resume();
  void Move(Vec2 stick);
  void Turn(Joystick& stick);
  void Tilt(float drag);
  Vec3 middle() const;
  bool IsGrounded() const;

  // Events of his clips.
  void Footsteps_Player();
  void Melee_OneHand_Event();
  void RPG_Shoot();
  void Event_Granade_Flame();
  void Event_Throw_Granade();

  float speed = 6;  // units a second
  int numberOfJumpsInAir = 1;
  float minAngle = -30;  // the camera's tilt, degrees
  float maxAngle = 20;
  std::array<Asset<AudioClip>, 10> footstepClips;

  Ref<Animator> anim;
  Ref<Body> body;
  Ref<AudioSource> playerAudio;
  Ref<CapsuleCollider> capCollider;

  float rotateJoySpeed = 0.02f;
  float distToGround = 0;  // from his middle
  float volumeBeforePause = 0;
  int numberOfJumpsInAirCounter = 0;
  std::string_view floorTag;
  bool startJoyScript = false;
  bool paused = false;
  bool frozenByPause = false;
  bool isJumping = false;
  bool isJumpInAir = false;
  bool isRaining = false;
  bool yRotationEnabled = false;
};

}  // namespace rb
