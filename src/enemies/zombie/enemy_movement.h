#pragma once

#include "enemies/navigation/agent_hold.h"
#include "enemies/navigation/pursuit.h"
#include "platform/scene/component.h"

namespace rb {

class Animator;
class Body;
class EnemyHealth;
class Health;
class Kamikaze;
class NavAgent;
class NavObstacle;

// Walks a zombie: it chases its target, stands to throw or wanders, and finds its feet again after a push.
class EnemyMovement : public Component {
 public:
  static void Describe(Schema<EnemyMovement>& type);
  static constexpr float kSightRange = 50;
  static constexpr float kThrowRange = 20;

  void SetTarget(Object& newTarget, bool force);
  // One of the players and bots within `radius`, at random.
  Ref<Object> FindTarget(float radius) const;

  void Pause();
  void Resume();

  // These act only on a change of gait, and only on the kinds that have two.
  void SetFastMove();
  void SetSlowMove();
  void Fast_Move() { SetFastMove(); }
  void Slow_Move() { SetSlowMove(); }

  NavAgent& GetNavAgent() const { return *nav; }
  // To the target, at the last frame; 0 before the first.
  float GetDistanceToPlayer() const { return dist; }

  Ref<Object> target;
  Ref<Health> targetHealth;
  Pursuit pursuit;
  // How far from where it first stood it follows anyone; beyond that it gives up and goes back, as it does when the
  // player wakes after a fall. 0: it follows without end and stays where it lost him.
  float leash = 0;
  bool isFastZombie = false;
  bool canMove = true;  // false while it rides a vehicle

 protected:
  static constexpr float kSlowSpeed = 0.5f;  // units a second

  void OnCreate() override;
  void OnFrame() override;
  // The frame's decision, made with `dist` freshly measured.
  virtual void Act();
  virtual bool SeesTarget() const { return true; }
  // After a push, with the agent back on and without a path.
  virtual void OnRecovered() {}
  // Of a fast zombie.
  virtual float ChaseSpeed() const;
  static float RunnerSpeed();
  virtual void FollowPause();

  bool alive() const;
  bool bothAlive() const;
  // The player counts as present while he is hidden in his car.
  bool TargetIsPresent() const;

  void StalkAsScientist();
  void StandToThrow();
  // All that a zombie does while it is after its target.
  void Chase();
  void Pursue();
  Vec3 ChasedPoint() const;
  void MatchGaitToTarget();
  void Scream();
  // Takes a step when its time has come, or `early`, and falls into the slow gait.
  void Wander(bool early = false);
  void StepWithin(float radius);

  Ref<Object> player;
  Ref<NavAgent> nav;
  float dist = 0;
  float timer = 0;        // seconds since the last wander step
  float wanderTimer = 8;  // seconds between wander steps
  float wanderRadius = 12;
  bool isScientist = false;
  bool isGrenadeZombie = false;

 private:
  void OnEnable() override;
  void OnStart() override;

  void SetGait(bool fast);
  void SetScientistGait(bool fast);
  void Slow_Move_Start() { SetGait(false); }
  void Slow_Move_Scientist_Start() { SetScientistGait(false); }
  void Fast_Move_Scientist();
  void Slow_Move_Scientist();
  bool runs() const { return isFastZombie || kamikaze || isBoss; }

  void RecoverFromPush();
  void ForgetFallenTarget();
  // On its way back to its lair, which it does instead of anything else.
  bool GoesHome();
  Sequence FindTargetLoop();
  void SearchForTarget();

  // What every frame reads comes first, so that a crowd's frame touches as little memory as it can.
  Ref<NavObstacle> obstacle;  // on while it is being pushed
  Ref<Kamikaze> kamikaze;
  float recoilTimer = 0;  // seconds since the push
  bool isBoss = false;
  bool isSlowWalk = false;
  bool forceAttack = false;  // chase at any distance
  bool paused = false;
  bool onceNoticeScareSound = false;
  bool isFarmZombie = false;
  bool homing = false;
  bool sawPlayerFall = false;

  Vec3 lair{0};
  Ref<Object> farmCenter;
  Ref<Object> glassHospital;  // the scientist is inert while it shows
  Ref<EnemyHealth> enemyHealth;
  Ref<Body> rigidb;
  Ref<Animator> animMove;
  LayerMask targetMask;
  float speed = kSlowSpeed;  // of the fast gait
  AgentHold hold;
  SequenceRef search;
};

}  // namespace rb
