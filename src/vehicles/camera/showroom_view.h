#pragma once

#include "platform/scene/component.h"

namespace rb {

// A camera on a car, which may have been left anywhere: when shown, it goes round to where no wall is in the way.
class ShowroomView : public Component {
 public:
  static void Describe(Schema<ShowroomView>& type);

 private:
  void OnCreate() override { favourite = object().localPose(); }
  void OnEnable() override;

  LayerMask walls;
  Pose favourite;
};

}  // namespace rb
