#pragma once

#include "platform/scene/component.h"

namespace rb {

// The buttons that depend on the car (horn, siren, gun) and the prompts for getting in and out.
class featuresGUIController : public Component {
 public:
  static void Describe(Schema<featuresGUIController>& type);
  static inline Ref<featuresGUIController> Instance;

  void FunctionSelector();
  void Enable_CarNearby();
  void Disable_CarNearby();
  void Enable_CarNotUnblocked();
  void Disable_CarNotUnblocked();
  void ExitCar_UI_Enabled();
  void ExitCar_UI_Disabled();

 private:
  void OnCreate() override;
};

}  // namespace rb
