/*
 * Chooses what a zombie does when it may be alone, on patrol or in a group. OnCreate settles group
 * membership from the parent, OnFrame holds the target on the player, and Act takes the first
 * branch that fits the role and the distance.
 */
#include "enemies/earlier/movement_old.h"

#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "enemies/groups/group_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kShuffleRadius = 2;  // while it waits for its group

}  // namespace

void MovementOld::Describe(Schema<MovementOld>& type) {
  type.Base<EnemyPatrolMovement>().Field("isPatrol", &MovementOld::isPatrol);
}

void MovementOld::OnCreate() {
  EnemyMovement::OnCreate();
  const Object* group = object().parent();
  // Membership rests on the parent's tag alone, so groupController can still be empty, which
  // OnRecovered allows for.
  isInGroup = group && group->HasTag(tags::kZombieGroup);
  if (isInGroup) groupController = group->Get<GroupController>();
  if (isPatrol) StartPatrol();
}

float MovementOld::ChaseSpeed() const { return RunnerSpeed(); }

void MovementOld::FollowPause() { mapManager::FollowPause(this); }

void MovementOld::OnFrame() {
  // Done before the base frame, so that the frame already works with the player as its target.
  if (target != player) SetTarget(*player, false);
  EnemyMovement::OnFrame();
}

void MovementOld::OnRecovered() {
  if (!isInGroup) {
    if (isPatrol) ReturnToLastPoint();
  } else if (groupController && !isInGroupRage) {
    groupController->SendToCurrentPoint(*nav);
  }
}

// The order decides: a group member never reaches the throw or the lone chase, and a grenade
// zombie beyond throwing range falls through to the later branches.
void MovementOld::Act() {
  if (isScientist) {
    StalkAsScientist();
  } else if (isInGroup) {
    ActInGroup();
  } else if (isGrenadeZombie && dist < kThrowRange) {
    StandToThrow();
  } else if (dist < kSightRange) {
    Chase();
    Scream();
    LeaveRing();
  } else if (isPatrol) {
    WalkRing();
  } else {
    Wander();
  }
}

// A patrolling member that is not both waiting and very close to its target gets no order here, so
// its course stays as it was set.
void MovementOld::ActInGroup() {
  if (isInGroupRage) {
    if (nav->enabled()) MatchGaitToTarget();
  } else if (!isInGroupPatrol) {
    Wander();
  } else if (isWaitingForOthers && isVeryCloseToTarget) {
    if (timer >= wanderTimer && bothAlive() && nav->enabled()) StepWithin(kShuffleRadius);
    SetSlowMove();
  }
}

}  // namespace rb
