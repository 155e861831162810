/*
 * Finds the scenery under a moving thing with rays and lays a dark, soft quad on it. Follow does
 * the search and keeps the point, the normal and the position it searched from; Draw only reads
 * these, so one search serves several views. BlobShadow calls Follow from Cull and Draw once for a
 * list whose view it is in.
 */
#include "platform/render/blob_shadow.h"

#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/render/draw_list.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kFarthest = 80;   // from the eye, units
constexpr float kDeepest = 12;    // below its owner
constexpr float kStride = 0.25f;  // how far the owner moves before the ground is looked for again

}  // namespace

void GroundShadow::Follow(Vec3 position, std::span<const View> views) {
  constexpr float kAboveFeet = 0.4f, kPastHit = 0.02f;
  constexpr int kMostBodies = 4;
  // `foundFrom` starts at infinity, so the first call gets past this test.
  if (Distance(position, foundFrom) < kStride) return;
  if (std::ranges::none_of(views, [&](const View& view) { return Distance(view.position, position) < kFarthest; }))
    return;
  // Set only once a view is near, so a thing that was too far away is searched for as soon as one
  // comes close.
  foundFrom = position;
  normal = Vec3(0);
  // Bodies, its owner's among them, are looked through.
  Vec3 from = position + kUp * kAboveFeet;
  for (int i = 0; i < kMostBodies; ++i) {
    const std::optional<RayHit> hit = Raycast(from, -kUp, kDeepest, LayerMask::All(), Triggers::kIgnore);
    if (!hit) return;
    // The next ray starts just below the surface that was hit, or it could meet the same one
    // again.
    from = hit->point - kUp * kPastHit;
    if (hit->collider->body()) continue;
    point = hit->point;
    // Ground steeper than 60 degrees counts as level, which also keeps `up.y` in Draw well away
    // from zero.
    normal = hit->normal.y > 0.5f ? hit->normal : kUp;
    return;
  }
}

void GroundShadow::Draw(DrawList& list, const Pose& at, Vec2 size, float strength) const {
  constexpr float kDarkness = 0.62f, kSoftEdge = 0.8f, kLift = 0.05f;
  strength *= InverseLerp(kFarthest, kFarthest * 0.7f, Distance(at.position, list.view.position));
  if (strength <= 0) return;
  const bool known = normal.y > 0 && Distance(at.position, foundFrom) < kDeepest;
  const Vec3 up = known ? normal : kUp;
  // The height straight down to the ground's plane, not the shortest way: with the normal (0.6,
  // 0.8, 0) and a point 3 below, 2.4 / 0.8 gives 3.
  const float height = known ? glm::dot(at.position - point, up) / up.y : 0;
  const Vec3 across = Normalized(glm::cross(up, at.rotation * kForward)), along = glm::cross(across, up);
  size *= Vec2(at.scale.x, at.scale.z) * kSoftEdge;
  list.decals.AddSpot(at.position + kUp * (kLift - height), across * size.x, along * size.y,
                      Vec4(0, 0, 0.03f, 1) * kDarkness * strength * InverseLerp(kDeepest, 1, height));
}

void BlobShadow::Describe(Schema<BlobShadow>& type) { type.Field("size", &BlobShadow::size); }

bool BlobShadow::Cull(std::span<const View> views) {
  shadow.Follow(position(), views);
  return false;
}

void BlobShadow::Draw(DrawList& list) {
  if (IsIn(list.view, position(), size.y)) shadow.Draw(list, object().DrawnPose(), size, 1);
}

}  // namespace rb
