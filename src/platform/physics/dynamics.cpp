#include "platform/physics/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/joint.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigid.h"
#include "platform/physics/wheel_solver.h"

namespace rb::physics {
namespace {

constexpr float kFastest = 150;     // units a second
constexpr float kFastestSpin = 20;  // radians a second
constexpr int kMostParts = 8;
constexpr float kReach = 0.3f;  // beyond a body's path, for its turning and for being shoved
constexpr int kObstacleLifeSteps = 25;
constexpr float kTouchingGap = 0.02f;
constexpr float kStillSpeed = 0.08f;  // units or radians a second
constexpr float kSecondsToSleep = 1;

Piece& PieceOf(const btCollisionShape* shape) { return *static_cast<Piece*>(shape->getUserPointer()); }

Piece& PieceOf(const btCollisionObject* object, int child) {
  const btCollisionShape* shape = object->getCollisionShape();
  // An obstacle has a lone shape, so `child` is ignored for it and callers may pass 0.
  return PieceOf(shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getChildShape(child) : shape);
}

bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  // A compound is let through so that Bullet goes on to its children, where the pieces can be
  // compared.
  return a->isCompound() || b->isCompound() || Get().space.Meet(PieceOf(a), PieceOf(b));
}

btTransform CenterOfMassFrame(const Body& body) {
  return btTransform(ToBullet(body.object().rotation()).normalized(), ToBullet(body.worldCenterOfMass()));
}

// 1 for each free axis and 0 for each frozen one, from three bits.
Vec3 FreeAxes(unsigned frozen) { return {!(frozen & 1), !(frozen & 2), !(frozen & 4)}; }

Vec3 Limited(Vec3 v, float most) { return Length(v) > most ? Normalized(v) * most : v; }

glm::vec4 SizeOf(const Convex& shape) {
  // The zeros make the thinnest side in BuildShape come out as the radius alone, for a capsule as
  // for a ball.
  if (shape.isRound()) return {0, shape.halfLength(), 0, shape.radius()};
  return {Length(shape.axes()[0]), Length(shape.axes()[1]), Length(shape.axes()[2]), 0};
}

class Dispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
    if (a->isStaticObject()) std::swap(a, b);
    // Without a response the contact still exists and NoteContacts reports it, but the solver does
    // not act on it. An obstacle has no Body as its user pointer, hence the swap above.
    return !b->isStaticObject() || !Ploughs(*static_cast<const Body*>(a->getUserPointer()), PieceOf(b, 0));
  }
};

// A base listed ahead of btDiscreteDynamicsWorld, so that these parts are built before the world
// that points at them and outlive it.
struct WorldParts {
  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
};

}  // namespace

// A body of mass 900 ploughs a kinematic one of 299 on a chosen layer, but not one of 300.
bool Ploughs(const Body& body, const Piece& piece) {
  return body.ploughs.Has(piece.layer) && piece.body && piece.body->isKinematic() &&
         piece.body->mass() < body.mass() / 3;
}

