#pragma once

#include "enemies/zombie/enemy_movement.h"

namespace rb {

class GroupController;

// The movement of a group's member. The group picks its path; one that has left the group hunts by itself.
class EnemyInGroupMovement : public EnemyMovement {
 public:
  static void Describe(Schema<EnemyInGroupMovement>& type);

  // The group sets these.
  bool isInGroup = false;
  bool isInGroupRage = false;
  bool isInGroupPatrol = false;
  bool isWaitingForOthers = false;
  bool isVeryCloseToTarget = false;  // to the patrol point, when it arrived

 private:
  void OnCreate() override;
  bool SeesTarget() const override { return TargetIsPresent(); }
  void Act() override;
  void OnRecovered() override;

  Ref<GroupController> groupController;  // an ambush has none
};

}  // namespace rb
