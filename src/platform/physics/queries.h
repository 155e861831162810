#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

// Queries see every collider as it stands now, even one that was moved or enabled a moment ago.
namespace rb {

enum class Triggers { kHit, kIgnore };

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  // Of the part that was hit: all of a box, or the one solid of a mesh, where the collider's bounds hold all of them.
  Collider::Bounds part;

  // The collider's own object, not its Body's.
  Object& object() const { return collider->object(); }
};

// The nearest hit. A ray misses a collider that it starts in. `direction` may have any length.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance = kInfinity,
                              LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::kHit);
// Passes through the colliders of one body, and through triggers.
std::optional<RayHit> RaycastPast(const Body* ignored, Vec3 origin, Vec3 direction, float distance, LayerMask mask);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = LayerMask::All(),
                               Triggers triggers = Triggers::kHit);

// Each collider once, oldest object first. Radius 0 is a point test, in which a surface counts as outside.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                                         Triggers triggers = Triggers::kHit);
bool CheckSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::kHit);

}  // namespace rb
