#pragma once

#include "platform/physics/dynamics.h"
#include "platform/physics/overlaps.h"
#include "platform/physics/space.h"
#include "platform/physics/touches.h"
#include "platform/scene/system.h"

// Not for the game, which uses the components and queries.h.
namespace rb::physics {

class PhysicsSystem : public System {
 public:
  void Step() override {
    dynamics.Step();
    overlaps.Update();
    touches.Deliver();
  }

  Space space{*this};
  Dynamics dynamics{*this};
  Overlaps overlaps{*this};
  Touches touches;
};

inline PhysicsSystem& Get() { return GetSystem<PhysicsSystem>(); }

}  // namespace rb::physics
