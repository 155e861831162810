#pragma once

#include "platform/scene/component.h"

namespace rb {

// The metro train and the player's ride in it.
class subwayController : public Component {
 public:
  static void Describe(Schema<subwayController>& type);
  static inline Ref<subwayController> Instance;
  // The two held buttons, which the track reads.
  static inline bool isTrainAccelerating = false, isTrainReversing = false;

  // Shows or hides the whole line with its train.
  void SplineObj_On();
  void SplineObj_Off();
  // Takes the player off the train.
  void Exit_Subyway_Unocked();

  // The train's controls.
  void TrainAcce_OnPointerDown();
  void TrainAcce_OnPointerUp();
  void TrainRev_OnPointerDown();
  void TrainRev_OnPointerUp();
  void CameraSwitch();
  void Subway_Horn();

 private:
  void OnCreate() override;
};

}  // namespace rb
