#pragma once

#include "enemies/groups/enemy_patrol_movement.h"

namespace rb {

class GroupController;

// The first design of a zombie's movement, with every role in one. Unlike its successors it only ever hunts the player,
// breaks off a patrol to do so, and is the same in every mode.
class MovementOld : public EnemyPatrolMovement {
 public:
  static void Describe(Schema<MovementOld>& type);

  // For whoever leads its group.
  bool isInGroup = false;
  bool isInGroupRage = false;
  bool isInGroupPatrol = false;
  bool isWaitingForOthers = false;
  bool isVeryCloseToTarget = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
  bool SeesTarget() const override { return true; }
  void Act() override;
  void OnRecovered() override;
  float ChaseSpeed() const override;
  void FollowPause() override;

  void ActInGroup();

  bool isPatrol = false;
  Ref<GroupController> groupController;
};

}  // namespace rb