class Dynamics::World : public WorldParts, public btDiscreteDynamicsWorld {
 public:
  World() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    // Accelerate adds the pull itself, so that a body can go without it and wheels can take it
    // into account.
    setGravity({0, 0, 0});
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = ShapesMeet;
  }

 private:
  void solveConstraints(btContactSolverInfo& info) override {
    // Collisions have been found by now but not yet solved, so a contact dropped here pushes
    // nothing.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) DropSeamContacts(*dispatcher.getManifoldByIndexInternal(i));
    btDiscreteDynamicsWorld::solveConstraints(info);
  }

  // A body that slides fast along a wall or a floor built of several blocks sinks in a little, and would meet the
  // hidden end of the next block head on.
  static void DropSeamContacts(btPersistentManifold& manifold) {
    constexpr float kSlowest = 2, kInset = 0.02f, kProbe = 0.06f;
    const bool obstacleFirst = manifold.getBody0()->isStaticObject();
    if (!obstacleFirst && !manifold.getBody1()->isStaticObject()) return;
    const Piece& block = PieceOf(obstacleFirst ? manifold.getBody0() : manifold.getBody1(), 0);
    const btRigidBody& mover = *btRigidBody::upcast(obstacleFirst ? manifold.getBody1() : manifold.getBody0());
    if (block.body) return;
    // Backwards, since Bullet fills the gap of a removed point with the last one.
    for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
      const btManifoldPoint& contact = manifold.getContactPoint(i);
      // Bullet's normal points from the second body to the first; this one points from the block
      // to the mover.
      const btVector3 outward = obstacleFirst ? -contact.m_normalWorldOnB : contact.m_normalWorldOnB;
      if (mover.getLinearVelocity().dot(outward) > -kSlowest) continue;
      Vec3 probe = ToGlm(obstacleFirst ? contact.getPositionWorldOnA() : contact.getPositionWorldOnB());
      const glm::mat3 frame = block.shape.Frame();
      // Steps out of the touched face and a little in from the block's edges, to ask whether a
      // neighbour covers that spot. For a floor block that starts at x = 0 and is met on that end,
      // x becomes 0 - 0.06 + 0.02 = -0.04. If this lies inside the block before it, the end is
      // hidden and the contact goes.
      probe += ToGlm(outward) * kProbe - frame * glm::sign((probe - block.shape.center()) * frame) * kInset;
      bool hidden = false;
      Get().space.ForEachIn(btDbvtVolume::FromCR(ToBullet(probe), 0), [&](const Piece& other) {
        hidden = hidden || (other.obstacle && &other != &block && !other.body && other.shape.Contains(probe));
      });
      if (hidden) manifold.removeContactPoint(i);
    }
  }
};

Dynamics::Dynamics(PhysicsSystem& system) : system_(system), world_(std::make_unique<World>()) {}

Dynamics::~Dynamics() = default;

void Dynamics::Add(Body& body) {
  if (!body.rigid_) body.rigid_ = std::make_unique<Rigid>();
  body.displaced_ = true;
  body.rigid_->depth = 0;
  for (const Object* above = body.object().parent(); above; above = above->parent()) ++body.rigid_->depth;
  awake_.push_back(&body);
}

void Dynamics::Remove(Body& body) {
  for (Joint* joint : body.joints_) Unlink(*joint);
  if (body.rigid_->body.isInWorld()) world_->removeRigidBody(&body.rigid_->body);
  std::erase(awake_, &body);
}

// A body's own copy of the piece is replaced before the next step, since the body is marked as reshaped.
void Dynamics::Forget(Piece& piece) {
  if (piece.obstacle) Evict(*piece.obstacle);
}

// Contacts already made keep what they had; a sliding one is soon made afresh.
void Dynamics::Resurface(Piece& piece) {
  if (piece.obstacle && piece.obstacle->shape) SetSurface(piece.obstacle->object, piece);
  Body* body = piece.body;
  if (!body || !body->rigid_ || body->reshaped_) return;
  // A body has one surface for its whole compound, that of its first solid piece, just as
  // BuildShape chooses it. The other pieces' friction does not reach it.
  const auto first = std::ranges::find_if(body->pieces_, [](const Piece* own) { return !own->trigger; });
  if (first != body->pieces_.end() && *first == &piece) SetSurface(body->rigid_->body, piece);
}

void Dynamics::Evict(Obstacle& obstacle) {
  if (obstacle.shape) world_->removeCollisionObject(&obstacle.object);
  // The obstacle itself stays in the list until UpdateObstacles sweeps it out, so evicting is
  // possible while looping over the list.
  std::exchange(obstacle.piece, nullptr)->obstacle = nullptr;
}

void Dynamics::Step() {
  int parts = 1;
  for (size_t i = 0; i < awake_.size(); ++i) parts = std::max(parts, Prepare(*awake_[i]));  // may wake more
  UpdateObstacles();
  if (awake_.empty()) return;

  const float seconds = Time::kStep / static_cast<float>(parts);
  for (const Body* body : awake_) {
    for (Joint* joint : body->joints_) UpdateLink(*joint, seconds);
  }
  for (int i = 0; i < parts; ++i) {
    // With 0 substeps Bullet advances by exactly this time, instead of saving up time for fixed
    // steps of its own.
    world_->stepSimulation(seconds, 0);
    NoteContacts();
  }
  PlaceObjects();
}

