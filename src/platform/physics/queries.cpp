/*
 * Answers ray and sphere queries from the physics system's space. The public functions differ
 * mainly in what they pass to two helpers: Cast for rays, and ForEachInSphere, which visits a
 * collider once for each of its pieces that matches.
 */
#include "platform/physics/queries.h"

#include "platform/physics/physics_system.h"

namespace rb {
namespace {

using physics::Piece;

bool Wanted(const Piece& piece, LayerMask mask, Triggers triggers) {
  return mask.Has(piece.layer) && (!piece.trigger || triggers == Triggers::kHit);
}

// One NaN or infinite part spoils the sum, and opposite infinities add up to NaN, so a single test
// covers all three.
bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

template <class Visit>
void ForEachInSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers, Visit visit) {
  if (!IsFinite(center)) return;
  const physics::Convex ball(center, glm::mat3(1), radius, 0);
  physics::Get().space.ForEachIn(btDbvtVolume::FromCR(physics::ToBullet(center), radius), [&](const Piece& piece) {
    if (!Wanted(piece, mask, triggers)) return;
    // A radius of 0 asks whether the shape contains the point, instead of testing it against a
    // ball of no size.
    if (radius > 0 ? piece.shape.Overlaps(ball) : piece.shape.Contains(center)) visit(*piece.collider);
  });
}

std::optional<RayHit> Cast(Vec3 origin, Vec3 direction, float distance, LayerMask mask, Triggers triggers,
                           const Body* ignored) {
  direction = Normalized(direction);
  // A Linecast between two equal points ends here, without a hit.
  if (direction == Vec3(0) || !IsFinite(origin + direction)) return std::nullopt;
  return physics::Get().space.Raycast(origin, direction, distance, [&](const Piece& piece) {
    // Without the null test, a cast that ignores nobody would pass through every piece that has no
    // body.
    return Wanted(piece, mask, triggers) && (!ignored || piece.body != ignored);
  });
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask, Triggers triggers) {
  return Cast(origin, direction, distance, mask, triggers, nullptr);
}

std::optional<RayHit> RaycastPast(const Body* ignored, Vec3 origin, Vec3 direction, float distance, LayerMask mask) {
  return Cast(origin, direction, distance, mask, Triggers::kIgnore, ignored);
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
  // The offset gives only the direction, as Cast normalizes it. From (0, 0, 0) to (3, 4, 0) the
  // ray's length is therefore passed separately, as 5.
  return Raycast(from, to - from, Distance(from, to), mask, triggers);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
  std::vector<Ref<Collider>> found;
  ForEachInSphere(center, radius, mask, triggers, [&](Collider& collider) {
    // A mesh has a piece for each solid, so its collider can turn up several times.
    if (std::ranges::find(found, &collider, &Ref<Collider>::get) == found.end()) found.emplace_back(collider);
  });
  // The walk's order depends on how the tree is built, while ids give a steadier one. Colliders of
  // one object keep the order in which they were found.
  std::ranges::stable_sort(found, {}, [](const Ref<Collider>& collider) { return collider->object().id(); });
  return found;
}

bool CheckSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
  bool any = false;
  ForEachInSphere(center, radius, mask, triggers, [&](Collider&) { any = true; });
  return any;
}

}  // namespace rb
