#pragma once

#include "platform/scene/component.h"

namespace rb {

// The buttons that depend on the car (horn, siren, gun) and the prompts for getting in and out.
class featuresGUIController : public Component {
 public:
  static void Describe(Schema<featuresGUIController>& type);
  static inline Ref<featuresGUIController> Instance;

  void FunctionSelector();
  void Enable_CarNearby() { Car_Near->Show(); }
  void Disable_CarNearby() { Car_Near->Hide(); }
  void Enable_CarNotUnblocked() { Car_Not_Unblocked->Show(); }
  void Disable_CarNotUnblocked() { Car_Not_Unblocked->Hide(); }
  void ExitCar_UI_Enabled() { Car_Exit->Show(); }
  void ExitCar_UI_Disabled() { Car_Exit->Hide(); }

  int carNumber = 0;  // the index of the car last chosen

 private:
  void OnCreate() override;
  void OnStart() override { FunctionSelector(); }

  Ref<Object> horn_button, siren_button, carGun_button;
  Ref<Object> Car_Near, Car_Not_Unblocked, Car_Exit;
};

}  // namespace rb
