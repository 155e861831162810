#pragma once

#include "platform/scene/component.h"

namespace rb {

// Repairs the car the player sits in, for coins or for a video.
class CarRepairPanel : public Component {
 public:
  static void Describe(Schema<CarRepairPanel>& type);
  static inline Ref<CarRepairPanel> Instance;

  void FixDamage(bool freeRepair);

 private:
  void OnCreate() override;
};

}  // namespace rb
