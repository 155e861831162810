/*
 * Shows and hides the buttons and prompts that go with a car. FunctionSelector fits the buttons to
 * the selected car and keeps its index in carNumber, which the timed hints read later.
 */
#include "vehicles/hints/features_gui_controller.h"

#include "platform/scene/schema.h"
#include "vehicles/driving.h"

namespace rb {

void featuresGUIController::Describe(Schema<featuresGUIController>& type) {
  type.Field("horn_button", &featuresGUIController::horn_button)
      .Field("siren_button", &featuresGUIController::siren_button)
      .Field("carGun_button", &featuresGUIController::carGun_button)
      .Field("Car_Near", &featuresGUIController::Car_Near)
      .Field("Car_Not_Unblocked", &featuresGUIController::Car_Not_Unblocked)
      .Field("Car_Exit", &featuresGUIController::Car_Exit)
      .Operation("FunctionSelector", &featuresGUIController::FunctionSelector)
      .Operation("Enable_CarNearby", &featuresGUIController::Enable_CarNearby)
      .Operation("Disable_CarNearby", &featuresGUIController::Disable_CarNearby)
      .Operation("Enable_CarNotUnblocked", &featuresGUIController::Enable_CarNotUnblocked)
      .Operation("Disable_CarNotUnblocked", &featuresGUIController::Disable_CarNotUnblocked)
      .Operation("ExitCar_UI_Enabled", &featuresGUIController::ExitCar_UI_Enabled)
      .Operation("ExitCar_UI_Disabled", &featuresGUIController::ExitCar_UI_Disabled);
}

// Set at creation, ahead of OnStart; the hints reach this object, and the TimedHints beside it,
// through Instance.
void featuresGUIController::OnCreate() { Instance = this; }

// Has to run again after another car is selected, or carNumber and the buttons still belong to the
// last one.
void featuresGUIController::FunctionSelector() {
  carNumber = cars::Selected();
  cars::ShowFunctionButton(*horn_button, *siren_button, *carGun_button);
}

}  // namespace rb
