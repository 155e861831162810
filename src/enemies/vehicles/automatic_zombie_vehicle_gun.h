#pragma once

#include "platform/scene/component.h"

namespace rb {

class Animator;
class AudioSource;
class Light;
class Line;
class Particles;
struct RayHit;

// The turret of a zombie vehicle. It sits on the barrel, which tilts, below a base that turns.
class AutomaticZombieVehicleGun : public Component {
 public:
  static void Describe(Schema<AutomaticZombieVehicleGun>& type);

  // For good: the barrel droops.
  void DisableGun();
  void DisableEffects();
  void Pause();
  void Resume() { paused = false; }

  bool isEnabled = true;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Track();
  // True once the base has come round as far as it can.
  bool TurnTowards(Vec3 direction);
  void AnimateGunner(bool still, bool firing);
  void Shoot(float range);
  void Hurt(const RayHit& hit);

  Ref<Object> player;
  Ref<Object> rotatorY;
  Ref<Object> gunPos;
  Ref<Line> gunLine;
  Ref<AudioSource> gunAudio;
  Ref<Light> gunLight;
  Ref<Particles> gunParticles;
  Ref<Animator> animator;
  Ref<Object> gunOperator;
  float turnSpeed = 3;
  float horizontalAngle = 35;        // degrees either way
  float verticalAngle = 35;          // degrees either way
  float timeBetweenBullets = 0.09f;  // seconds
  float effectsDisplayTime = 0.2f;   // shares of that time
  float animationDisplayTime = 1;

  Ref<Animator> operatorAnimator;
  LayerMask shootableMask;
  float timer = 0;  // seconds since the last shot; once disabled, how far it has drooped
  Quat startRotation = kNoRotation;
  Quat finalRotation = kNoRotation;
  bool paused = false;
};

}  // namespace rb
