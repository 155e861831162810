#pragma once

#include "platform/scene/component.h"

namespace rb {

// The desert's driving HUD.
class DesertHud : public Component {
 public:
  static void Describe(Schema<DesertHud>& type);

  void ShootCar_OnPointerDown();
  void ShootCar_OnPointerUp();
  void NOSEnabled();
  void NOSDisabled();
};

}  // namespace rb
