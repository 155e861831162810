/*
 * Holds a rigid body's settings and motion, and keeps the dynamics informed of whether to simulate
 * it. FollowState derives that from running, kinematic and asleep, and calls the dynamics only
 * when the answer changes; what alters one of these must call it afterwards, directly or through
 * WakeUp. A new mass or centre only marks the distribution as unknown, and distribution() works it
 * out at the next use.
 */
#include "platform/physics/body.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigid.h"
#include "platform/physics/wheel.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

// The place in this list is the bit number in frozen_: "x" and "yaw" together are 1 + 16 = 17.
constexpr std::array kFreezeNames = {"x", "y", "z", "pitch", "yaw", "roll"};

}  // namespace

void Body::Describe(Schema<Body>& type) {
  type.Property("mass", &Body::mass, &Body::SetMass)
      .Property("kinematic", &Body::isKinematic, &Body::SetKinematic)
      .Property("gravity", &Body::usesGravity, &Body::SetGravity)
      .Property("freeze", &Body::frozenNames, &Body::SetFrozenByName)
      .Property("centerOfMass", &Body::centerOfMass, &Body::SetCenterOfMass)
      .Field("drag", &Body::drag)
      .Field("angularDrag", &Body::angularDrag)
      .Field("ploughs", &Body::ploughs)
      .Field("kinematicContacts", &Body::kinematicContacts)
      .Field("sleeping", &Body::asleep_)
      .Shown("velocity", &Body::velocity)
      .Operation("SetKinematic", &Body::SetKinematic);
}

Body::Body() = default;
Body::~Body() = default;

void Body::SetKinematic(bool kinematic) {
  if (std::exchange(kinematic_, kinematic) == kinematic) return;
  velocity_ = angularVelocity_ = Vec3(0);
  // Or they would drive it off again as it comes back to life.
  for (Wheel* wheel : wheels_) wheel->spin_ = 0;
  // A body that comes back from being kinematic starts awake, so FollowState adds it to the
  // dynamics if it is running.
  asleep_ = false;
  FollowState();
  if (!pieces_.empty()) physics::Get().space.NoteChanged(*this);
}

void Body::SetMass(float mass) {
  // Written this way, the test turns away NaN as well.
  if (!(mass > 0)) Fail("a mass must be above 0");
  mass_ = mass;
  NoteReshaped();
}

void Body::SetFrozen(unsigned freezes) {
  // A sleeping body is not simulated and would not respond to the change until something else woke
  // it.
  if (std::exchange(frozen_, freezes) != freezes && created()) WakeUp();
}

void Body::SetFrozenByName(const Json& names) {
  unsigned freezes = kFree;
  for (const Json& name : names.items()) freezes |= 1u << FindChoice(name, kFreezeNames);
  SetFrozen(freezes);
}

Json Body::frozenNames() const {
  Json names = Json::MakeArray();
  for (size_t i = 0; i < kFreezeNames.size(); ++i) {
    if (frozen_ >> i & 1) names.Push(kFreezeNames[i]);
  }
  return names;
}

void Body::SetGravity(bool on) {
  if (std::exchange(gravity_, on) != on && created()) WakeUp();
}

Vec3 Body::centerOfMass() const { return distribution().center; }

void Body::SetCenterOfMass(Vec3 center) {
  if (hasCenter_ && distribution_.center == center) return;
  // From now on distribution() keeps this centre and works out only the inertia.
  hasCenter_ = true;
  distribution_.center = center;
  NoteReshaped();
}

