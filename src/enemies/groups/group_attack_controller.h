#pragma once

#include "enemies/groups/zombie_group.h"

namespace rb {

// An ambush: its members spread round the player on a circle, and each goes for him alone once it is close.
class GroupAttackController : public ZombieGroup {
 public:
  static void Describe(Schema<GroupAttackController>& type);

  void UpdateZombiePaths();

 private:
  void OnFrame() override;
  void ReleaseMembers();

  float groupNavDistance = 10;   // the circle's radius
  float ambushAngle = 360;       // degrees of it that they spread over
  bool isFrontalAttack = true;   // that arc lies before the player, not behind him
  float pathUpdateInterval = 1;  // seconds

  bool rageEnabled = false;
  float nextActionTime = 0;
  Vec3 attactDirection = kForward;
};

}  // namespace rb
