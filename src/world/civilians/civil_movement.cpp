/*
 * Moves civilians by their navigation agents, on a patrol of points or wandering at random, and
 * varies the idle animations of standing figures. On patrol, GotoNextPoint picks a point, WalkTo
 * sends him there, Patrol notices the arrival and Rest waits before picking the next. A flight
 * takes over from either way of moving until its time runs out, and EndFlight then hands control
 * back. A pause stops all of this and keeps the agent's path, goal and velocity for the resume.
 */
#include "world/civilians/civil_movement.h"

#include <cmath>
#include <limits>

#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "enemies/navigation/nav_mesh_helper.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kAgentSpeedPerPace = 3;
constexpr float kPointReached = 1.5f;  // units
constexpr float kWanderReached = 0.5f;
constexpr float kSameDestination = 1e-10f;               // squared units
constexpr float kFirstIdleWait = 5, kLastIdleWait = 15;  // seconds
// Fast enough for his run.
constexpr float kFleePace = 1.6f;
constexpr float kFleeDistance = 12;  // units
constexpr float kFleeSeconds = 4;

// Equal within rounding: a rest of 0 means none.
bool Approximately(float a, float b) {
  // The margin grows with the numbers: 100 and 100.00005 are equal, as it is 0.0001 there. Against
  // 0 it is always less than the number itself, unless that is a few of the smallest steps a float
  // can hold.
  return std::abs(b - a) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

void CivilMovement::PatrolPoint::Describe(Schema<PatrolPoint>& type) {
  type.Field("targetPoint", &PatrolPoint::targetPoint)
      .Field("pauseTime", &PatrolPoint::pauseTime)
      .Field("speed", &PatrolPoint::speed);
}

void CivilMovement::Describe(Schema<CivilMovement>& type) {
  using Self = CivilMovement;
  type.Field("isPatrol", &Self::isPatrol)
      .Field("isBackAndForth", &Self::isBackAndForth)
      .Field("_points", &Self::_points)
      .Field("rotationSpeed", &Self::rotationSpeed)
      .Field("wanderRadius", &Self::wanderRadius)
      .Field("wanderTimer", &Self::wanderTimer)
      .Field("speed", &Self::speed)
      .Shown("currentPoint", &Self::currentPoint)
      .Shown("nextPoint", &Self::nextPoint)
      .Shown("isWaiting", &Self::isWaiting)
      .Shown("paused", &Self::paused);
  type.Operation("SetSpeed", &Self::SetSpeed)
      .Operation("SetAnimSpeed", &Self::SetAnimSpeed)
      .Operation("GotoNextPoint", &Self::GotoNextPoint)
      .Operation("WaitAndGoToTheNextPoint", &Self::WaitAndGoToTheNextPoint);
}

void CivilMovement::OnCreate() {
  nav = Get<NavAgent>();
  coll = Get<CapsuleCollider>();
  if (coll) startRadius = coll->radius();
  animMove = Get<Animator>();
  if (isPatrol) {
    GotoNextPoint();
  } else {
    SetSpeed(speed);
  }
  // A full timer lets a wanderer choose his first spot on his first frame.
  timer = wanderTimer;
  mapManager::FollowPause(this);
}

void CivilMovement::OnEnable() {
  SetAnimSpeed(speed);
  // A rest cut short by hiding him would leave him standing there for good.
  if (isWaiting) Run(Rest());
}

void CivilMovement::OnDestroy() {
  mapManager::OnPause.Remove(this);
  mapManager::OnResume.Remove(this);
}

void CivilMovement::SetSpeed(float s) {
  // The flight's pace of 1.6 gives the agent 4.8, while the animator gets 1.6.
  nav->speed = kAgentSpeedPerPace * s;
  SetAnimSpeed(s);
}

void CivilMovement::SetAnimSpeed(float s) {
  animMove->SetBool("Static_b", false);
  animMove->SetFloat("Speed_f", s);
}

void CivilMovement::GotoNextPoint() {
  const int n = static_cast<int>(_points.size());
  if (n == 0) return;
  int target = nextPoint;
  if (!isBackAndForth) {
    currentPoint = nextPoint;
    // On a round of three points the index goes 0, 1, 2 and then 0 again.
    nextPoint = (nextPoint + 1) % n;
  } else if (currentPoint < nextPoint) {
    // Whichever index is greater tells the direction. With three points, currentPoint 0 and
    // nextPoint 1, the goals are 1, 2, 1, 0, 1 and so on, turning at both ends.
    currentPoint = nextPoint;
    nextPoint = nextPoint + 1 == n ? nextPoint - 1 : nextPoint + 1;
    target = currentPoint;
  } else if (nextPoint < currentPoint) {
    currentPoint = nextPoint;
    nextPoint = nextPoint != 0 ? nextPoint - 1 : 1;
    target = currentPoint;
  } else {
    target = currentPoint;
  }
  // A patrol of one point has nowhere else to go.
  if (target < 0 || target >= n) return;
  WalkTo(_points[target]);
}

void CivilMovement::WalkTo(const PatrolPoint& point) {
  nav->SetDestination(point.targetPoint->position());
  // Without a rest at the point he does not slow down for it.
  nav->autoBraking = !Approximately(point.pauseTime, 0);
  SetSpeed(point.speed);
}

void CivilMovement::WaitAndGoToTheNextPoint() {
  // Set before the rest begins, or Patrol would start another on the next frame while he still
  // stands at the point.
  isWaiting = true;
  Run(Rest());
}

Sequence CivilMovement::Rest() {
  const int resting = currentPoint;
  if (resting < static_cast<int>(_points.size()) && !Approximately(_points[resting].pauseTime, 0)) {
    SetSpeed(0);
    co_await Seconds(_points[resting].pauseTime);
  }
  // The rest runs on under a pause, but the next leg waits for the world to go on, as does he.
  while (paused) co_await NextFrame();
  isWaiting = false;
  // He comes back to this point once he has got over his fright.
  if (fleeing > 0) co_return;
  GotoNextPoint();
}

bool CivilMovement::AgentWorks() const { return nav->running(); }

void CivilMovement::OnFrame() {
  // A pause holds the wander timer and the time left of a flight as well.
  if (paused) return;
  timer += Time::delta();
  if (fleeing > 0) {
    fleeing -= Time::delta();
    if (fleeing <= 0) EndFlight();
    // Patrol and Wander would give him a new goal in the middle of his flight.
    return;
  }
  if (isPatrol) {
    Patrol();
  } else {
    Wander();
  }
}

void CivilMovement::Patrol() {
  if (_points.empty()) return;
  if (isWaiting && currentPoint < static_cast<int>(_points.size())) {
    // While he rests he turns the way the point faces.
    const Quat facing = _points[currentPoint].targetPoint->rotation();
    object().SetRotation(Slerp(object().rotation(), facing, Time::delta() * rotationSpeed));
  }
  // While a path is pending, the distance left does not yet speak for the new goal.
  if (AgentWorks() && !nav->pathPending() && nav->remainingDistance() < kPointReached && !isWaiting) {
    WaitAndGoToTheNextPoint();
  }
}

void CivilMovement::Wander() {
  // He is due when his time is up or when he has arrived, whichever comes first.
  const bool due = timer >= wanderTimer || (!nav->pathPending() && nav->remainingDistance() < kWanderReached);
  if (!due || !nav->enabled()) return;
  if (const std::optional<Vec3> spot = NavMeshHelper::Instance->RandomNavSphere(position(), wanderRadius)) {
    nav->SetDestination(*spot);
  }
  // The timer restarts even if no spot was found. One who has arrived tries again on the next
  // frame, since arrival alone makes him due.
  timer = 0;
}

void CivilMovement::Startle(Object& person, Vec3 away, float dodge) {
  if (!person.IsOnLayer(layers::kCivilians)) return;
  // A figure with no walker, or with a disabled one, flinches but stays where it is.
  if (const Ref<Animator> figure = person.Get<Animator>()) figure->SetTrigger("Flinch");
  if (const Ref<CivilMovement> walker = person.Get<CivilMovement>(); walker && walker->enabled()) {
    walker->Flee(away, dodge);
  }
}

void CivilMovement::Flee(Vec3 away, float dodge) {
  // A direction with nothing left once flattened cannot be normalized, so it starts no flight.
  if (paused || !AgentWorks() || Flat(away) == Vec3(0)) return;
  const Vec3 heading = Normalized(Flat(away));
  const Vec3 goal = position() + heading * kFleeDistance;
  // The goal 12 units off may lie outside the mesh, so the mesh is sampled within another 12
  // units; if that finds nothing, the raw goal is used.
  nav->SetDestination(NavMesh::Of(Walker::kPeople).Sample(goal, kFleeDistance).value_or(goal));
  nav->autoBraking = true;
  SetSpeed(kFleePace);
  // A dodge gives him speed at once, with no time spent gathering it.
  if (dodge > 0) nav->SetVelocity(heading * dodge);
  // A new fright starts the four seconds again and does not add to what is left.
  fleeing = kFleeSeconds;
}

// Back to his round, or to wandering from wherever he has got to.
void CivilMovement::EndFlight() {
  fleeing = 0;
  if (!isPatrol) {
    SetSpeed(speed);
    // This makes him due at once, so a new spot replaces the goal of his flight.
    timer = wanderTimer;
  } else if (currentPoint < static_cast<int>(_points.size())) {
    // currentPoint is still the point he was bound for or resting at, as a flight does not change
    // it.
    WalkTo(_points[currentPoint]);
  }
}

void CivilMovement::Pause() {
  // Set before the agent is tested, so that OnFrame and Rest hold still even when the agent is not
  // running.
  paused = true;
  if (!AgentWorks()) return;
  // These are saved before the calls below, which clear the velocity and the path.
  lastAgentVelocity = nav->velocity();
  lastAgentPath = nav->path();
  lastAgentDestination = nav->destination();
  nav->SetVelocity(Vec3(0));
  nav->ResetPath();
}

void CivilMovement::Resume() {
  paused = false;
  if (!AgentWorks()) return;
  const Vec3 moved = nav->destination() - lastAgentDestination;
  // Squared, so the goals may differ by up to 0.00001 units. If the goal still stands, the saved
  // path is used again; otherwise a new one is sought to the saved goal.
  if (glm::dot(moved, moved) < kSameDestination) {
    nav->SetPath(lastAgentPath);
  } else {
    nav->SetDestination(lastAgentDestination);
  }
  nav->SetVelocity(lastAgentVelocity);
}

Vec3 CivilMovement::RandomNavSphere(Vec3 origin, float distance, int) {
  // The point can lie above or below the ground; sampling brings it to the mesh, and if no mesh is
  // near it is returned as it is.
  const Vec3 sampled = origin + Random().InsideSphere() * distance;
  return NavMesh::Of(Walker::kPeople).Sample(sampled, distance).value_or(sampled);
}

void NPCRandomIdleAnimations::AnimPreset::Describe(Schema<AnimPreset>& type) {
  type.Field("number", &AnimPreset::number).Field("time", &AnimPreset::time);
}

void NPCRandomIdleAnimations::Describe(Schema<NPCRandomIdleAnimations>& type) {
  type.Field("idleAnimationsSettings", &NPCRandomIdleAnimations::idleAnimationsSettings);
}

void NPCRandomIdleAnimations::OnCreate() { animMove = Get<Animator>(); }

Sequence NPCRandomIdleAnimations::Idle() {
  animMove->SetInteger("Animation_int", 0);
  // With no presets the sequence ends here and the figure keeps animation 0.
  while (!idleAnimationsSettings.empty()) {
    co_await Seconds(Random().Range(kFirstIdleWait, kLastIdleWait));
    // A copy, so that it stays valid through the wait below whatever happens to the list.
    const AnimPreset preset = Random().Pick(idleAnimationsSettings);
    animMove->SetInteger("Animation_int", preset.number);
    co_await Seconds(preset.time);
    animMove->SetInteger("Animation_int", 0);
  }
}

}  // namespace rb
