#pragma once

#include "platform/scene/component.h"

namespace rb {

// Decides which of the city's fourteen parked cars is live.
class AddCarSimulator : public Component {
 public:
  static void Describe(Schema<AddCarSimulator>& type);
  static inline Ref<AddCarSimulator> Instance;

  void ConfigureCar(int index);
  // Seats the player in the car that "selectedCar" names.
  void Set_Player_Parent();
  // No car is live: the player is on foot.
  void Player_Character();

 private:
  void OnCreate() override;
};

}  // namespace rb
