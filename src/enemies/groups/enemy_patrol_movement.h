#pragma once

#include "enemies/navigation/patrol_ring.h"
#include "enemies/zombie/enemy_movement.h"

namespace rb {

// A lone zombie that walks a ring of points and never gives chase.
class EnemyPatrolMovement : public EnemyMovement, public PatrolRing {
 public:
  static void Describe(Schema<EnemyPatrolMovement>& type);

  void GotoNextPoint();
  void ReturnToLastPoint();

 protected:
  void StartPatrol();
  // Goes on at each point, and back to the ring after `LeaveRing`.
  void WalkRing();
  void LeaveRing() { nextPoint = -1; }

 private:
  void OnCreate() override;
  bool SeesTarget() const override { return TargetIsPresent(); }
  void Act() override;
  void OnRecovered() override { ReturnToLastPoint(); }
};

}  // namespace rb
