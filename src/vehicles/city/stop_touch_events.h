#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace rb {

class VehicleControl;

// Takes the controls away from all the city's cars at once.
class stopTouchEvents : public Component {
 public:
  static void Describe(Schema<stopTouchEvents>& type);
  static inline Ref<stopTouchEvents> Instance;

  void CallAllVehicles();

 private:
  void OnCreate() override { Instance = this; }

  std::vector<Ref<VehicleControl>> vehControls;
};

}  // namespace rb
