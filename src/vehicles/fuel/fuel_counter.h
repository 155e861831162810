#pragma once

#include "platform/scene/component.h"

namespace rb {

// The fuel in each car's tank.
class FuelCounter : public Component {
 public:
  static void Describe(Schema<FuelCounter>& type);
  static inline Ref<FuelCounter> Instance;

  void StartCountingDownFuel(int carNumber);
  void StopCountingDownFuel();
  void RefillFuel();
  void CheckIfInstantRefill();
  void UnMuteVehicleSound();

  int fillUpPrice = 100;  // coins

 private:
  void OnCreate() override;
};

}  // namespace rb
