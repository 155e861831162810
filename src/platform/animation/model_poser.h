#pragma once

#include <vector>

#include "platform/animation/playback.h"
#include "platform/render/model_renderer.h"

namespace rb {

// Works out a model's joints from a playback, on demand: all of them for drawing, one chain for a follower.
class ModelPoser final : public PoseSource {
 public:
  explicit ModelPoser(const Playback& playback) : playback_(playback) {}
  ModelPoser(const ModelPoser&) = delete;
  ModelPoser& operator=(const ModelPoser&) = delete;
  ~ModelPoser();

  // Takes the first jointed model at or below `root`, if there is one. Only the first call looks.
  void Attach(Object& root);
  const Object& object() const { return renderer_->object(); }
  // In the space of the model's object. Throws when the model has no such joint.
  Pose JointPose(std::string_view name);

 private:
  void FillPose(ModelRenderer& renderer) override;
  // Of the renderer's present model, with `jointIds_` made to match.
  const std::vector<Joint>& Joints();
  Pose InModel(const std::vector<Joint>& joints, int joint) const;

  const Playback& playback_;
  Ref<ModelRenderer> renderer_;
  bool looked_ = false;
  Asset<Model> model_;
  std::vector<int> jointIds_;
};

}  // namespace rb
