/*
 * Chooses what a zombie does each frame from flags that its group sets. OnCreate finds the group
 * through the parent's tag, and Act then hunts alone, rages with the pack, or idles.
 */
#include "enemies/groups/enemy_in_group_movement.h"

#include "core/tags.h"
#include "enemies/groups/group_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/schema.h"

namespace rb {

void EnemyInGroupMovement::Describe(Schema<EnemyInGroupMovement>& type) {
  type.Base<EnemyMovement>()
      .Shown("isInGroup", &EnemyInGroupMovement::isInGroup)
      .Shown("isInGroupRage", &EnemyInGroupMovement::isInGroupRage)
      .Shown("isWaitingForOthers", &EnemyInGroupMovement::isWaitingForOthers);
}

void EnemyInGroupMovement::OnCreate() {
  EnemyMovement::OnCreate();
  const Object* group = object().parent();
  isInGroup = group && group->HasTag(tags::kZombieGroup);
  if (isInGroup) groupController = group->Get<GroupController>();
}

void EnemyInGroupMovement::OnRecovered() {
  // A raging member is left out, since the group's HuntPlayer steers it.
  if (groupController && !isInGroupRage) groupController->SendToCurrentPoint(*nav);
}

void EnemyInGroupMovement::Act() {
  // A patroller still on its way matches no branch below and simply keeps the path the group gave
  // it.
  if (!isInGroup) {
    if (dist >= kSightRange) return Wander();
    Pursue();
    Scream();
  } else if (isInGroupRage) {
    if (!alive()) nav->SetEnabled(false);
    if (nav->enabled()) MatchGaitToTarget();
  } else if (!isInGroupPatrol || (isWaitingForOthers && isVeryCloseToTarget)) {
    Wander();
  }
}

}  // namespace rb
