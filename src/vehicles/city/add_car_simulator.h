#pragma once

#include <array>

#include "platform/scene/component.h"
#include "vehicles/car_table.h"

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
  // In the dark, the head lights make way for the emergency lights.
  void Manage_FrontLights_SignalsON() { SetSirenCarLights(false); }
  void Manage_FrontLights_SignalsOFF() { SetSirenCarLights(true); }

  std::array<Ref<Object>, cars::kCount> carTransform;  // by index

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { Player_Character(); }
  // Both take kOnFoot for none.
  void ShowAsDriven(int index);
  void EnableOnly(int index);
  void SetSirenCarLights(bool on);

  Ref<Object> playerTrans;
};

}  // namespace rb
