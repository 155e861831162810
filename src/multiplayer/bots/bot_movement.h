#pragma once

#include <optional>
#include <vector>

#include "multiplayer/bots/movement.h"
#include "platform/physics/queries.h"

namespace rb {

class Animator;
class Body;
class BotHealth;
class BotWeaponManager;
class NavAgent;

// Walks a bot: it picks a target, chases it until its weapon has a clear line, then stands, strafes or backs off;
// without one it wanders to pickups and random points and hops about. It follows only the spawner's pause.
class BotMovement : public Movement {
 public:
  static void Describe(Schema<BotMovement>& type);
  static constexpr float kEyeHeight = 1.5f;  // sight lines run this far above both feet

  Ref<Object> GetTarget() const override { return target; }
  void SetTarget(Object& newTarget) override;
  Ref<Object> GetNewTarget() override;
  Ref<Object> GetNewTarget(float radius) override;
  Ref<Health> GetTargetHealth() const override { return targetHealth; }
  Ref<VehicleDamage> GetTargetVehicleDamage() const override { return targetVehicleDamage; }
  void StopFindingAndChasingTarget() override;
  void AddTargetToBlackList(Object& blacklisted) override;
  void StartLookingForTarget() override;
  void Jump(bool forward) override;
  bool IsGrounded() const override;

  void Pause();
  void Resume();
  void SwitchOffNavAgent();
  void SwitchOnNavAgent();
  void AnimateMove();
  void AnimateStop();
  void SetFastMove();
  void Footsteps_Player() {}

  // The line of sight that the attack shares: from the muzzle's side of the bot to the target, as far as the weapon
  // reaches. True when it meets the target, or the car that carries it (never for a blow).
  bool HasClearLine(const Object& to) const;
  // A ray of `shooter`'s sight or fire. One that starts inside something solid meets it there: a gun held against a
  // chest or into a wall.
  static std::optional<RayHit> Cast(const Object& shooter, Vec3 from, Vec3 direction, float range, LayerMask mask);

  bool isPaused() const { return paused; }
  bool isInStrafe() const { return inStrafe; }
  bool isEnemyInRange() const { return enemyInRange; }

  float speed = 8;
  int botLocation = 0;
  float maxFindTargetRange = 100;
  float maxDistanceToTarget = 100;
  float attackProbability = 0.7f;
  float multiplayerAttackProbability = 0.7f;
  float coOpAttackProbablity = 0.95f;
  float jumpProbability = 0.5f;
  static constexpr float blackListClearThreshold = 5;  // seconds

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;

  Sequence Search();
  Sequence Chase();
  void Decide();
  void Evaluate();
  bool IsValidTarget() const;
  void RandomMovement();
  bool Strafe(const Object& from, float direction);
  bool MoveBack(float distance);
  bool NothingSolidBefore(Vec3 spot) const;
  bool NothingSolidBetween(Vec3 start, Vec3 end) const;
  bool WalkableWithoutWalls(Vec3 spot) const;
  void Halt();
  bool alive() const;
  bool IsBlackListed(const Object& candidate) const;
  void Land();
  void Face();

  Ref<NavAgent> nav;
  Ref<Animator> animMove;
  Ref<BotHealth> enemyHealth;
  Ref<BotWeaponManager> botWeaponManager;
  Ref<Body> rigidBody;
  Ref<Object> shadow;

  Ref<Object> target, previousTarget;
  Ref<Health> targetHealth;
  Ref<VehicleDamage> targetVehicleDamage;
  std::vector<Ref<Object>> targetBlackList;

  LayerMask targetLayerMask, selfLayerMask, groundLayerMask, shootableMask, solidLayerMask;
  bool paused = true;
  bool enemyInRange = false;
  bool inStrafe = false;
  bool isCollidingWithGround = false;
  float defaultStoppingDistance = 0;
  float blackListTimer = 0;
  float distToGround = 0.25f;
  float jumpTimer = 0;
  float wanderTimer = 0;
  SequenceRef search, chase;
};

}  // namespace rb
