#pragma once

#include "platform/scene/component.h"

namespace rb {

// Drives one car. `Instance` is the controller created last, which need not be the one being driven.
class VehicleControl : public Component {
 public:
  static void Describe(Schema<VehicleControl>& type);
  static inline Ref<VehicleControl> Instance;

  // Lets go of the pedals, the wheel and the nitro; in the city, of every car's.
  void StopPointEventsWhenCrash();
  void AccelZero();

  float speed = 0;             // km/h
  float playerPosXstatic = 0;  // where along x the endless road starts

 private:
  void OnCreate() override;
};

}  // namespace rb
