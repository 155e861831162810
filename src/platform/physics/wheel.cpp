/*
 * Lists a wheel's settings for the schema, works out tyre grip from slip, and keeps the wheel
 * registered with the Body above it while it is enabled.
 */
#include "platform/physics/wheel.h"

#include "platform/scene/schema.h"

namespace rb {

void FrictionCurve::Describe(Schema<FrictionCurve>& type) {
  type.Field("extremumSlip", &FrictionCurve::extremumSlip)
      .Field("extremumValue", &FrictionCurve::extremumValue)
      .Field("asymptoteSlip", &FrictionCurve::asymptoteSlip)
      .Field("asymptoteValue", &FrictionCurve::asymptoteValue)
      .Field("stiffness", &FrictionCurve::stiffness);
}

float FrictionCurve::GripAt(float slip) const {
  // The sign of the slip does not matter. With the default curve a slip of 1.5 is halfway from 1
  // to 2, which gives 8750.
  return stiffness * Lerp(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, std::abs(slip)));
}

void Wheel::Describe(Schema<Wheel>& type) {
  type.Property("motorTorque", &Wheel::motorTorque, &Wheel::SetMotorTorque)
      .Field("brakeTorque", &Wheel::brakeTorque)
      .Field("steerAngle", &Wheel::steerAngle)
      .Field("radius", &Wheel::radius)
      .Field("mass", &Wheel::mass)
      .Field("suspensionDistance", &Wheel::suspensionDistance)
      .Field("spring", &Wheel::spring)
      .Field("damper", &Wheel::damper)
      .Field("forwardFriction", &Wheel::forwardFriction)
      .Field("sidewaysFriction", &Wheel::sidewaysFriction)
      .Field("skiddingSideGrip", &Wheel::skiddingSideGrip)
      .Field("ground", &Wheel::ground)
      .Shown("rpm", &Wheel::rpm);
}

void Wheel::SetMotorTorque(float torque) {
  motorTorque_ = torque;
  // A sleeping body would not feel the motor, while a torque of zero is no reason to wake it.
  if (torque != 0 && body_) body_->WakeUp();
}

void Wheel::OnEnable() {
  body_ = object().GetInParents<Body>();
  if (!body_) Fail("a Wheel needs a Body above it");
  body_->wheels_.push_back(this);
}

void Wheel::OnDisable() {
  // The Body holds a plain pointer to this wheel, so it has to be taken out here.
  if (body_) std::erase(body_->wheels_, this);
  groundHit_.reset();
  // The wheel starts from rest when it is enabled again, but its motor torque is kept.
  spin_ = 0;
}

}  // namespace rb
