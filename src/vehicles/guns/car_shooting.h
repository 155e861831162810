#pragma once

#include "platform/scene/component.h"

namespace rb {

// The cannon and the rifles of the city's armed cars, and their ammunition.
class carShooting : public Component {
 public:
  static void Describe(Schema<carShooting>& type);
  static inline Ref<carShooting> Instance;

  void Select_Tank();
  void Select_Car_Rifle();
  void Select_Car_Rifle2();
  void Select_Car_Rifle3();
  void Car_With_Gun();
  void Car_Without_Gun();

  // A bought pack.
  void Ammo_Tank_Update();
  void Ammo_Rifle_Update();
  // A full load.
  void Ammo_Tank_Update_New_Car();
  void Ammo_Rifle_Update_New_Car();
  void SaveAmmoStats_Car();

  int ammo_tank = 0;
  int ammo_max_tank = 20;
  int ammo_rifle = 0;
  int ammo_max_rifle = 300;

 private:
  void OnCreate() override;
};

}  // namespace rb
