#pragma once

#include "platform/scene/component.h"

namespace rb {

class Text;
class VehicleDamage;

// Repairs the car the player sits in, for coins or for a video, and offers ammunition for its gun.
class CarRepairPanel : public Component {
 public:
  static void Describe(Schema<CarRepairPanel>& type);
  static inline Ref<CarRepairPanel> Instance;

  void FixDamage(bool freeRepair);
  void ShowRewardedAd_RepairCar();
  void Button_Repair_Firebase();
  void ActivateRepairPanelIconsAndPrices();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void SetCamera(int carIndex);
  void SetDamageText(float hitPoints, float startingHitPoints);
  Sequence SayNothingToFix();

  int repairPrice = 100;  // coins
  Ref<Text> damageText, walletText, repairPriceText, car_name;
  Ref<Object> fixButton, freeRepairWatchAddButton, nothingToFixDialog;
  Ref<Object> icoGun, ammo_buy_car, ammo_buy_ico_rocket, ammo_buy_ico_bullet;
  Ref<Text> ammoText, ammoPrice, ammoPieces;
};

}  // namespace rb
