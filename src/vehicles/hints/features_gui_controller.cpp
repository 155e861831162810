#include "vehicles/hints/features_gui_controller.h"

#include "platform/scene/schema.h"

namespace rb {

void featuresGUIController::Describe(Schema<featuresGUIController>& type) {
  type.Operation("FunctionSelector", &featuresGUIController::FunctionSelector)
      .Operation("Enable_CarNearby", &featuresGUIController::Enable_CarNearby)
      .Operation("Disable_CarNearby", &featuresGUIController::Disable_CarNearby)
      .Operation("Enable_CarNotUnblocked", &featuresGUIController::Enable_CarNotUnblocked)
      .Operation("Disable_CarNotUnblocked", &featuresGUIController::Disable_CarNotUnblocked)
      .Operation("ExitCar_UI_Enabled", &featuresGUIController::ExitCar_UI_Enabled)
      .Operation("ExitCar_UI_Disabled", &featuresGUIController::ExitCar_UI_Disabled);
}

void featuresGUIController::OnCreate() { Instance = this; }

void featuresGUIController::FunctionSelector() {}         // TODO(#7)
void featuresGUIController::Enable_CarNearby() {}         // TODO(#7)
void featuresGUIController::Disable_CarNearby() {}        // TODO(#7)
void featuresGUIController::Enable_CarNotUnblocked() {}   // TODO(#7)
void featuresGUIController::Disable_CarNotUnblocked() {}  // TODO(#7)
void featuresGUIController::ExitCar_UI_Enabled() {}       // TODO(#7)
void featuresGUIController::ExitCar_UI_Disabled() {}      // TODO(#7)

}  // namespace rb
