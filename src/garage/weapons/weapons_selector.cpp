#include "garage/weapons/weapons_selector.h"

#include "platform/scene/schema.h"

namespace rb {

void weaponsSelector::Describe(Schema<weaponsSelector>& type) {
  type.Shown("weapon_number", &weaponsSelector::weapon_number)
      .Shown("activeWeaponNumber", &weaponsSelector::activeWeaponNumber)
      .Shown("isLoadedAnim", &weaponsSelector::isLoadedAnim)
      .Optional("rvAvailableIco", &weaponsSelector::rvAvailableIco)
      .Optional("rvNotAvailableIco", &weaponsSelector::rvNotAvailableIco)
      .Operation("SetWeaponActiveAndSave", &weaponsSelector::SetWeaponActiveAndSave)
      .Operation("SetWeaponObjActive", &weaponsSelector::SetWeaponObjActive)
      .Operation("CheckActiveWeapon_Fast", &weaponsSelector::CheckActiveWeapon_Fast)
      .Operation("Weapons_Activator", &weaponsSelector::Weapons_Activator)
      .Operation("CheckActive_Img", &weaponsSelector::CheckActive_Img)
      .Operation("Arrow_Left_Fast", &weaponsSelector::Arrow_Left_Fast)
      .Operation("Arrow_Right_Fast", &weaponsSelector::Arrow_Right_Fast)
      .Operation("ChangeWaterToAcid", &weaponsSelector::ChangeWaterToAcid)
      .Operation("ActivateAmmoOnMap", &weaponsSelector::ActivateAmmoOnMap)
      .Operation("Activate_Granade_Obj", &weaponsSelector::Activate_Granade_Obj)
      .Operation("CamWeapons_On", &weaponsSelector::CamWeapons_On)
      .Operation("CamWeapons_Off", &weaponsSelector::CamWeapons_Off)
      .Operation("SelectButton", &weaponsSelector::SelectButton)
      .Operation("leftRightButtonHandler", &weaponsSelector::leftRightButtonHandler)
      .Operation("Check_Weapon_Ammo_Popup_Icon", &weaponsSelector::Check_Weapon_Ammo_Popup_Icon)
      .Operation("UpdateAfterRewardedVideo", &weaponsSelector::UpdateAfterRewardedVideo);
}

void weaponsSelector::OnCreate() { Instance = this; }

void weaponsSelector::SetWeaponActiveAndSave(int) {}     // TODO(#8)
void weaponsSelector::SetWeaponObjActive(int) {}         // TODO(#8)
void weaponsSelector::CheckActiveWeapon_Fast() {}        // TODO(#8)
void weaponsSelector::Weapons_Activator() {}             // TODO(#8)
void weaponsSelector::CheckActive_Img() {}               // TODO(#8)
void weaponsSelector::Arrow_Left_Fast() {}               // TODO(#8)
void weaponsSelector::Arrow_Right_Fast() {}              // TODO(#8)
void weaponsSelector::ChangeWaterToAcid() {}             // TODO(#8)
void weaponsSelector::ActivateAmmoOnMap() {}             // TODO(#8)
void weaponsSelector::Update_Weapon8(Object&) {}         // TODO(#8)
void weaponsSelector::Activate_Granade_Obj() {}          // TODO(#8)
void weaponsSelector::CamWeapons_On() {}                 // TODO(#8)
void weaponsSelector::CamWeapons_Off() {}                // TODO(#8)
void weaponsSelector::SelectButton() {}                  // TODO(#8)
void weaponsSelector::leftRightButtonHandler() {}        // TODO(#8)
void weaponsSelector::Check_Weapon_Ammo_Popup_Icon() {}  // TODO(#8)
void weaponsSelector::UpdateAfterRewardedVideo() {}      // TODO(#8)

}  // namespace rb
