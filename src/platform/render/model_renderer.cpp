/*
 * Ties a model to an object: it keeps a pose for each joint, decides whether any view sees the
 * model, and draws it. Whatever changes the bounds calls Restate, and the next Cull hands over a
 * fresh sphere; until then moves are ignored, after that OnMoved keeps the sphere up to date. Cull
 * only notes what is seen, and TellVisibility passes it on to the object's components.
 */
#include "platform/render/model_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/quality.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kSunShadowLength = 4;

}  // namespace

void ModelRenderer::Describe(Schema<ModelRenderer>& type) {
  type.Property("model", &ModelRenderer::model, &ModelRenderer::SetModel)
      .Optional("material", &ModelRenderer::material)
      .Field("tint", &ModelRenderer::tint)
      .Property("cullDistance", &ModelRenderer::cullDistance, &ModelRenderer::SetCullDistance)
      .Field("shadow", &ModelRenderer::shadow)
      .Shown("visible", &ModelRenderer::visible);
}

void ModelRenderer::SetModel(Asset<Model> model) {
  if (model == model_) return;
  // One pose for each joint of the new model. Those without a namesake start at rest.
  std::vector<Pose> kept(model ? model->mesh.joints.size() : 0);
  for (size_t i = 0; i < kept.size(); ++i) {
    // Looks in the old model, so `model_` may only be replaced after this loop.
    if (const int old = FindJoint(model->mesh.joints[i].name); old >= 0) kept[i] = pose_[old];
  }
  pose_ = std::move(kept);
  model_ = model;
  Restate();
}

void ModelRenderer::SetCullDistance(float distance) {
  cullDistance_ = distance;
  Restate();
}

void ModelRenderer::Restate() {
  boundsStale = true;
  ForgetSphere();
}

// The renderer keeps its sphere: most of a city stands still and most of the rest is out of sight, and the test for
// being in view then reaches neither this nor the object.
void ModelRenderer::OnMoved() {
  // Also keeps an empty model out of BoundsAt, since Cull leaves the flag set as long as there is
  // none.
  if (boundsStale) return;
  const Bounds at = BoundsAt(object().pose());
  MoveSphere(at.centre, at.radius);
}

Pose ModelRenderer::LocalJointPose(int joint) const {
  const std::vector<Joint>& joints = model_->mesh.joints;
  const int parent = joints.at(joint).parent;
  Pose local = pose_[joint];
  // Pivots are in the model's space, so the parent's is taken off: an elbow at height 1.1 under a
  // shoulder at 1.4 rests at -0.3, and the pose's position is added to that.
  local.position += joints[joint].pivot - (parent < 0 ? Vec3(0) : joints[parent].pivot);
  return local;
}

Pose ModelRenderer::JointPose(int joint) const {
  return joint < 0 ? Pose() : JointPose(model_->mesh.joints.at(joint).parent) * LocalJointPose(joint);
}

// Needs a model. The sphere grows with the largest scale: a radius of 2 at a scale of 1, 3, 2
// becomes 6. A mirroring scale counts by its size.
ModelRenderer::Bounds ModelRenderer::BoundsAt(const Pose& at) const {
  const Vec3 scale = glm::abs(at.scale);
  const float radius = model_->Reach() * std::max({scale.x, scale.y, scale.z});
  return {at.Apply(model_->mesh.extent.center()), radius, object().layer()};
}

bool ModelRenderer::IsSeen(const View& view, const Bounds& at, float margin) const {
  // Measured to the near side of the sphere: with a limit of 100, a radius of 5 at distance 104 is
  // still seen. The margin does not stretch this limit.
  if (cullDistance_ > 0 && Distance(at.centre, view.position) - at.radius > cullDistance_) return false;
  return IsIn(view, at.layer, at.centre, at.radius + margin);
}

// Returns whether TellVisibility has something to tell.
bool ModelRenderer::Cull(std::span<const View> views) {
  const bool restated = model_ && std::exchange(boundsStale, false);
  const Bounds bounds = model_ ? BoundsAt(object().pose()) : Bounds();
  visible_ = model_ && std::ranges::any_of(views, [&](const View& view) { return IsSeen(view, bounds, 0); });
  if (restated) KeepSphere({bounds.centre, bounds.radius, cullDistance_, bounds.layer, true, visible_});
  if (visible_ && shadow.x > 0) groundShadow.Follow(position(), views);
  return visible_ != toldVisible;
}

void ModelRenderer::TellVisibility() {
  if (visible_ == toldVisible) return;
  // Set before the call, so that a component which sets this off again is not told twice.
  toldVisible = visible_;
  object().Notify(visible_ ? &Component::OnVisible : &Component::OnInvisible);
}

// It hears of no move while it is off.
void ModelRenderer::OnEnable() {
  Drawable::OnEnable();
  boundsStale = true;
}

// Told at once, so that components do not go on thinking they are seen.
void ModelRenderer::OnDisable() {
  Drawable::OnDisable();
  visible_ = false;
  TellVisibility();
}

void ModelRenderer::Draw(DrawList& list) {
  if (!model_) return;
  // Its shadow and its lamps can be in view when it is not.
  float margin = Quality::current().sunShadows ? kSunShadowLength : 0;
  for (const Lamp& lamp : model_->mesh.lamps) margin = std::max(margin, lamp.radius);
  if (!IsSeen(list.view, BoundsAt(object().pose()), margin)) return;
  const Pose at = object().DrawnPose();
  if (shadow.x > 0) groundShadow.Draw(list, at, shadow, tint.a);
  if (poseSource) poseSource->FillPose(*this);

  const std::vector<Joint>& joints = model_->mesh.joints;
  std::array<Mat4, Mesh::kMaxJoints> matrices;
  // `root` is a copy because joint 0 overwrites the first matrix, while later joints without a
  // parent still need it. A model without joints is drawn with this one alone.
  const Mat4 root = matrices[0] = at.Matrix();
  for (size_t i = 0; i < joints.size(); ++i) {
    matrices[i] =
        (joints[i].parent < 0 ? root : matrices[joints[i].parent]) * LocalJointPose(static_cast<int>(i)).Matrix();
  }
  // Vertices are in the model's space, so each is first moved to be relative to its joint's pivot.
  // This needs a loop of its own, since children build on their parent's matrix as it was before.
  // At rest the two shifts cancel out and leave `root`.
  for (size_t i = 0; i < joints.size(); ++i) matrices[i] = glm::translate(matrices[i], -joints[i].pivot);
  list.AddModel(*model_, material.get(), tint, {matrices.data(), std::max<size_t>(joints.size(), 1)});
}

}  // namespace rb
