/*
 * Links a playback to a jointed model and computes its joints when asked. Attach picks the
 * renderer, which then gets its pose through FillPose, while JointPose works out a single chain.
 * Both go through Joints first, so that the ids match the present model, and both pass down the
 * rotation above each joint, which aimed tracks need.
 */
#include "platform/animation/model_poser.h"

#include <array>

namespace rb {

ModelPoser::~ModelPoser() {
  // The renderer may outlive this poser and must not keep a pointer to it.
  if (renderer_) renderer_->SetPoseSource(nullptr);
}

void ModelPoser::Attach(Object& root) {
  if (std::exchange(looked_, true)) return;
  // An animated door or vehicle leaves the figures on it to their own animators.
  const auto movesJoints = [](const StateMachine::Slot& slot) { return !slot.clip->joints.empty(); };
  // Looks at the machine's own clips; clips set by an override do not count.
  if (std::ranges::none_of(playback_.machine().slots, movesJoints)) return;
  for (const Ref<ModelRenderer>& renderer : root.GetAllInChildren<ModelRenderer>(Inactive::kInclude)) {
    // A model left empty in data is one that code will dress.
    if (renderer->model() && renderer->model()->mesh.joints.empty()) continue;
    renderer_ = renderer;
    renderer_->SetPoseSource(this);
    return;
  }
}

const std::vector<Joint>& ModelPoser::Joints() {
  const std::vector<Joint>& joints = renderer_->model()->mesh.joints;
  // Ids are looked up again when the model changes, and otherwise kept from the last call.
  if (std::exchange(model_, renderer_->model()) != renderer_->model()) {
    jointIds_.clear();
    for (const Joint& joint : joints) jointIds_.push_back(JointId(joint.name));
  }
  return joints;
}

void ModelPoser::FillPose(ModelRenderer& renderer) {
  const std::vector<Joint>& joints = Joints();
  std::array<Quat, Mesh::kMaxJoints> inModel;
  for (size_t joint = 0; joint < joints.size(); ++joint) {
    // Already filled in, provided that parents come before their children in the list.
    const Quat above = joints[joint].parent < 0 ? kNoRotation : inModel[joints[joint].parent];
    const JointMotion::Sample sample = playback_.Sample(jointIds_[joint], above);
    renderer.pose()[joint] = {sample.offset, sample.rotation};
    inModel[joint] = above * sample.rotation;
  }
}

Pose ModelPoser::JointPose(std::string_view name) {
  if (!renderer_) Fail("there is no animated model to follow");
  // A renderer without a model puts its followers at the model's origin instead of failing.
  if (!renderer_->model()) return {};
  const int joint = renderer_->FindJoint(name);
  if (joint < 0) Fail("\"{}\" has no joint \"{}\"", renderer_->model().name(), name);
  return InModel(Joints(), joint);
}

Pose ModelPoser::InModel(const std::vector<Joint>& joints, int joint) const {
  const int parent = joints[joint].parent;
  const Pose above = parent < 0 ? Pose{} : InModel(joints, parent);
  const Vec3 bone = joints[joint].pivot - (parent < 0 ? Vec3(0) : joints[parent].pivot);
  const JointMotion::Sample sample = playback_.Sample(jointIds_[joint], above.rotation);
  return above * Pose{bone + sample.offset, sample.rotation};
}

}  // namespace rb
