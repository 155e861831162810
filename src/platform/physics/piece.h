#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "platform/physics/bullet_math.h"
#include "platform/physics/convex.h"

namespace rb {
class Body;
class Collider;
}  // namespace rb

namespace rb::physics {

struct Obstacle;

// One convex part of an enabled collider: all of a box, sphere or capsule, or one solid of a mesh.
struct Piece {
  btDbvtVolume Bounds(float room) const {
    return btDbvtVolume::FromCE(ToBullet(shape.center()), ToBullet(shape.extents() + room));
  }

  Convex shape;
  Collider* collider = nullptr;
  Body* body = nullptr;
  int layer = 0;
  bool trigger = false;
  bool ofMesh = false;
  bool hasMoved = false;
  // Counts its moves and changes, so that whoever holds something derived from it can tell.
  unsigned version = 0;

  btDbvtNode* leaf = nullptr;    // Space's
  Obstacle* obstacle = nullptr;  // Dynamics'
  std::vector<Piece*> partners;  // Overlaps'
  bool awaitsPartners = false;
};

}  // namespace rb::physics
