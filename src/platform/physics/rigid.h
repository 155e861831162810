#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/piece.h"

// What stands for the scene's things inside Bullet. Each shape's user pointer is its Piece.
namespace rb::physics {

// A shape about the piece's centre, to be placed at FrameOf(piece).
std::unique_ptr<btConvexShape> MakeShape(Piece& piece);
btTransform FrameOf(const Piece& piece);
void SetSurface(btCollisionObject& object, const Piece& piece);

// An awake body.
struct Rigid {
  btCompoundShape compound;
  std::vector<std::unique_ptr<btConvexShape>> shapes;
  btRigidBody body{1, nullptr, &compound};
  float safeTravel = 0;  // how far it may go at a time without a risk of passing through something
  int depth = 0;         // of its object in the scene
};

// A piece that an awake body is near, and that does not yield to it.
struct Obstacle {
  Piece* piece = nullptr;
  std::unique_ptr<btConvexShape> shape;
  btCollisionObject object;
  unsigned version = 0;  // the piece's, when it was last placed
  glm::vec4 size{0};
  int idleSteps = 0;
};

// A joint in use.
struct Link {
  btRigidBody fixedEnd{0, nullptr, nullptr};  // stands for an end that is not simulated
  Body* fixedBody = nullptr;
  std::unique_ptr<btConeTwistConstraint> constraint;
};

}  // namespace rb::physics
