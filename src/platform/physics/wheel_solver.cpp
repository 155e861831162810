#include "platform/physics/wheel_solver.h"

#include <array>

#include "platform/physics/space.h"

namespace rb::physics {
namespace {

constexpr size_t kMostTyres = 8;
constexpr int kPasses = 8;
constexpr float kSteepestGround = 0.5f;  // cosine
// Tyre forces act this share of the way down from the centre of mass: enough to lean, too little to roll over.
constexpr float kLeverShare = 0.3f;
constexpr float kFullSlide = 5;       // units a second
constexpr float kRollingSpeed = 8;    // slower than this a tyre stiffens, until at rest it does not give at all
constexpr float kFastestBump = 1.2f;  // units a second
constexpr float kAirDamping = 3;      // share of the pitch and roll lost each second
constexpr float kMostGrip = 6;

float Inertia(const Wheel& wheel) { return wheel.mass * wheel.radius * wheel.radius / 2; }

}  // namespace

WheelSolver::WheelSolver(Space& space, Body& body)
    : space_(space),
      body_(body),
      center_(body.worldCenterOfMass()),
      up_(body.object().up()),
      velocity_(body.velocity()),
      angularVelocity_(body.angularVelocity()) {}

bool WheelSolver::Roll(std::span<Wheel* const> wheels, Vec3 pull) {
  const float usualLoad = body_.mass() * Length(kGravity) / static_cast<float>(wheels.size());
  std::array<Tyre, kMostTyres> planted;
  size_t count = 0;
  bool driving = false;
  for (Wheel* wheel : wheels) {
    driving = driving || wheel->motorTorque_ != 0;
    wheel->spin_ += wheel->motorTorque_ * Time::kStep / Inertia(*wheel);
    if (const auto ground = FindGround(*wheel); ground && count < kMostTyres) {
      planted[count++] = Plant(*wheel, *ground, usualLoad);
    } else {
      wheel->groundHit_.reset();
      wheel->drop_ = wheel->suspensionDistance;
      wheel->spin_ = MoveTowards(wheel->spin_, 0, wheel->brakeTorque * Time::kStep / Inertia(*wheel));
    }
  }

  const std::span tyres(planted.data(), count);
  velocity_ += pull;
  for (Tyre& tyre : tyres) SetImpulse(tyre.up, tyre.springImpulse);
  // Back and forth, so that no side is favoured and the car runs straight.
  for (int pass = 0; pass < kPasses; ++pass) {
    for (size_t i = 0; i < count; ++i) Solve(tyres[(pass + Time::step()) % 2 ? count - 1 - i : i]);
  }
  for (const Tyre& tyre : tyres) tyre.wheel->groundHit_->sidewaysSlip = SpeedAlong(tyre.sideways) / kFullSlide;
  if (tyres.empty()) Steady();
  body_.SetVelocity(velocity_);
  body_.SetAngularVelocity(angularVelocity_);
  return driving;
}

std::optional<RayHit> WheelSolver::FindGround(const Wheel& wheel) const {
  constexpr float kInward = 0.15f;  // a second try, for a ray that fell into a crack
  const LayerMask mask = wheel.ground & space_.LayersMet(wheel.object().layer());
  const auto solid = [&](const Piece& piece) {
    return !piece.trigger && piece.body != &body_ && mask.Has(piece.layer);
  };
  const Vec3 top = wheel.position() + up_ * wheel.radius;
  const Vec3 toMiddle = center_ - top - up_ * glm::dot(center_ - top, up_);
  for (const Vec3 origin : {top, top + Normalized(toMiddle) * kInward}) {
    const auto hit = space_.Raycast(origin, -up_, 2 * wheel.radius + wheel.suspensionDistance, solid);
    if (hit && glm::dot(hit->normal, up_) > kSteepestGround) return hit;
  }
  return std::nullopt;
}

WheelSolver::Tyre WheelSolver::Plant(Wheel& wheel, const RayHit& ground, float usualLoad) const {
  const float drop = ground.distance - 2 * wheel.radius;
  wheel.drop_ = std::max(drop, 0.0f);
  wheel.groundHit_ = {ground.collider, ground.point};

  const Vec3 arm = ground.point - center_;
  const Vec3 raisedArm = arm - up_ * glm::dot(arm, up_) * (1 - kLeverShare);
  const Vec3 heading = wheel.object().rotation() * Euler(0, wheel.steerAngle, 0) * kForward;
  const Vec3 right = Normalized(glm::cross(ground.normal, heading));
  Tyre tyre{&wheel, MakePush(ground.normal, arm), MakePush(glm::cross(right, ground.normal), raisedArm),
            MakePush(right, raisedArm)};

  // The damper feels the body's motion, not the ground's, so a kerb is no hammer blow.
  const float pressed = wheel.suspensionDistance - wheel.drop_;
  const float load = std::max(wheel.spring * pressed - wheel.damper * SpeedAlong(tyre.up), 0.0f);
  tyre.springImpulse = load * Time::kStep;
  tyre.leastRise = drop >= 0 ? -drop / Time::kStep : std::min(-drop / 4 / Time::kStep, kFastestBump);
  tyre.freeSpin = wheel.spin_;

  // Grip follows the load only in part, or every shift of weight would unsettle the car.
  const float weighted = std::min(0.6f + 0.4f * load / usualLoad, 1.3f) * Time::kStep;
  const float speed = SpeedAlong(tyre.forward);
  const float skid = wheel.spin_ * wheel.radius - speed;
  const float sideShare = Lerp(1.0f, wheel.skiddingSideGrip, std::abs(skid) / std::max(std::abs(speed), kRollingSpeed));
  const FrictionCurve& side = wheel.sidewaysFriction;
  // However stiff, no tyre holds more than this many times its share of the weight, or a car at rest would stop
  // anything that ran into it dead, as a wall does.
  const float most = kMostGrip * usualLoad * Time::kStep;
  tyre.forwardGrip = std::min(wheel.forwardFriction.GripAt(skid) * weighted, most);
  tyre.sidewaysGrip = std::min(side.GripAt(SpeedAlong(tyre.sideways)) * sideShare * weighted, most);
  if (side.GripAt(0) > 0) {
    tyre.sidewaysGive = Clamp01(std::abs(speed) / kRollingSpeed) * side.extremumSlip / (side.GripAt(0) * Time::kStep);
  }
  return tyre;
}

void WheelSolver::Solve(Tyre& tyre) {
  const auto speedWithout = [&](const Push& push) { return SpeedAlong(push) - push.impulse * push.softness; };
  SetImpulse(tyre.up, std::max(tyre.springImpulse, (tyre.leastRise - speedWithout(tyre.up)) / tyre.up.softness));

  const float hold = -speedWithout(tyre.sideways) / (tyre.sideways.softness + tyre.sidewaysGive);
  SetImpulse(tyre.sideways, std::clamp(hold, -tyre.sidewaysGrip, tyre.sidewaysGrip));

  // First suppose that the brake holds the wheel; if that takes more than it has, the wheel turns against all of it.
  Wheel& wheel = *tyre.wheel;
  const float speed = speedWithout(tyre.forward), inertia = Inertia(wheel), brake = wheel.brakeTorque * Time::kStep;
  float impulse = std::clamp(-speed / tyre.forward.softness, -tyre.forwardGrip, tyre.forwardGrip);
  const float turning = tyre.freeSpin * inertia - impulse * wheel.radius;
  wheel.spin_ = 0;
  if (std::abs(turning) > brake) {
    const float spin = tyre.freeSpin - std::copysign(brake, turning) / inertia;
    impulse = (spin * wheel.radius - speed) / (tyre.forward.softness + wheel.radius * wheel.radius / inertia);
    impulse = std::clamp(impulse, -tyre.forwardGrip, tyre.forwardGrip);
    wheel.spin_ = spin - impulse * wheel.radius / inertia;
  }
  SetImpulse(tyre.forward, impulse);
}

// A jump should end on the wheels.
void WheelSolver::Steady() {
  const Vec3 tilting = angularVelocity_ - up_ * glm::dot(angularVelocity_, up_);
  angularVelocity_ -= tilting * (kAirDamping * Time::kStep);
}

WheelSolver::Push WheelSolver::MakePush(Vec3 direction, Vec3 arm) const {
  const Vec3 lever = glm::cross(arm, direction), spin = body_.SpinFrom(lever);
  return {direction, lever, spin, 1 / body_.mass() + glm::dot(lever, spin)};
}

float WheelSolver::SpeedAlong(const Push& push) const {
  return glm::dot(velocity_, push.direction) + glm::dot(angularVelocity_, push.lever);
}

void WheelSolver::SetImpulse(Push& push, float impulse) {
  const float change = impulse - std::exchange(push.impulse, impulse);
  velocity_ += push.direction * (change / body_.mass());
  angularVelocity_ += push.spin * change;
}

}  // namespace rb::physics
