#pragma once

#include <array>

#include "core/weapons/weapon_table.h"
#include "platform/scene/component.h"

namespace rb {

// Which weapons the player owns and which one he holds, and the showroom where he buys them.
class weaponsSelector : public Component {
 public:
  static void Describe(Schema<weaponsSelector>& type);
  static inline Ref<weaponsSelector> Instance;

  void SetWeaponActiveAndSave(int weaponNumber);
  // Shows the chosen weapon in the player's hand; 0 shows none.
  void SetWeaponObjActive(int weaponNumber);
  // Works out the chosen weapon from the saved keys.
  void CheckActiveWeapon_Fast();
  // Arms the chosen weapon.
  void Weapons_Activator();
  void CheckActive_Img();
  void Arrow_Left_Fast();
  void Arrow_Right_Fast();
  void ChangeWaterToAcid();
  void ActivateAmmoOnMap();

  // A new grenade lies in the player's hand.
  void Update_Weapon8(Object& dynamiteObj);
  void Activate_Granade_Obj();

  // The showroom.
  void CamWeapons_On();
  void CamWeapons_Off();
  void SelectButton();
  void leftRightButtonHandler();
  void Check_Weapon_Ammo_Popup_Icon();
  void UpdateAfterRewardedVideo();

  int weapon_number = 1;       // on show
  int activeWeaponNumber = 1;  // in hand
  bool isLoadedAnim = false;

  Ref<Object> rvAvailableIco;
  Ref<Object> rvNotAvailableIco;

 private:
  void OnCreate() override;
  void OnStart() override;

  bool Owns(int weaponNumber) const;
  void Arm(int weaponNumber);
  void ShowAcidTank();

  std::array<Ref<Object>, weapons::kCount> weapon_obj;  // the held models
  Ref<Object> fuelTank;
  Ref<Object> waterGunTank;
  Ref<Object> acidGunTank;
};

}  // namespace rb
