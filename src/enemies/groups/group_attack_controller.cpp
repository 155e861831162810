/*
 * Runs an ambush in stages: wait until one member comes near, spread them over an arc round the
 * player, then let each go as it closes in. OnFrame releases members first, so the paths it then
 * sets are for living ones only. Once rageEnabled is set it stays set.
 */
#include "enemies/groups/group_attack_controller.h"

#include "enemies/groups/circle_geometry.h"
#include "enemies/groups/enemy_in_group_movement.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kReleaseMargin = 5;  // outside the circle

}  // namespace

void GroupAttackController::Describe(Schema<GroupAttackController>& type) {
  type.Base<ZombieGroup>()
      .Field("groupNavDistance", &GroupAttackController::groupNavDistance)
      .Field("ambushAngle", &GroupAttackController::ambushAngle)
      .Field("isFrontalAttack", &GroupAttackController::isFrontalAttack)
      .Field("pathUpdateInterval", &GroupAttackController::pathUpdateInterval)
      .Shown("rageEnabled", &GroupAttackController::rageEnabled);
}

void GroupAttackController::OnFrame() {
  if (paused) return;
  ReleaseMembers();
  rageEnabled |= std::ranges::any_of(enemies, [&](const ZombieChild& m) { return IsWithin(m, groupRageDistance); });
  if (!rageEnabled || Time::now() <= nextActionTime) return;
  if (!std::exchange(rage, true)) {
    for (const ZombieChild& member : enemies) member.enemyMovement->isInGroupRage = true;
    // Fixed once, when the rage begins, so the arc does not swing round as the player turns.
    attactDirection = Normalized(Flat(player->forward())) * (isFrontalAttack ? 1.f : -1.f);
  }
  nextActionTime += pathUpdateInterval;
  UpdateZombiePaths();
}

void GroupAttackController::ReleaseMembers() {
  std::erase_if(enemies, [&](const ZombieChild& member) {
    // With a radius of 10 a member leaves at 15 or nearer, before it reaches its place on the
    // circle.
    const bool leaves = member.dead() || IsWithin(member, groupNavDistance + kReleaseMargin);
    if (leaves && member.gameObject) member.enemyMovement->isInGroup = false;
    return leaves;
  });
}

void GroupAttackController::UpdateZombiePaths() {
  if (enemies.empty()) return;
  const Vec3 center = player->position();
  // Sorting by angle gives neighbours neighbouring slots, so their ways need not cross; the id
  // settles ties.
  std::ranges::sort(enemies, {}, [&](const ZombieChild& member) {
    return std::pair(SignedAngle(attactDirection, Flat(member.gameObject->position() - center)),
                     member.gameObject->id());
  });
  const float step = ambushAngle / static_cast<float>(enemies.size());
  // Centres the slots on zero: 360 degrees and 4 members give -135, -45, 45 and 135.
  float slot = (step - ambushAngle) / 2;
  for (const ZombieChild& member : enemies) {
    const float angle = ApproachAngle(center, groupNavDistance, attactDirection, member.gameObject->position(), slot);
    const Vec3 place = center + AngleAxis(angle, kUp) * attactDirection * groupNavDistance;
    member.enemyMovement->GetNavAgent().SetDestination(place);
    slot += step;
  }
}

}  // namespace rb
