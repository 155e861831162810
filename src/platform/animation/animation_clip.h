#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/animation/joint_motion.h"
#include "platform/data/assets.h"

namespace rb {

// One movement: of a model's joints, of objects and their components' fields, with events along the way.
// Times run from 0 to 1. The format is in docs/content/animation.md.
struct AnimationClip {
  struct ObjectTrack {
    std::string target;  // "Door/Left:rotation", "Slider.value"
    Curve curve;
  };
  struct Cue {
    float time = 0;
    std::string operation;  // called on each component of the animator's object that has it
  };

  static std::unique_ptr<AnimationClip> Load(const std::string& name);
  explicit AnimationClip(const Json& data);

  float length = 1;  // seconds
  bool loop = false;
  JointMotion joints;
  std::vector<ObjectTrack> objects;
  std::vector<Cue> events;  // in order of time
};

}  // namespace rb
