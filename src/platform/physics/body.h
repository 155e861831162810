#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

class Joint;
class Json;
class Wheel;
namespace physics {
class Dynamics;
class Space;
struct Piece;
struct Rigid;
}  // namespace physics

inline const Vec3 kGravity{0, -9.81f, 0};

// Makes its object, with the colliders on and below it, one rigid thing. A dynamic body is moved by forces and never
// passes through a wall, however fast; a kinematic one is moved by whoever sets its object's pose.
class Body : public Component {
 public:
  // Along and about the world's axes. In data: a list such as ["y", "pitch", "roll"].
  enum Freeze : unsigned {
    kFree = 0,
    kX = 1,
    kY = 2,
    kZ = 4,
    kPitch = 8,
    kYaw = 16,
    kRoll = 32,
    kTilt = kPitch | kRoll,
    kRotation = kTilt | kYaw,
  };

  static void Describe(Schema<Body>& type);
  Body();
  ~Body() override;

  bool isKinematic() const { return kinematic_; }
  // Going kinematic, or dynamic again, drops the velocity and stops its wheels.
  void SetKinematic(bool kinematic);
  float mass() const { return mass_; }
  void SetMass(float mass);
  unsigned frozen() const { return frozen_; }
  void SetFrozen(unsigned freezes);
  bool usesGravity() const { return gravity_; }
  void SetGravity(bool on);
  // In the object's own space; the middle of its colliders unless set.
  Vec3 centerOfMass() const;
  void SetCenterOfMass(Vec3 center);
  Vec3 worldCenterOfMass() const { return position() + object().rotation() * centerOfMass(); }

  // A kinematic body reads zero, and ignores all that would move it.
  Vec3 velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);
  Vec3 angularVelocity() const { return angularVelocity_; }  // radians a second
  void SetAngularVelocity(Vec3 velocity);
  // Acts for one step.
  void AddForce(Vec3 force) { AddImpulse(force * Time::kStep); }
  void AddImpulse(Vec3 impulse) { SetVelocity(velocity_ + impulse / mass_); }
  void AddTorqueImpulse(Vec3 impulse) { SetAngularVelocity(angularVelocity_ + SpinFrom(impulse)); }
  // A force for one step that fades to nothing at `radius`, and pushes as if from `upward` units further down.
  void AddExplosionForce(float force, Vec3 center, float radius, float upward = 0);
  // The change of angular velocity that a torque impulse makes.
  Vec3 SpinFrom(Vec3 torqueImpulse) const;

  // A body that comes to rest sleeps, and costs nothing until something touches or moves it.
  bool isSleeping() const { return asleep_; }
  void Sleep();
  void WakeUp();

  float drag = 0;             // share of the velocity lost each second
  float angularDrag = 0.05f;  // the same for the spin
  // Kinematic bodies on these layers, if under a third of its mass, are touched but neither stop nor shove it.
  LayerMask ploughs;
  // Reports contacts while kinematic too, with scenery and with other kinematic bodies.
  bool kinematicContacts = false;

 private:
  friend class Joint;
  friend class Wheel;
  friend class physics::Dynamics;
  friend class physics::Space;
  struct Distribution {
    Vec3 center{0};
    Vec3 inertia{1};
  };

  const Distribution& distribution() const;
  void NoteReshaped();
  void FollowState();
  void SetFrozenByName(const Json& names);
  Json frozenNames() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnMoved() override;

  float mass_ = 1;  // kilograms
  bool kinematic_ = false;
  bool gravity_ = true;
  unsigned frozen_ = kFree;
  bool hasCenter_ = false;
  Vec3 velocity_{0};
  Vec3 angularVelocity_{0};

  bool asleep_ = false;
  bool simulated_ = false;  // running, dynamic and awake
  bool displaced_ = true;   // moved by something other than the simulation
  bool reshaped_ = true;    // the simulation's copy of its shape is out of date
  float stillFor_ = 0;      // seconds
  mutable Distribution distribution_;
  mutable bool distributionKnown_ = false;

  std::vector<physics::Piece*> pieces_;
  std::vector<Wheel*> wheels_;
  std::vector<Joint*> joints_;
  std::unique_ptr<physics::Rigid> rigid_;
};

}  // namespace rb
