#pragma once

#include <span>

#include "platform/physics/queries.h"
#include "platform/physics/wheel.h"

namespace rb::physics {

class Space;

// One step of a wheeled body's springs, brakes and tyres. The tyres are solved together, as limited impulses, which
// keeps a parked car still on a slope and any stiffness stable.
class WheelSolver {
 public:
  WheelSolver(Space& space, Body& body);

  // `pull` is what gravity adds to the velocity in this step. True while a motor is driving.
  bool Roll(std::span<Wheel* const> wheels, Vec3 pull);

 private:
  // A direction in which a wheel pushes the body, and the impulse that it has given so far.
  struct Push {
    Vec3 direction{0}, lever{0}, spin{0};
    float softness = 0;  // the change in speed that an impulse of 1 makes
    float impulse = 0;
  };
  struct Tyre {
    Wheel* wheel = nullptr;
    Push up, forward, sideways;
    float springImpulse = 0;
    float leastRise = 0;  // the bump stop: the lowest speed allowed along `up`
    float freeSpin = 0;   // with only the motor acting
    float forwardGrip = 0, sidewaysGrip = 0, sidewaysGive = 0;
  };

  std::optional<RayHit> FindGround(const Wheel& wheel) const;
  Tyre Plant(Wheel& wheel, const RayHit& ground, float usualLoad) const;
  void Solve(Tyre& tyre);
  void Steady();
  Push MakePush(Vec3 direction, Vec3 arm) const;
  float SpeedAlong(const Push& push) const;
  void SetImpulse(Push& push, float impulse);

  Space& space_;
  Body& body_;
  Vec3 center_, up_, velocity_, angularVelocity_;
};

}  // namespace rb::physics
