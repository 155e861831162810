/*
 * Sets up one wheel and then keeps its model and skid effect in step with the physics. Mount comes
 * first, since PoseModel and UpdateSkid work on the model and collider it stores; the effect
 * itself is made by the first UpdateSkid that finds ground and is given a prefab.
 */
#include "vehicles/car/wheel_component.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/wheel.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kAudibleSlip = 0.5f;
constexpr float kSkiddingSlip = 0.6f;
// With all four locked the front lets go first, so hard braking runs straight on instead of into a spin.
constexpr float kFrontSkiddingGrip = 0.25f;
constexpr float kBackSkiddingGrip = 0.45f;
constexpr float kDustSpeed = 5;  // km/h

}  // namespace

void WheelComponent::Mount(Object& car, Object& model, const WheelSetting& wheelSetting, const CarSetting& setting) {
  wheel = model;
  const Ref<Object> hub = CreateObject(model.name() + "WheelCollider", &car);
  hub->SetPose(model.position(), car.rotation());
  startPos = hub->localPosition();
  collider = hub->Add<Wheel>([&](Wheel& made) {
    made.suspensionDistance = wheelSetting.Distance;
    made.radius = wheelSetting.Radius;
    made.mass = wheelSetting.Weight;
    made.ground = wheelSetting.ground;
    // front() goes by maxSteer, so that must be set before Mount, or a steered wheel would get the
    // back grip.
    made.skiddingSideGrip = front() ? kFrontSkiddingGrip : kBackSkiddingGrip;
    made.spring = setting.springs;
    made.damper = setting.dampers;
    made.forwardFriction = {
        .extremumSlip = 2, .asymptoteSlip = 20, .asymptoteValue = 5000, .stiffness = setting.stiffness};
    made.sidewaysFriction = {.asymptoteSlip = 2, .asymptoteValue = 7500, .stiffness = setting.stiffness};
  });
}

void WheelComponent::PoseModel(bool locked, bool showsSteering) {
  constexpr float kDegreesASecondPerRpm = 6;
  // One turn a minute is 360 / 60 = 6 degrees a second, so 100 rpm adds 600 degrees a second. A
  // locked wheel keeps its last angle.
  if (!locked) rotation = Repeat(rotation + Time::kStep * collider->rpm() * kDegreesASecondPerRpm, 360);
  // Covers a tenth of the remaining way at each call: from 0 towards 30 degrees it goes to 3, then
  // 5.7.
  if (showsSteering) rotation2 = Lerp(rotation2, collider->steerAngle, 0.1f);
  const Pose pose{startPos - kUp * collider->drop(), Euler(rotation, rotation2, 0), wheel->localScale()};
  wheel->SetLocalPose(pose);
}

void WheelComponent::UpdateSkid(const Driving& driving, const Prefab& effect, const std::vector<HitGround>& surfaces) {
  const auto& ground = collider->groundHit();
  if (!ground || !ground->collider) return StopSkid();
  if (!effect) return;
  if (!skid) {
    const Ref<Object> made = Instantiate(effect, ground->point, kNoRotation, wheel->parent());
    made->SetName("WheelParticle");
    skid = made->Get<Particles>();
    skidSound = made->Get<AudioSource>();
  }

  const float slip = std::abs(ground->sidewaysSlip);
  const bool moving = driving.speed > 1;
  bool loose = false;
  for (const HitGround& surface : surfaces) {
    if (!ground->collider->HasTag(surface.tag)) continue;
    if (moving && (driving.brake || slip > kAudibleSlip) && skidSound->clip() != surface.brakeSound) {
      skidSound->SetClip(surface.brakeSound);
    }
    skid->startColor = surface.brakeColor;
    loose = surface.grounded;
  }

  // Loose ground throws dust above 5 km/h even without slip, and starts no sound. Elsewhere,
  // without the brake, a slip of 0.55 picks the clip yet stays below the skidding mark. A front
  // wheel that skids while accel is zero or more is left as it was.
  if (loose && driving.speed > kDustSpeed && !driving.brake) {
    skid->emissionEnabled = true;
  } else if (!moving || (!driving.brake && slip <= kSkiddingSlip)) {
    StopSkid();
  } else if (driving.accel < 0 || !front()) {
    skid->emissionEnabled = true;
    if (!skidSound->isPlaying()) skidSound->Play();
  }
}

// Does nothing before the first touch of the ground, when there is no effect yet.
void WheelComponent::StopSkid() {
  if (skid) skid->emissionEnabled = false;
}

}  // namespace rb
