#pragma once

#include "vehicles/guns/car_gun.h"

namespace rb {

// The gun of the desert's car. It smashes the traffic that it hits, and never runs out.
class carShootingDemol : public CarGun {
 public:
  static void Describe(Schema<carShootingDemol>& type);
  static inline Ref<carShootingDemol> Instance;

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;

  Ref<Object> button_shoot;
};

}  // namespace rb
