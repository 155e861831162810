#pragma once

#include <vector>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class Animator;
class AudioClip;
class AudioSource;
class Body;
class Collider;

// One piece of traffic on the endless road: a walking figure that pays when it is smashed.
class MoveObject : public Component {
 public:
  static void Describe(Schema<MoveObject>& type);

  // Pays once, however often it is called.
  void PerformCrashDemolishion();
  void TakeDamageCar();
  void Death();
  void StartSinking();
  void ResetPos_FloatingPrecision_Cars();

  bool sameDirection = true;  // false turns it across the road at its start

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;
  void Random_Idle_Audio();
  void Walk();
  void FlyOff(const Body& hitBy);

  bool car = true;                     // it moves
  bool switchLine = true;              // the player's car smashes it
  Vec2 verges{-kInfinity, kInfinity};  // z of the barriers, at which it turns back
  Ref<AudioSource> enemyAudio;
  std::vector<Asset<AudioClip>> idleClips, deathClip;
  Asset<AudioClip> carHitClip;
  Ref<Object> bloodParticles;
  Ref<Animator> anim;
  Ref<Collider> capsuleCollider;

  bool collisionStopEverything = false;       // smashed, or knocked off the road
  bool stopMultipleCrashDemolishion = false;  // smashed
  float behindPlayer = 0;                     // units; below 0 it is ahead
  Vec3 startPos{0};                           // where it stood before the last shift of the road's origin
};

// Removes a short effect.
class deleteParticles : public Component {
 private:
  void OnStart() override;
};

}  // namespace rb
