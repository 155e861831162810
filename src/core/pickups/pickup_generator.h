#pragma once

#include "platform/scene/component.h"

namespace rb {

// Decides what a dead zombie or bot leaves behind.
class PickupGenerator : public Component {
 public:
  static void Describe(Schema<PickupGenerator>& type);
  static inline Ref<PickupGenerator> Instance;

  void GeneratePickup(Vec3 position, Quat rotation, int scoreValue);
  void GenerateCoin(Vec3 position, Quat rotation, int scoreValue);
  void DestroyAllGeneratedPickups();

 private:
  void OnCreate() override;
};

}  // namespace rb
