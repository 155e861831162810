#pragma once

#include <span>
#include <vector>

#include "platform/data/assets.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/material.h"
#include "platform/render/model.h"

namespace rb {

class ModelRenderer;

// Fills a renderer's pose at the moment it is needed, so that figures nobody sees are never posed.
class PoseSource {
 public:
  virtual void FillPose(ModelRenderer& renderer) = 0;

 protected:
  ~PoseSource() = default;
};

// Draws a model where its object is. Its object's components hear OnVisible and OnInvisible.
class ModelRenderer : public Drawable {
 public:
  static void Describe(Schema<ModelRenderer>& type);

  const Asset<Model>& model() const { return model_; }
  // Joints of the same name keep their pose. An empty model draws nothing.
  void SetModel(Asset<Model> model);
  // Some camera saw it at the end of the last frame.
  bool visible() const { return visible_; }

  // One for each of the model's joints, in its parent's frame: the position is an offset from where it rests.
  std::span<Pose> pose() { return pose_; }
  int FindJoint(std::string_view name) const { return model_ ? model_->mesh.FindJoint(name) : -1; }
  // The pivot of a joint as it is posed now, in the object's frame. It does not ask the pose source.
  Pose JointPose(int joint) const;
  // The source must take itself off before it goes.
  void SetPoseSource(PoseSource* source) { poseSource = source; }

  void Draw(DrawList& list) override;

  Asset<Material> material;  // may be empty
  Color tint;                // of this instance alone; its alpha fades it
  Vec2 shadow{0};            // width and length of a soft shadow on the ground below it
  // Units; 0 leaves it to the camera.
  float cullDistance() const { return cullDistance_; }
  void SetCullDistance(float distance);

 private:
  struct Bounds {
    Vec3 centre{0};
    float radius = 0;
    int layer = 0;
  };

  void OnCreate() override { WatchMovement(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnLayerChanged() override { Restate(); }
  void Restate();
  bool Cull(std::span<const View> views) override;
  void TellVisibility() override;
  Bounds BoundsAt(const Pose& at) const;
  bool IsSeen(const View& view, const Bounds& bounds, float margin) const;
  Pose LocalJointPose(int joint) const;

  // What the test for being in view reads lies together, after the public fields.
  Asset<Model> model_;
  float cullDistance_ = 0;
  bool boundsStale = true;  // the renderer is to be told its sphere afresh
  bool visible_ = false;
  bool toldVisible = false;
  std::vector<Pose> pose_;
  PoseSource* poseSource = nullptr;
  GroundShadow groundShadow;
};

}  // namespace rb
