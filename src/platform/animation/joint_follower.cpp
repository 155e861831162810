/*
 * Keeps an object at a fixed offset from a joint. The offset is read on creation, before Follow
 * overwrites the local pose; enabling then hands the follower to an Animator, which it looks for
 * from the parent upward.
 */
#include "platform/animation/joint_follower.h"

#include "platform/animation/animator.h"
#include "platform/scene/schema.h"

namespace rb {

void JointFollower::Describe(Schema<JointFollower>& type) { type.Field("joint", &JointFollower::joint); }

void JointFollower::OnCreate() { offset_ = object().localPose(); }

void JointFollower::OnEnable() {
  const Ref<Animator> animator = object().parent() ? object().parent()->GetInParents<Animator>() : nullptr;
  if (!animator) Fail("there is no Animator above it");
  animator->AddFollower(*this);
}

void JointFollower::Follow(const Object& model, const Pose& jointPose) {
  const Pose place = jointPose * offset_;
  // Directly below the model, the pose is already in the parent's space and needs no way through
  // the world.
  if (object().parent() == &model) {
    object().SetLocalPose(place);
  } else {
    object().SetPose(model.ToWorld(place.position), model.rotation() * place.rotation);
  }
}

}  // namespace rb
