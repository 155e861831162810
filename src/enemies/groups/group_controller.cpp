/*
 * Leads a pack through rest or patrol, rage and return, and switches its members off while the
 * player is far away. OnFrame first settles whether they are on, then drops the dead, then makes
 * one pass that finds both provocation and arrival. Rage overrides patrol; when it ends, SendAllTo
 * clears the waiting flags and puts the pack back on its ring. EnemyInGroupMovement reads the
 * flags set here to choose its behaviour.
 */
#include "enemies/groups/group_controller.h"

#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "enemies/groups/enemy_in_group_movement.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

// Of the path that is left.
constexpr float kArrival = 5;
// Looser once someone is waiting, as those already there can block the spot: with 5.5 left, a
// member has arrived only if another already waits.
constexpr float kArrivalBehindOthers = 6;
constexpr float kVeryClose = 2;

}  // namespace

void GroupController::Describe(Schema<GroupController>& type) {
  type.Base<ZombieGroup>()
      .Field("isPatrol", &GroupController::isPatrol)
      .Field("points", &GroupController::points)
      .Field("isDisabledWhenFarFromPlayer", &GroupController::isDisabledWhenFarFromPlayer)
      .Field("activationDistance", &GroupController::activationDistance)
      .Field("histeresis", &GroupController::histeresis)
      .Field("distanceCheckInterval", &GroupController::distanceCheckInterval)
      .Shown("currentPoint", &GroupController::currentPoint)
      .Shown("areObjectsEnabled", &GroupController::areObjectsEnabled)
      .Shown("zombiesActivatingMusic", &GroupController::zombiesActivatingMusic);
}

void GroupController::OnCreate() {
  ZombieGroup::OnCreate();
  mapManager::carSelectPanelClosed.Add(this, &GroupController::UpdateZombiesActiveStatus);
}

void GroupController::OnJoined(EnemyInGroupMovement& member) { member.isInGroupPatrol = isPatrol; }

void GroupController::UpdateZombiesActiveStatus() {
  if (!isDisabledWhenFarFromPlayer) return;
  distanceCheckTimer = 0;
  zombiesActivatingMusic = 0;
  float nearest = kInfinity;
  for (const ZombieChild& member : enemies) {
    if (member.dead()) continue;
    const float distance = Distance(member.gameObject->position(), player->position());
    if (distance < musicActivationDistance) ++zombiesActivatingMusic;
    nearest = std::min(nearest, distance);
  }
  // The limit depends on the present state so that the pack does not flicker at the edge. With 500
  // and 50, a pack at 470 stays on if it was on and off if it was off. With nobody alive, nearest
  // is infinite and the result is off.
  const bool on = nearest < (areObjectsEnabled ? activationDistance : activationDistance - histeresis);
  if (std::exchange(areObjectsEnabled, on) == on) return;
  for (const ZombieChild& member : enemies) {
    if (!member.dead()) member.gameObject->SetActive(on);
  }
}

void GroupController::OnFrame() {
  if (paused) return;
  if (isDisabledWhenFarFromPlayer) {
    distanceCheckTimer += Time::delta();
    if (distanceCheckTimer > distanceCheckInterval) UpdateZombiesActiveStatus();
  }
  if (!areObjectsEnabled) return;

  std::erase_if(enemies, std::mem_fn(&ZombieChild::dead));
  bool provoked = false;
  bool allWaiting = true;
  // No early exit on provocation: HasArrived also marks members as waiting, so each patroller out
  // of rage range must be asked.
  for (const ZombieChild& member : enemies) {
    if (IsWithin(member, groupRageDistance)) {
      provoked = true;
    } else if (isPatrol && !HasArrived(*member.enemyMovement)) {
      allWaiting = false;
    }
  }
  const bool wasRaging = std::exchange(rage, provoked);
  if (rage) return HuntPlayer();
  if (wasRaging) {
    for (const ZombieChild& member : enemies) member.enemyMovement->isInGroupRage = false;
    ReturnToLastPoint();
  }
  // Those that had all come to the point before the rage walk on from where they are.
  if (isPatrol && allWaiting) {
    isAnyAlreadyWaiting = false;
    onceNoticeScareSound = false;
    GotoNextPoint();
  }
}

bool GroupController::HasArrived(EnemyInGroupMovement& member) {
  // The shared flag is raised here, on the pass after the first arrival, and not at the moment of
  // arriving.
  if (member.isWaitingForOthers) return isAnyAlreadyWaiting = true;
  const NavAgent& agent = member.GetNavAgent();
  const float remaining = agent.remainingDistance();
  if (!agent.running() || agent.pathPending() || remaining >= (isAnyAlreadyWaiting ? kArrivalBehindOthers : kArrival)) {
    return false;
  }
  member.isWaitingForOthers = true;
  member.isVeryCloseToTarget = remaining < kVeryClose;
  return true;
}

void GroupController::HuntPlayer() {
  // Sounds once, then stays silent through later rages until the patrol moves on to its next
  // point.
  if (!std::exchange(onceNoticeScareSound, true)) mapManager::Instance->sounds->Audio_FastZombieInRange();
  for (const ZombieChild& member : enemies) {
    EnemyInGroupMovement& movement = *member.enemyMovement;
    if (movement.GetNavAgent().running()) movement.pursuit.Follow(movement.GetNavAgent(), player->position());
    movement.isInGroupRage = true;
  }
}

void GroupController::GotoNextPoint() {
  if (!points.empty()) SendAllTo(Advance());
}

void GroupController::ReturnToLastPoint() {
  if (!points.empty()) SendAllTo(Rejoin());
}

void GroupController::SendToCurrentPoint(NavAgent& member) const {
  if (!points.empty()) member.SetDestination(points[GetCurrentPoint()]->position());
}

void GroupController::SendAllTo(Vec3 point) {
  for (const ZombieChild& member : enemies) {
    // Calls from outside OnFrame can come before the dead are dropped from the list.
    if (member.dead()) continue;
    EnemyInGroupMovement& movement = *member.enemyMovement;
    movement.SetFastMove();
    movement.isWaitingForOthers = movement.isVeryCloseToTarget = false;
    movement.GetNavAgent().SetDestination(point);
    movement.pursuit.Forget();
  }
}

}  // namespace rb