// The order matters: BuildShape takes the body out of the world and marks it displaced, so the
// pose and the return to the world come after it. GatherObstacles looks along the velocity that
// Accelerate has just settled. Returns how many parts the step needs for this body.
int Dynamics::Prepare(Body& body) {
  Rigid& rigid = *body.rigid_;
  if (body.reshaped_) BuildShape(body);
  if (std::exchange(body.displaced_, false)) rigid.body.setCenterOfMassTransform(CenterOfMassFrame(body));
  if (!rigid.body.isInWorld()) world_->addRigidBody(&rigid.body);
  Accelerate(body);
  if (!GatherObstacles(body)) return 1;
  // Keeps the travel in one part below safeTravel, up to the cap: a move of 0.6 with a safeTravel
  // of 0.25 gives 1 + 2 = 3 parts of 0.2.
  return std::min(1 + static_cast<int>(Length(body.velocity_) * Time::kStep / rigid.safeTravel), kMostParts);
}

void Dynamics::Accelerate(Body& body) {
  const Vec3 pull = body.gravity_ ? kGravity * Time::kStep : Vec3(0);
  if (body.wheels_.empty()) {
    body.velocity_ += pull;
  } else if (WheelSolver(system_.space, body).Roll(body.wheels_, pull)) {
    body.stillFor_ = 0;
  }
  // The turning bits lie three above the sliding ones. Frozen kY | kPitch is 10, which gives
  // slides (1, 0, 1) and turns (0, 1, 1).
  const Vec3 slides = FreeAxes(body.frozen_), turns = FreeAxes(body.frozen_ >> 3);
  // The clamp makes a huge drag stop the body rather than reverse it.
  body.velocity_ = Limited(body.velocity_ * slides * Clamp01(1 - body.drag * Time::kStep), kFastest);
  body.angularVelocity_ =
      Limited(body.angularVelocity_ * turns * Clamp01(1 - body.angularDrag * Time::kStep), kFastestSpin);

  btRigidBody& rigid = body.rigid_->body;
  // Zeroing the velocity is not enough: these factors also keep the solver from pushing along a
  // frozen axis.
  rigid.setLinearFactor(ToBullet(slides));
  rigid.setAngularFactor(ToBullet(turns));
  rigid.setLinearVelocity(ToBullet(body.velocity_));
  rigid.setAngularVelocity(ToBullet(body.angularVelocity_));
}

void Dynamics::BuildShape(Body& body) {
  constexpr float kLeastTravel = 0.12f, kMostTravel = 0.5f;
  Rigid& rigid = *body.rigid_;
  if (rigid.body.isInWorld()) world_->removeRigidBody(&rigid.body);
  while (rigid.compound.getNumChildShapes() > 0) rigid.compound.removeChildShapeByIndex(0);
  // The compound keeps bare pointers to these shapes, so its children had to go first.
  rigid.shapes.clear();
  rigid.safeTravel = kMostTravel;

  system_.space.CatchUp();
  const btTransform frame = CenterOfMassFrame(body);
  for (Piece* piece : body.pieces_) {
    if (piece->trigger) continue;
    if (rigid.shapes.empty()) SetSurface(rigid.body, *piece);
    rigid.shapes.push_back(MakeShape(*piece));
    rigid.compound.addChildShape(frame.inverseTimes(FrameOf(*piece)), rigid.shapes.back().get());
    const glm::vec4 size = SizeOf(piece->shape);
    const float thinnest = std::min({size.x, size.y, size.z}) / 2 + size.w;
    // A running minimum over the pieces, between 0.12 and 0.5. A box 0.6 thick allows 0.3; a later
    // one 0.1 thick gives 0.05, raised to 0.12.
    rigid.safeTravel = std::clamp(thinnest, kLeastTravel, rigid.safeTravel);
  }
  rigid.compound.recalculateLocalAabb();
  rigid.body.setUserPointer(&body);
  rigid.body.setFlags(0);  // no gyroscopic force
  // Bullet must not put bodies to sleep by itself; PlaceObjects decides that.
  rigid.body.forceActivationState(DISABLE_DEACTIVATION);
  rigid.body.setMassProps(body.mass_, ToBullet(body.distribution().inertia));
  body.reshaped_ = false;
  body.displaced_ = true;
}

