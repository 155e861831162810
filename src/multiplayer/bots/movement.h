#pragma once

#include "platform/scene/component.h"

namespace rb {

class Health;
class VehicleDamage;

// How a bot's other parts reach its legs: its target, and its hops.
class Movement : public Component {
 public:
  virtual Ref<Object> GetTarget() const = 0;
  virtual void SetTarget(Object& target) = 0;
  // By the usual rules: the player's car for a bot that was after him, else anyone near.
  virtual Ref<Object> GetNewTarget() = 0;
  virtual Ref<Object> GetNewTarget(float radius) = 0;
  virtual Ref<Health> GetTargetHealth() const = 0;
  virtual Ref<VehicleDamage> GetTargetVehicleDamage() const = 0;
  virtual void StopFindingAndChasingTarget() = 0;
  virtual void AddTargetToBlackList(Object& target) = 0;
  virtual void StartLookingForTarget() = 0;
  virtual void Jump(bool forward) = 0;
  virtual bool IsGrounded() const = 0;
};

}  // namespace rb
