#pragma once

#include "platform/physics/collider.h"

namespace rb {

// A touch between two solid colliders, as one of them sees it.
struct Contact {
  Collider& collider;  // the other one
  Object& other;       // what was hit: that collider's owner
  Vec3 point{0};
  Vec3 normal{0};  // away from the other one
};

}  // namespace rb
