#include "world/metro/subway_controller.h"

#include "platform/scene/schema.h"

namespace rb {

void subwayController::Describe(Schema<subwayController>& type) {
  type.Static("isTrainAccelerating", isTrainAccelerating)
      .Static("isTrainReversing", isTrainReversing)
      .Operation("SplineObj_On", &subwayController::SplineObj_On)
      .Operation("SplineObj_Off", &subwayController::SplineObj_Off)
      .Operation("Exit_Subyway_Unocked", &subwayController::Exit_Subyway_Unocked)
      .Operation("TrainAcce_OnPointerDown", &subwayController::TrainAcce_OnPointerDown)
      .Operation("TrainAcce_OnPointerUp", &subwayController::TrainAcce_OnPointerUp)
      .Operation("TrainRev_OnPointerDown", &subwayController::TrainRev_OnPointerDown)
      .Operation("TrainRev_OnPointerUp", &subwayController::TrainRev_OnPointerUp)
      .Operation("CameraSwitch", &subwayController::CameraSwitch)
      .Operation("Subway_Horn", &subwayController::Subway_Horn);
}

void subwayController::OnCreate() { Instance = this; }

void subwayController::SplineObj_On() {}             // TODO(#10)
void subwayController::SplineObj_Off() {}            // TODO(#10)
void subwayController::Exit_Subyway_Unocked() {}     // TODO(#10)
void subwayController::TrainAcce_OnPointerDown() {}  // TODO(#10)
void subwayController::TrainAcce_OnPointerUp() {}    // TODO(#10)
void subwayController::TrainRev_OnPointerDown() {}   // TODO(#10)
void subwayController::TrainRev_OnPointerUp() {}     // TODO(#10)
void subwayController::CameraSwitch() {}             // TODO(#10)
void subwayController::Subway_Horn() {}              // TODO(#10)

}  // namespace rb
