#pragma once

#include "platform/animation/playback.h"
#include "platform/scene/component.h"

namespace rb {

// TODO(#2): pose the ModelRenderer.
class ModelPoser {
 public:
  explicit ModelPoser(const Playback&) {}
  void Attach(Object& root) { object_ = root; }
  const Object& object() const { return *object_; }
  Pose JointPose(std::string_view) { return {}; }

 private:
  Ref<Object> object_;
};

}  // namespace rb