// True when anything solid is within its reach.
bool Dynamics::GatherObstacles(const Body& body) {
  bool any = false;
  system_.space.CatchUp();
  for (const Piece* own : body.pieces_) {
    if (own->trigger) continue;
    btDbvtVolume path = own->Bounds(kReach);
    path.SignedExpand(ToBullet(body.velocity_ * Time::kStep));
    system_.space.ForEachIn(path, [&](Piece& piece) {
      if (piece.trigger || piece.body == &body || !system_.space.Meet(*own, piece)) return;
      any = true;
      // Two bodies that lean on each other must not keep waking each other.
      if (piece.body && piece.body->asleep_ && body.stillFor_ == 0 && Length(body.velocity_) > 4 * kStillSpeed) {
        piece.body->WakeUp();
      }
      // Tested after the waking above: a body that now moves is in the world itself and must not
      // get an obstacle too.
      if (piece.body && piece.body->simulated_) return;
      if (!piece.obstacle) {
        piece.obstacle = obstacles_.emplace_back(std::make_unique<Obstacle>()).get();
        piece.obstacle->piece = &piece;
      }
      piece.obstacle->idleSteps = 0;
    });
  }
  return any;
}

// An obstacle is put where its piece is and has no velocity: a road that is moved under a car does not drag it.
void Dynamics::UpdateObstacles() {
  constexpr float kSameSize = 1e-3f;
  for (const auto& obstacle : obstacles_) {
    Piece* piece = obstacle->piece;
    if (!piece) continue;
    // GatherObstacles sets the count to 0 whenever a body comes near. Keeping an obstacle for a
    // while after that saves rebuilding it for a body that hovers at the edge of reach.
    if (++obstacle->idleSteps > kObstacleLifeSteps || (piece->body && piece->body->simulated_)) {
      Evict(*obstacle);
      continue;
    }
    if (obstacle->shape && obstacle->version == piece->version) continue;
    obstacle->version = piece->version;
    obstacle->object.setWorldTransform(FrameOf(*piece));
    // A piece that has moved without changing size keeps its Bullet shape; the new transform is
    // enough.
    if (obstacle->shape && glm::distance(obstacle->size, SizeOf(piece->shape)) < kSameSize) continue;

    if (obstacle->shape) world_->removeCollisionObject(&obstacle->object);
    obstacle->size = SizeOf(piece->shape);
    obstacle->shape = MakeShape(*piece);
    obstacle->object.setCollisionShape(obstacle->shape.get());
    SetSurface(obstacle->object, *piece);
    world_->addCollisionObject(&obstacle->object);
  }
  std::erase_if(obstacles_, [](const auto& obstacle) { return !obstacle->piece; });
}

