#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// Carries its object on a joint of the model that the nearest Animator above it moves: a weapon in a hand. The pose
// that the object is given in data is its offset from the joint. It follows whether or not anything is drawn.
class JointFollower : public Component {
 public:
  static void Describe(Schema<JointFollower>& type);

  std::string joint;

 private:
  friend class Animator;

  void OnCreate() override;
  void OnEnable() override;
  // `jointPose` is in the space of `model`'s object.
  void Follow(const Object& model, const Pose& jointPose);

  Pose offset_;
};

}  // namespace rb
