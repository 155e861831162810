/*
 * Walks a ring of points without stopping, checking each frame in Act whether to head for the next
 * one. A negative nextPoint, which LeaveRing sets, means the zombie is off the ring and must first
 * rejoin it.
 */
#include "enemies/groups/enemy_patrol_movement.h"

#include "platform/navigation/nav_agent.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kArrival = 5;
constexpr float kGrudgeRange = 100;  // a target further off gives way to the player

}  // namespace

void EnemyPatrolMovement::Describe(Schema<EnemyPatrolMovement>& type) {
  type.Base<EnemyMovement>()
      .Field("points", &EnemyPatrolMovement::points)
      .Shown("currentPoint", &EnemyPatrolMovement::currentPoint);
}

void EnemyPatrolMovement::OnCreate() {
  EnemyMovement::OnCreate();
  StartPatrol();
}

void EnemyPatrolMovement::StartPatrol() {
  // The next point is set while almost 5 of the path is left, so braking would only slow each
  // turn.
  nav->autoBraking = false;
  GotoNextPoint();
}

void EnemyPatrolMovement::GotoNextPoint() {
  if (!points.empty()) nav->SetDestination(Advance());
}

void EnemyPatrolMovement::ReturnToLastPoint() {
  if (!points.empty()) nav->SetDestination(Rejoin());
}

void EnemyPatrolMovement::WalkRing() {
  if (!nav->running()) return;
  if (nextPoint < 0) {
    ReturnToLastPoint();
    pursuit.Forget();
  } else if (!nav->pathPending() && nav->remainingDistance() < kArrival) {
    GotoNextPoint();
  }
}

void EnemyPatrolMovement::Act() {
  WalkRing();
  if (dist > kGrudgeRange && target != player) SetTarget(*player, false);
}

}  // namespace rb