void Dynamics::UpdateLink(Joint& joint, float seconds) {
  if (!joint.body_ || !joint.connectedBody) return;
  Body &a = *joint.body_, &b = *joint.connectedBody;
  // An end that is not simulated is replaced by the link's own fixedEnd. When a body falls asleep
  // or wakes, the choice changes and the link must be made again.
  Body* fixed = !a.simulated_ ? &a : !b.simulated_ ? &b : nullptr;
  if (joint.link_ && joint.link_->fixedBody != fixed) Unlink(joint);
  if (!joint.link_) {
    joint.link_ = std::make_unique<Link>();
    Link& link = *joint.link_;
    link.fixedBody = fixed;
    const auto end = [&](Body& body) -> btRigidBody& { return &body == fixed ? link.fixedEnd : body.rigid_->body; };
    // Bullet twists about x.
    const btTransform socket(ToBullet(joint.object().rotation() * Euler(0, 0, 90)), ToBullet(joint.position()));
    link.constraint = std::make_unique<btConeTwistConstraint>(end(a), end(b), CenterOfMassFrame(a).inverseTimes(socket),
                                                              CenterOfMassFrame(b).inverseTimes(socket));
    link.constraint->setLimit(Radians(joint.swing), Radians(joint.swing), Radians(joint.twist));
    world_->addConstraint(link.constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
  }
  if (fixed) joint.link_->fixedEnd.setCenterOfMassTransform(CenterOfMassFrame(*fixed));
  // Bullet compares impulses, so the force is multiplied by the length of one part: 500 over 0.005
  // seconds is 2.5. The cap keeps an infinite breakForce within Bullet's range.
  joint.link_->constraint->setBreakingImpulseThreshold(std::min<double>(joint.breakForce * seconds, BT_LARGE_FLOAT));
}

void Dynamics::Unlink(Joint& joint) {
  if (joint.link_) world_->removeConstraint(joint.link_->constraint.get());
  joint.link_.reset();
}

void Dynamics::NoteContacts() {
  for (int i = 0; i < world_->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *world_->dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < manifold.getNumContacts(); ++k) {
      const btManifoldPoint& point = manifold.getContactPoint(k);
      // Bullet also keeps points that are merely near. Such a gap counts as a touch only if an
      // impulse was applied there.
      if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
      system_.touches.NoteContact(*PieceOf(manifold.getBody0(), point.m_index0).collider,
                                  *PieceOf(manifold.getBody1(), point.m_index1).collider,
                                  ToGlm(point.getPositionWorldOnB()), ToGlm(point.m_normalWorldOnB));
      // One point is enough to report this pair.
      break;
    }
  }
}

void Dynamics::PlaceObjects() {
  // Parents first, since placing one carries its children along.
  const auto depth = [](const Body* body) { return body->rigid_->depth; };
  if (!std::ranges::is_sorted(awake_, {}, depth)) std::ranges::stable_sort(awake_, {}, depth);
  const size_t simulated = awake_.size();
  placingObjects_ = true;
  for (size_t i = 0; i < simulated; ++i) {
    Body& body = *awake_[i];
    const btRigidBody& rigid = body.rigid_->body;
    const btTransform& frame = rigid.getWorldTransform();
    // Bullet tracks the centre of mass, so the object's origin lies at minus that centre in its
    // frame: centre (0, 1, 0) in an upright frame at height 3 puts the object at height 2.
    body.object().SetPose(ToGlm(frame * ToBullet(-body.centerOfMass())), ToGlm(frame.getRotation()));
    body.velocity_ = ToGlm(rigid.getLinearVelocity());
    body.angularVelocity_ = ToGlm(rigid.getAngularVelocity());
  }
  placingObjects_ = false;

  // A second pass, so that objects are in place before joints break or bodies sleep. It runs
  // backwards, as does the joint loop, because either event can shorten the list being walked.
  for (size_t i = simulated; i-- > 0;) {
    Body& body = *awake_[i];
    for (size_t k = body.joints_.size(); k-- > 0;) {
      Joint& joint = *body.joints_[k];
      // Bullet disables a constraint whose impulse passed the threshold set in UpdateLink; the
      // joint follows suit.
      if (joint.link_ && !joint.link_->constraint->isEnabled()) joint.SetEnabled(false);
    }
    const bool still = Length(body.velocity_) < kStillSpeed && Length(body.angularVelocity_) < kStillSpeed;
    // Speed and spin must both stay low for over a second, so that a brief halt, as at the top of
    // a throw, does not count as rest.
    body.stillFor_ = still ? body.stillFor_ + Time::kStep : 0;
    if (body.stillFor_ > kSecondsToSleep) body.Sleep();
  }
}

}  // namespace rb::physics
