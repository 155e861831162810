#include "enemies/zombie/enemy_movement.h"

#include "core/hub/hub_sounds.h"
#include "core/layers.h"
#include "core/tags.h"
#include "enemies/grenade/grenade_zombie.h"
#include "enemies/kinds/boss.h"
#include "enemies/kinds/kamikaze.h"
#include "enemies/navigation/nav_mesh_helper.h"
#include "enemies/surroundings.h"
#include "enemies/zombie/enemy_attack.h"
#include "enemies/zombie/enemy_health.h"
#include "enemies/zombie/in_zone_movement.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

// Units a second.
constexpr float kRunnerInCoOp = 8;
constexpr float kRunnerByDay = 6.5f;
constexpr float kRunnerByNight = 5;
constexpr float kScientistSpeed = 1.5f;

constexpr float kScientistRange = 15;
constexpr float kBesideCar = 3;
constexpr float kWanderArrival = 1;

// A pushed zombie walks again once it is still, but not before the first of these and never after the second.
constexpr float kShortestRecoil = 0.5f;  // seconds
constexpr float kLongestRecoil = 2;      // seconds
constexpr float kStill = 0.1f;

// The Co-op search.
constexpr float kSearchPeriod = 1;  // seconds
constexpr float kFarSearch = 200;
constexpr float kNearSearch = 15;
constexpr float kLockedOn = 4;  // a target this near is never traded for another

constexpr float kBackHome = 3;  // one that gave up a chase takes up another this near to its lair

bool RidesMetro(const Object& traveller) { return traveller.parent() && traveller.parent()->name() == "WagonPos"; }

}  // namespace

void EnemyMovement::Describe(Schema<EnemyMovement>& type) {
  type.Field("wanderRadius", &EnemyMovement::wanderRadius)
      .Field("wanderTimer", &EnemyMovement::wanderTimer)
      .Field("isFastZombie", &EnemyMovement::isFastZombie)
      .Field("isScientist", &EnemyMovement::isScientist)
      .Field("isFarmZombie", &EnemyMovement::isFarmZombie)
      .Optional("farmCenter", &EnemyMovement::farmCenter)
      .Optional("glassHospital", &EnemyMovement::glassHospital)
      .Optional("leash", &EnemyMovement::leash)
      .Shown("target", &EnemyMovement::target)
      .Shown("dist", &EnemyMovement::dist)
      .Shown("speed", &EnemyMovement::speed)
      .Shown("isSlowWalk", &EnemyMovement::isSlowWalk)
      .Shown("forceAttack", &EnemyMovement::forceAttack)
      .Shown("canMove", &EnemyMovement::canMove)
      .Shown("paused", &EnemyMovement::paused);
}

void EnemyMovement::OnCreate() {
  player = mapManager::Instance->playerTransformPos;
  targetMask = LayerMask::Of({layers::kPlayer, layers::kBot});
  enemyHealth = Get<EnemyHealth>();
  nav = Get<NavAgent>();
  obstacle = Get<NavObstacle>();
  rigidb = Get<Body>();
  animMove = Get<Animator>();
  kamikaze = Get<Kamikaze>();
  isBoss = Get<Boss>() != nullptr;
  isGrenadeZombie = Get<GrenadeZombie>() != nullptr;
  if (runs()) speed = kamikaze ? kamikaze->speed : isBoss ? Get<Boss>()->speed : ChaseSpeed();
  SetSlowMove();
  FollowPause();
}

float EnemyMovement::RunnerSpeed() { return enemies::IsDaylight() ? kRunnerByDay : kRunnerByNight; }

float EnemyMovement::ChaseSpeed() const { return enemies::InCoOp() ? kRunnerInCoOp : RunnerSpeed(); }

void EnemyMovement::FollowPause() { enemies::FollowZombiePause(this); }

void EnemyMovement::OnEnable() {
  if (isScientist) Slow_Move_Scientist_Start();
  Slow_Move_Start();
  timer = wanderTimer;
  pursuit.Forget();  // switched off, the agent lost its path: a still target must not keep it from a new one
  // Switched off on its way home, it lost its path: it sets out again.
  if (std::exchange(homing, false)) sawPlayerFall = true;
  if (!enemies::InCoOp()) return;
  StopSequence(search);
  search = Run(FindTargetLoop());
}

void EnemyMovement::OnStart() {
  lair = position();
  if (!enemies::InCoOp()) SetTarget(*player, false);
  // Each zombie keeps a beat of its own, so that a pack does not ask for its paths in one frame.
  const mapManager& hub = *mapManager::Instance;
  pursuit.destinationUpdateInterval = hub.meanDestinationUpdateInterval +
                                      Random().Range(-hub.destinationUpdateDeviation, hub.destinationUpdateDeviation);
}

