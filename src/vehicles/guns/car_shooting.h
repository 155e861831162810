#pragma once

#include "platform/data/assets.h"
#include "vehicles/guns/car_gun.h"

namespace rb {

class AudioClip;

// The cannon and the rifles of the city's armed cars, and their ammunition. The three rifles share one supply.
class carShooting : public CarGun {
 public:
  static void Describe(Schema<carShooting>& type);
  static inline Ref<carShooting> Instance;

  // For the car that the player gets into: Car_With_Gun and its Select, or Car_Without_Gun.
  void Arm(cars::Gun gun);
  void Car_With_Gun();
  void Car_Without_Gun();

  // A bought pack.
  void Ammo_Tank_Update();
  void Ammo_Rifle_Update();
  // A full load.
  void Ammo_Tank_Update_New_Car();
  void Ammo_Rifle_Update_New_Car();
  void SaveAmmoStats_Car();
  // One shot fewer.
  void Ammo_Counter_Car() { ammoCurrent_car() = std::max(ammoCurrent_car() - 1, 0); }
  // The click of an empty gun.
  void ShootUpdate();

  int ammo_tank = 0;
  int ammo_max_tank = 20;
  int ammo_rifle = 0;
  int ammo_max_rifle = 300;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override { SaveAmmoStats_Car(); }
  void Select(cars::Gun gun) override;
  int& ammoCurrent_car() { return isTank ? ammo_tank : ammo_rifle; }
  void AddAmmo(int& ammo, int amount, int most);
  void Shoot();

  Asset<AudioClip> gunClip_empty;
};

}  // namespace rb
