/*
 * Sends a vehicle from point to point by its navigation agent, swaps the patrol for a chase when
 * the player comes near, and dresses the motion with turning wheels, engine sound and tilt.
 * isChasingPlayer decides which of the two OnFrame runs: StartChase sets it, GiveUp clears it, and
 * both rewrite the agent's destination, speed and stopping distance. A wait at a point runs as a
 * sequence beside the frames, so it checks paused and isChasingPlayer for itself. With isChasing
 * false the vehicle keeps to its patrol and merely stops near the player.
 */
#include "enemies/vehicles/enemy_car_movement.h"

#include "enemies/surroundings.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kArrival = 1.5f;

// The chase, by the straight distance to the player and by the path that is left.
constexpr float kStandOff = 10;
constexpr float kGiveUpDistance = 300;
constexpr float kGiveUpPath = 600;
constexpr float kDriveOnPath = 50;
constexpr float kFiringRange = 30;
constexpr float kFiringAngle = 60;  // degrees
constexpr float kHaltPath = 20;

constexpr float kSharpestTurn = 90;  // degrees a second
constexpr float kSteerPerTurn = -0.5f;
constexpr float kWheelDegreesPerUnit = 20;
constexpr float kGroundReach = 3;
constexpr float kSettling = 0.1f;  // of the tilt, each frame

}  // namespace

void PatrolPoint::Describe(Schema<PatrolPoint>& type) {
  type.Field("targetPoint", &PatrolPoint::targetPoint)
      .Field("pauseTime", &PatrolPoint::pauseTime)
      .Field("speed", &PatrolPoint::speed);
}

void EnemyCarMovement::Describe(Schema<EnemyCarMovement>& type) {
  using M = EnemyCarMovement;
  type.Field("player", &M::player)
      .Field("_points", &M::_points)
      .Field("isChasing", &M::isChasing)
      .Field("activationDistance", &M::activationDistance)
      .Field("activationHysteresis", &M::activationHysteresis)
      .Field("chasingSpeed", &M::chasingSpeed)
      .Field("acceleration", &M::acceleration)
      .Field("deceleration", &M::deceleration)
      .Field("closeEnoughMeters", &M::closeEnoughMeters)
      .Field("chasingTimeout", &M::chasingTimeout)
      .Field("rotationSpeed", &M::rotationSpeed)
      .Field("leftFrontWheel", &M::leftFrontWheel)
      .Field("rightFrontWheel", &M::rightFrontWheel)
      .Field("leftFrontWheelRot", &M::leftFrontWheelRot)
      .Field("rightFrontWheelRot", &M::rightFrontWheelRot)
      .Field("leftBackWheel", &M::leftBackWheel)
      .Field("rightBackWheel", &M::rightBackWheel)
      .Field("chasingIndicators", &M::chasingIndicators)
      .Field("carSounds", &M::carSounds)
      .Field("carSetting", &M::carSetting)
      .Shown("currentPoint", &M::currentPoint)
      .Shown("isChasingPlayer", &M::isChasingPlayer)
      .Shown("isWaiting", &M::isWaiting)
      .Shown("noPath", &M::noPath);
}

void EnemyCarMovement::OnCreate() {
  nav = Get<NavAgent>();
  mapManager::FollowPause(this);
}

void EnemyCarMovement::OnStart() {
  if (enemies::InMatch()) return object().Hide();
  GotoStartPoint();
}

void EnemyCarMovement::Pause() {
  paused = true;
  hold.Hold(*nav);
  if (nav->running()) TruckEngine::Silence(carSounds);
}

void EnemyCarMovement::Resume() {
  paused = false;
  hold.Release(*nav);
}

void EnemyCarMovement::SetSpeed(float speed) { nav->speed = speed; }

void EnemyCarMovement::OnFrame() {
  // TurnWheels and TruckEngine::Run divide by the frame's time, so a frame of zero length must not
  // reach them.
  if (paused || Time::delta() <= 0) return;
  pursuit.destinationUpdateTimer += Time::delta();
  const float distance = Distance(position(), player->position());
  if (isChasing) {
    if (nav->hasPath()) nav->acceleration = nav->remainingDistance() < closeEnoughMeters ? deceleration : acceleration;
    if (distance < activationDistance && !isChasingPlayer) StartChase();
  }
  if (isChasingPlayer) {
    Chase(distance);
  } else if (distance < activationDistance || distance > activationDistance + activationHysteresis) {
    // Between the two distances nothing changes, which keeps it from stopping and starting by
    // turns at the edge: with 50 and 10 it halts below 50 and drives on beyond 60.
    nav->SetStopped(distance < activationDistance);
  }
  if (!isChasingPlayer) Patrol();

  TurnWheels();
  engine.Run(nav->velocity().z, carSetting, carSounds);
  LieOnGround();
}

// The patrol.

void EnemyCarMovement::GotoStartPoint() {
  nextPoint = 0;
  GotoNextPoint();
}

void EnemyCarMovement::GotoNextPoint() {
  if (!hasRing()) return;
  currentPoint = nextPoint;
  nextPoint = (nextPoint + 1) % static_cast<int>(_points.size());
  GotoCurrentPoint();
}