void EnemyMovement::Pause() {
  paused = true;
  hold.Hold(*nav);
}

void EnemyMovement::Resume() {
  paused = false;
  hold.Release(*nav);
}

bool EnemyMovement::alive() const { return enemyHealth->GetCurrentHealth() > 0; }
bool EnemyMovement::bothAlive() const { return alive() && enemies::PlayerIsAlive(); }

bool EnemyMovement::TargetIsPresent() const {
  return target->active() || (target->parent() && target->parent()->HasTag(tags::kCar));
}

// Gaits.

void EnemyMovement::SetGait(bool fast) {
  isSlowWalk = !fast;
  if (!runs()) return;
  nav->speed = fast ? speed : kSlowSpeed;
  if (isGrenadeZombie) {
    animMove->SetBool("isMovingFast", fast);
  } else {
    animMove->ResetTrigger(fast ? "stopFast" : "startFast");
    animMove->SetTrigger(fast ? "startFast" : "stopFast");
  }
}

void EnemyMovement::SetFastMove() {
  if (isSlowWalk) SetGait(true);
}

void EnemyMovement::SetSlowMove() {
  if (!isSlowWalk) SetGait(false);
}

void EnemyMovement::SetScientistGait(bool fast) {
  isSlowWalk = !fast;
  nav->speed = fast ? kScientistSpeed : 0;
  animMove->SetTrigger(fast ? "startFast" : "stopFast");
}

void EnemyMovement::Fast_Move_Scientist() {
  if (isSlowWalk) SetScientistGait(true);
}

void EnemyMovement::Slow_Move_Scientist() {
  if (!isSlowWalk) SetScientistGait(false);
}

// Each frame.

void EnemyMovement::OnFrame() {
  if (paused || !canMove) return;
  RecoverFromPush();
  timer += Time::delta();
  if (target != player) ForgetFallenTarget();
  // One that a hit set after the player for good lets him go when he falls, or it would be waiting where he wakes.
  if (target == player && forceAttack && !enemies::PlayerIsAlive() && !enemies::InCoOp()) forceAttack = false;
  if (target && SeesTarget()) {
    dist = Distance(position(), target->position());
    if (!GoesHome()) Act();
  }
  pursuit.destinationUpdateTimer += Time::delta();
}

void EnemyMovement::RecoverFromPush() {
  if (isBoss || kamikaze || !obstacle->running()) return;
  recoilTimer += Time::delta();
  const bool still = Length(rigidb->velocity()) < kStill && Length(rigidb->angularVelocity()) < kStill;
  if (recoilTimer <= (still ? kShortestRecoil : kLongestRecoil)) return;
  recoilTimer = 0;
  obstacle->SetEnabled(false);
  rigidb->SetKinematic(true);
  nav->SetEnabled(alive());  // a corpse keeps no legs, or the living would shove it about
  pursuit.immediatePathRecalc = true;
  OnRecovered();
}

void EnemyMovement::Act() {
  if (isScientist) {
    StalkAsScientist();
  } else if (isGrenadeZombie && dist < kThrowRange) {
    StandToThrow();
  } else if ((dist < kSightRange || forceAttack) && !RidesMetro(*target)) {
    Chase();
  } else {
    // An agent still waiting for its path has none yet, and would read as arrived.
    Wander(!nav->pathPending() && nav->remainingDistance() < kWanderArrival);
  }
}

void EnemyMovement::StalkAsScientist() {
  if (glassHospital && glassHospital->active()) return;
  if (dist >= kScientistRange) {
    if (timer >= wanderTimer && bothAlive()) StepWithin(wanderRadius);
    return Slow_Move_Scientist();
  }
  if (bothAlive() && nav->enabled()) pursuit.Follow(*nav, player->position());
  if (!alive()) nav->SetEnabled(false);
  Fast_Move_Scientist();
  if (target == player && !std::exchange(onceNoticeScareSound, true)) enemyHealth->Scientist_Scream_Audio();
}

void EnemyMovement::StandToThrow() {
  if (!nav->enabled()) return;
  SetSlowMove();
  nav->SetStopped(true);
  animMove->SetBool("isNotMoving", true);
}

void EnemyMovement::Chase() {
  if (isGrenadeZombie && !animMove->IsInState("GrenadeThrow")) {
    animMove->SetBool("isNotMoving", false);
    nav->SetStopped(false);
  }
  Pursue();
  if (!enemies::InCoOp()) Scream();
  // Not for a fallen player: standing where it is, it would only blow up the crowd about him.
  if (kamikaze && !kamikaze->IsActivated() && bothAlive()) kamikaze->Activate();
}

void EnemyMovement::Pursue() {
  if (bothAlive() && nav->enabled()) pursuit.Follow(*nav, ChasedPoint());
  if (!alive()) nav->SetEnabled(false);
  if (nav->running() && !nav->isStopped()) MatchGaitToTarget();
}

