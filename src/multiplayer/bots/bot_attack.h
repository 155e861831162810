#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

namespace rb {

class Animator;
class Body;
class BotHealth;
class BotMovement;
class BotWeaponManager;
class Health;
class NavAgent;
class VehicleDamage;

// Makes a bot fight whatever its legs have chosen: rays from the muzzle for guns, a rocket's blast, a grenade that the
// throwing clip lets go of, and blows that land in the swing's events.
class BotAttack : public Component {
 public:
  static void Describe(Schema<BotAttack>& type);

  void Pause() { paused = true; }
  void Resume() { paused = false; }
  void ResetJumpTriggerTimer() { jumpTriggerTimer = 0; }

  // Events of the clips.
  void Melee_OneHand_Event() { Blow(); }
  void Melee_Stab_Event() { Blow(); }
  void Melee_TwoHands_Event() { Blow(); }
  void StartFlame();
  void Throw();
  void ThrowFinish() { AnimateNoAttack(); }
  void RPG_Shoot() {}

  // Chance that a shot from `distance` lands.
  bool CheckIfHit(float distance) const;
  bool isPaused() const { return paused; }
  bool isEnemyInRange() const { return enemyInRange; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnDisable() override;
  void OnFrame() override;

  bool TargetIsAlive() const;
  bool LineIsClear() const;
  void Attack();
  bool FaceToThrow() const;
  // Gives whether the ray counts as a shot.
  bool Fire(int index, Vec3 direction);
  void Blow();
  void Spawn_Grenade();
  void AnimateAttack();
  void AnimateNoAttack();
  bool alive() const;

  Ref<Animator> anim;
  Ref<BotHealth> enemyHealth;
  Ref<BotMovement> botMovement;
  Ref<BotWeaponManager> botWeaponManager;
  Ref<Body> rigidBody;
  Ref<NavAgent> nav;

  Ref<Object> target;
  Ref<Health> targetHealth;
  Ref<VehicleDamage> targetVehicleDamage;

  Prefab cannonParticleTemplate;
  Prefab explosionTemplate;
  Prefab granadeTemplate;
  Ref<Object> handTransform;
  Ref<Object> granadeHandPos;
  Ref<Object> grenade;  // in hand, until it is thrown

  LayerMask shootableMask, hitMask;
  bool paused = true;
  bool enemyInRange = false;
  float timer = 0;  // seconds since the last shot or blow
  float dist = 0;
  float jumpTriggerTimer = 0;  // seconds in reach without a shot
};

}  // namespace rb