void EnemyCarMovement::GotoCurrentPoint() {
  // With no points there is nowhere to return to, so the path of a chase given up is dropped.
  if (_points.empty()) return nav->ResetPath();
  const PatrolPoint& point = _points[currentPoint];
  nav->SetDestination(point.targetPoint->position());
  nav->stoppingDistance = 0;
  // It brakes only for a point where it will wait, and drives through the others.
  nav->autoBraking = point.pauseTime != 0;
  SetSpeed(point.speed);
}

void EnemyCarMovement::Patrol() {
  if (_points.empty()) return;
  if (isWaiting) {
    const Quat heading = _points[currentPoint].targetPoint->rotation();
    object().SetRotation(Slerp(object().rotation(), heading, Time::delta() * rotationSpeed));
  } else if (nav->running() && !nav->pathPending() && nav->remainingDistance() < kArrival) {
    WaitAndGoToTheNextPoint();
  }
}

void EnemyCarMovement::WaitAndGoToTheNextPoint() {
  if (_points.empty()) return;
  // Set before the sequence starts, so that Patrol does not begin another while this one waits.
  isWaiting = true;
  Run(WaitAndGo());
}

Sequence EnemyCarMovement::WaitAndGo() {
  float left = _points[currentPoint].pauseTime;
  if (left != 0) SetSpeed(0);
  while (left > 0) {
    co_await NextFrame();
    if (!paused) left -= Time::delta();
  }
  isWaiting = false;
  // A chase may have begun during the wait, and the next point would overwrite its destination.
  // currentPoint then stays, and GiveUp goes back to it.
  if (!isChasingPlayer) GotoNextPoint();
}

// The chase.

void EnemyCarMovement::StartChase() {
  isChasingPlayer = true;
  nav->SetDestination(player->position());
  nav->stoppingDistance = kStandOff;
  nav->autoBraking = true;
  SetSpeed(chasingSpeed);
  ShowChase(true);
}

void EnemyCarMovement::Chase(float distance) {
  // While a new path is being worked out the last verdict stands. A path that gets only part of
  // the way counts as none.
  if (!nav->pathPending()) noPath = nav->pathStatus() != PathStatus::kComplete;
  if (noPath) {
    timeout += Time::delta();
    if (timeout > chasingTimeout) GiveUp();
    return;
  }
  if (nav->pathPending()) return;

  timeout = 0;
  const float remaining = nav->remainingDistance();
  const bool facing = Angle(object().forward(), player->position() - position()) < kFiringAngle;
  // Both distances must be exceeded to give up, so a long detour to a near player is still driven.
  // With 20 to 50 of path left it goes on or stands as before, unless the player is in front and
  // in range. At 25 of path and 70 degrees off, for example, no branch applies, and a moving
  // vehicle keeps moving.
  if (distance > kGiveUpDistance && remaining > kGiveUpPath) {
    GiveUp();
  } else if (remaining > kDriveOnPath) {
    nav->SetStopped(false);
  } else if (facing && distance < kFiringRange && remaining < kFiringRange) {
    // Standing with the player before it, it asks for no new path.
    return nav->SetStopped(true);
  } else if (remaining < kHaltPath) {
    nav->SetStopped(true);
  }
  pursuit.Follow(*nav, player->position());
}

void EnemyCarMovement::GiveUp() {
  isChasingPlayer = noPath = false;
  timeout = 0;
  ShowChase(false);
  nav->SetStopped(false);
  GotoCurrentPoint();
}

void EnemyCarMovement::ShowChase(bool shown) {
  for (Object* indicator : chasingIndicators) {
    if (indicator) indicator->SetActive(shown);
  }
}

// The looks.

void EnemyCarMovement::TurnWheels() {
  const Vec3 facing = object().forward();
  // The exchange hands over the last frame's facing while it stores this one. Half a degree in a
  // sixtieth of a second makes 30 degrees a second and sets the pivots to -15; the cap of 90 holds
  // them at -45.
  const float turn = std::min(Angle(facing, std::exchange(lastFacing, facing)) / Time::delta(), kSharpestTurn);
  for (Object* pivot : {leftFrontWheelRot, rightFrontWheelRot})
    pivot->SetLocalRotation(AngleAxis(kSteerPerTurn * turn, kUp));

  const Vec3 roll = kRight * (kWheelDegreesPerUnit * Length(nav->velocity()) * Time::delta());
  for (Object* wheel : {leftFrontWheel, rightFrontWheel}) wheel->Rotate(roll);
  for (const auto* side : {&leftBackWheel, &rightBackWheel}) {
    for (Object* wheel : *side) wheel->Rotate(roll);
  }
}

void EnemyCarMovement::LieOnGround() {
  const std::optional<RayHit> ground = Raycast(position(), -kUp, kGroundReach, LayerMask::All(), Triggers::kIgnore);
  if (!ground) return;
  // Only the heading is kept from the present rotation; the tilt is built anew from the ground's
  // normal, so it cannot add up from frame to frame. The product applies the heading first, then
  // the tilt.
  const Quat level = FromToRotation(kUp, ground->normal) * AngleAxis(object().eulerAngles().y, kUp);
  object().SetRotation(Slerp(object().rotation(), level, kSettling));
}

}  // namespace rb
