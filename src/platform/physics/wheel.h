#pragma once

#include <optional>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace rb {

namespace physics {
class WheelSolver;
}

// How hard a tyre under its usual load can push, by how fast it slides: it grips up to the extremum, and the force
// then falls to the asymptote.
struct FrictionCurve {
  static void Describe(Schema<FrictionCurve>& type);
  float GripAt(float slip) const;

  float extremumSlip = 1;       // units a second
  float extremumValue = 10000;  // newtons
  float asymptoteSlip = 2;
  float asymptoteValue = 7500;
  float stiffness = 1;  // multiplies both forces
};

// A sprung, spinning wheel that carries the nearest Body above it. Its object stands where the wheel's centre is
// with the spring fully pressed.
class Wheel : public Component {
 public:
  struct GroundHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float sidewaysSlip = 0;  // to the right; about 1 in a full slide
  };

  static void Describe(Schema<Wheel>& type);

  // Positive rolls forward.
  float rpm() const { return spin_ * 30 / kPi; }
  // Newton metres. Like the brake's, it holds until it is set again.
  float motorTorque() const { return motorTorque_; }
  void SetMotorTorque(float torque);
  // Empty in the air.
  const std::optional<GroundHit>& groundHit() const { return groundHit_; }
  // How far the wheel's centre hangs below its object.
  float drop() const { return drop_; }

  float brakeTorque = 0;  // newton metres
  float steerAngle = 0;   // degrees to the right
  float radius = 0.4f;
  float mass = 40;  // kilograms; it only resists the spin
  float suspensionDistance = 0.2f;
  float spring = 25000;  // newtons a unit
  float damper = 1500;   // newtons for each unit a second
  FrictionCurve forwardFriction;
  FrictionCurve sidewaysFriction;
  float skiddingSideGrip = 0.4f;  // the share of the sideways grip that is left while it is locked or spinning
  LayerMask ground = LayerMask::All();

 private:
  friend class Body;
  friend class physics::WheelSolver;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Body> body_;
  float motorTorque_ = 0;
  float spin_ = 0;  // radians a second
  float drop_ = 0;
  std::optional<GroundHit> groundHit_;
};

}  // namespace rb
