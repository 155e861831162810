#pragma once

#include "platform/scene/scenes.h"

namespace rb {

class Animator;
class EnemyHealth;
class EnemyMovement;
class EnemyThrowGranade;
class NavAgent;

// Turns to face its target and lobs a grenade every few seconds, on foot or from the back of a vehicle.
class GrenadeZombie : public Component {
 public:
  static void Describe(Schema<GrenadeZombie>& type);

  // Jumps off, if it still can.
  void DetachFromCar();
  void Pause() { paused = true; }
  void Resume() { paused = false; }

  bool isOnCar = true;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void SetupDetached();
  void StepOffBeside(const Object& vehicle);
  void DrawThrowTime();
  void WindUp(float distance);
  Ref<Object> Spawn_Granade();
  bool holdsGrenade() const;

  // Events of the throw's clip.
  void StartFlame();
  void Throw();
  void ThrowFinish() {}

  Prefab granadeTemplate;
  Ref<Object> handTransform;
  Ref<Object> granadeHandPos;
  float turnSpeed = 2;
  float grenadeThrowInterval = 4;  // seconds
  float grenadeThrowVariance = 1;  // seconds either way

  Ref<Animator> anim;
  Ref<NavAgent> nav;
  Ref<EnemyHealth> enemyHealth;
  Ref<EnemyMovement> enemyMovement;
  Ref<EnemyThrowGranade> grenade;  // the last one made
  float timer = 0;                 // seconds since the last throw
  float throwTime = 0;             // seconds from that to the next
  bool paused = false;
};

}  // namespace rb
