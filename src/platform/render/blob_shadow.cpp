#include "platform/render/blob_shadow.h"

#include "platform/render/draw_list.h"
#include "platform/scene/schema.h"

namespace rb {

void BlobShadow::Describe(Schema<BlobShadow>& type) { type.Field("size", &BlobShadow::size); }

void BlobShadow::Draw(DrawList& list) {
  if (IsIn(list.view, position(), size.y)) DrawBlobShadow(list, object().DrawnPose(), size, 1);
}

void DrawBlobShadow(DrawList& list, const Pose& at, Vec2 size, float strength) {
  constexpr float kFarthest = 90, kDarkness = 0.55f, kSoftEdge = 0.8f, kLift = 0.05f;
  const float distance = Distance(at.position, list.view.position);
  if (distance > kFarthest) return;
  const Vec3 ground = at.position, normal = kUp;
  const Vec3 across = Normalized(glm::cross(normal, at.rotation * kForward)), along = glm::cross(across, normal);
  size *= Vec2(at.scale.x, at.scale.z) * kSoftEdge;
  const float darkness = kDarkness * strength * InverseLerp(kFarthest, kFarthest * 0.7f, distance);
  list.decals.AddSpot(ground + normal * kLift, across * size.x, along * size.y, Vec4(0, 0, 0.03f, 1) * darkness);
}

}  // namespace rb
