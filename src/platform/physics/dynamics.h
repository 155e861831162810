#pragma once

#include <memory>
#include <vector>

#include "platform/physics/piece.h"

namespace rb {
class Joint;
}

namespace rb::physics {

class PhysicsSystem;
struct Rigid;

// Whether `body` only touches the piece, and goes on through it.
bool Ploughs(const Body& body, const Piece& piece);

// Moves the dynamic bodies. Bullet's world holds only those that are awake and the few pieces within their reach,
// so neither the size of the city nor a crowd of kinematic walkers adds to the cost of a step.
class Dynamics {
 public:
  explicit Dynamics(PhysicsSystem& system);
  ~Dynamics();

  void Add(Body& body);
  void Remove(Body& body);
  void Forget(Piece& piece);
  // Its collider's friction or bounce has changed.
  void Resurface(Piece& piece);
  void Unlink(Joint& joint);
  void Step();
  bool isPlacingObjects() const { return placingObjects_; }

 private:
  class World;

  // Returns into how many parts the step must be cut for this body.
  int Prepare(Body& body);
  void Accelerate(Body& body);
  void BuildShape(Body& body);
  bool GatherObstacles(const Body& body);
  void UpdateObstacles();
  void Evict(Obstacle& obstacle);
  void UpdateLink(Joint& joint, float seconds);
  void NoteContacts();
  void PlaceObjects();

  PhysicsSystem& system_;
  std::unique_ptr<World> world_;
  std::vector<Body*> awake_;
  std::vector<std::unique_ptr<Obstacle>> obstacles_;
  bool placingObjects_ = false;
};

}  // namespace rb::physics