// The mass is taken to fill the box around the solid colliders.
const Body::Distribution& Body::distribution() const {
  if (distributionKnown_) return distribution_;
  physics::Get().space.CatchUp();
  const glm::mat3 turn = glm::mat3_cast(object().rotation());
  Vec3 low(kInfinity), high(-kInfinity);
  for (const physics::Piece* piece : pieces_) {
    if (piece->trigger) continue;
    for (int i = 0; i < 3; ++i) {
      const auto reach = [&](float side) {
        // Measures along one of the body's own axes, from its position. A support point at 1 on a
        // shape of radius 0.25 reaches 1.25.
        return glm::dot(piece->shape.Support(turn[i] * side) - position(), turn[i]) + side * piece->shape.radius();
      };
      low[i] = std::min(low[i], reach(-1));
      high[i] = std::max(high[i], reach(1));
    }
  }
  // With no solid collider low is still above high, and a box of side 1 round the position stands
  // in.
  if (low.x > high.x) low = -(high = Vec3(0.5f));
  const Vec3 squares = (high - low) * (high - low);
  // The inertia of a solid box about its middle. A mass of 12 in a box of 1 by 2 by 3 has squares
  // 1, 4 and 9, and so gets 13, 10 and 5.
  distribution_.inertia = mass_ / 12 * Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y);
  if (!hasCenter_) distribution_.center = (low + high) / 2.0f;
  distributionKnown_ = true;
  return distribution_;
}

void Body::NoteReshaped() {
  reshaped_ = true;
  distributionKnown_ = false;
}

void Body::SetVelocity(Vec3 velocity) {
  if (kinematic_) return;
  velocity_ = velocity;
  if (velocity != Vec3(0) && asleep_) WakeUp();
}

void Body::SetAngularVelocity(Vec3 velocity) {
  if (kinematic_) return;
  angularVelocity_ = velocity;
  if (velocity != Vec3(0) && asleep_) WakeUp();
}

Vec3 Body::SpinFrom(Vec3 torqueImpulse) const {
  const Quat rotation = object().rotation();
  // The inertia is known along the body's axes, so the impulse is turned into them, divided, and
  // turned back.
  return rotation * (glm::conjugate(rotation) * torqueImpulse / distribution().inertia);
}

void Body::AddExplosionForce(float force, Vec3 center, float radius, float upward) {
  const float gap = std::min(Distance(center, position()), Distance(center, worldCenterOfMass()));
  // The force fades evenly with distance: at a gap of 4 in a radius of 10 the share is 0.6, and
  // from 10 on it is 0. A radius of 0 or less gives full force at any distance.
  const float share = radius > 0 ? Clamp01(1 - gap / radius) : 1;
  // Lowering the centre by `upward` tilts the push up. If no direction is left, it goes straight
  // up.
  const Vec3 away = Normalized(worldCenterOfMass() - (center - kUp * upward));
  AddForce((away == Vec3(0) ? kUp : away) * force * share);
}

void Body::Sleep() {
  if (kinematic_) return;
  velocity_ = angularVelocity_ = Vec3(0);
  asleep_ = true;
  FollowState();
}

void Body::WakeUp() {
  asleep_ = false;
  stillFor_ = 0;
  FollowState();
}

void Body::FollowState() {
  const bool simulated = running() && !kinematic_ && !asleep_;
  // Repeated calls end here, so the body is not added or removed twice.
  if (simulated == simulated_) return;
  simulated_ = simulated;
  stillFor_ = 0;
  if (simulated) {
    physics::Get().dynamics.Add(*this);
  } else {
    physics::Get().dynamics.Remove(*this);
  }
}

void Body::OnCreate() {
  WatchMovement();
  // Colliders that were there before this body was added.
  for (const Ref<Collider>& collider : object().GetAllInChildren<Collider>()) {
    static_cast<Component&>(*collider).OnReparented();
  }
}

void Body::OnEnable() { FollowState(); }

void Body::OnDisable() {
  velocity_ = angularVelocity_ = Vec3(0);
  asleep_ = false;
  if (std::exchange(simulated_, false)) physics::Get().dynamics.Remove(*this);
}

void Body::OnDestroy() {
  // The pieces may be there after the body, so none may keep a pointer to it.
  for (physics::Piece* piece : std::exchange(pieces_, {})) piece->body = nullptr;
}

void Body::OnMoved() {
  // The dynamics also move the object when they write back their results. Waking for that would
  // reset stillFor_ each time.
  if (kinematic_ || (simulated_ && physics::Get().dynamics.isPlacingObjects())) return;
  displaced_ = true;
  WakeUp();
}

}  // namespace rb