// A driver's hidden body rides beside his car where he got in, out of a kamikaze's reach: it runs at the car itself,
// and does not slow down beside it as the others do, for touching it is its attack.
Vec3 EnemyMovement::ChasedPoint() const {
  const Object* car = target->parent();
  if (kamikaze && car && car->HasTag(tags::kCar)) return car->position();
  return target->position();
}

void EnemyMovement::MatchGaitToTarget() {
  if (dist < kBesideCar && !enemies::PlayerIsOnFoot() && !kamikaze) {
    SetSlowMove();
  } else {
    SetFastMove();
  }
}

void EnemyMovement::Scream() {
  if (!runs() || target != player || std::exchange(onceNoticeScareSound, true)) return;
  mapManager::Instance->sounds->Audio_FastZombieInRange();
  enemyHealth->FastZombie_Scream_Audio();
}

void EnemyMovement::Wander(bool early) {
  if ((early || timer >= wanderTimer) && nav->enabled() && bothAlive() && !(kamikaze && kamikaze->IsActivated())) {
    if (isGrenadeZombie) {
      // One that stood to throw walks again, or it would tread on the spot.
      animMove->SetBool("isNotMoving", false);
      nav->SetStopped(false);
    }
    if (isFarmZombie) {
      StrollOnFarm(*nav, *farmCenter);
      timer = 0;
    } else {
      StepWithin(wanderRadius);
    }
    pursuit.Forget();  // the path is the errand's now: the next chase asks for one even if the target stood still
  }
  SetSlowMove();
}

void EnemyMovement::StepWithin(float radius) {
  if (const auto point = NavMeshHelper::Instance->RandomNavSphere(position(), radius)) nav->SetDestination(*point);
  timer = 0;
}

bool EnemyMovement::GoesHome() {
  if (leash <= 0 || !alive()) return false;
  if (!enemies::PlayerIsAlive()) {
    sawPlayerFall = true;
    return false;
  }
  const float away = Length(Flat(position() - lair));
  if (!homing) {
    // Those that were about him when he fell go home when he wakes, or where he fell a crowd would wait for him.
    const bool sentHome = std::exchange(sawPlayerFall, false) && away >= kBackHome;
    if (away <= leash && !sentHome) return false;
    homing = true;
    forceAttack = false;
    pursuit.Forget();
    if (nav->enabled()) nav->SetDestination(lair);
  }
  // Home, or as near as the way goes.
  if (away < kBackHome || !nav->enabled() || (!nav->pathPending() && !nav->hasPath())) {
    if (away > leash) lair = position();  // cut off from it: this is home now
    homing = false;
    timer = 0;
    return false;
  }
  if (nav->running() && !nav->isStopped()) SetFastMove();
  return true;
}

// Targets.

void EnemyMovement::SetTarget(Object& newTarget, bool force) {
  if (&newTarget == &object()) return;
  forceAttack = force;
  target = newTarget;
  targetHealth = newTarget.Get<Health>();
  if (!targetHealth) Log::Info("Target health null: {}", newTarget.path());
}

// A zombie that turned on another goes back to the player when that one is dead or gone. Co-op has its search.
void EnemyMovement::ForgetFallenTarget() {
  if (enemies::InCoOp()) return;
  const bool fallen = !target || !target->active() || (targetHealth && targetHealth->GetCurrentHealth() <= 0);
  if (fallen) SetTarget(*player, false);
}

Ref<Object> EnemyMovement::FindTarget(float radius) const {
  const Ref<Collider> found = Random().Pick(OverlapSphere(position(), radius, targetMask));
  return found ? &found->object() : nullptr;
}

Sequence EnemyMovement::FindTargetLoop() {
  while (true) {
    co_await Seconds(kSearchPeriod);
    if (!enabled()) co_return;
    SearchForTarget();
  }
}

void EnemyMovement::SearchForTarget() {
  if (target && !targetHealth) Log::Info("jest cel bez target health {}", target->name());
  Ref<Object> candidate;
  if (!target || dist > kFarSearch || (targetHealth && targetHealth->GetCurrentHealth() <= 0)) {
    candidate = FindTarget(kSightRange);
    if (!candidate) candidate = FindTarget(kFarSearch);
    // Not while its wave sleeps: the agent would walk off on its own.
    if (!candidate && nav->running() && !paused) StepWithin(wanderRadius);
  } else if (const Ref<Object> near = FindTarget(kNearSearch)) {
    if (dist > kLockedOn && dist > Distance(position(), near->position())) candidate = near;
  }
  if (candidate && Get<EnemyAttack>()) SetTarget(*candidate, true);
}

}  // namespace rb
