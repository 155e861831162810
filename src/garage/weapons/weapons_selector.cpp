#include "garage/weapons/weapons_selector.h"

#include "core/hub/map_manager.h"
#include "core/weapons/player_shooting.h"
#include "garage/cars/car_selector.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "vehicles/camera/vehicle_camera.h"

namespace rb {
namespace {

bool InMatch() { return mapManager::Instance->isMultiplayerGamplay; }

bool IsChosen(int weapon) { return Prefs::Has(weapons::ActiveKey(weapon)); }

void MarkChosen(int weapon) { Prefs::SetString(weapons::ActiveKey(weapon), fmt::format("w{}a", weapon)); }

}  // namespace

void weaponsSelector::Describe(Schema<weaponsSelector>& type) {
  type.Field("weapon_obj", &weaponsSelector::weapon_obj)
      .Field("fuelTank", &weaponsSelector::fuelTank)
      .Field("waterGunTank", &weaponsSelector::waterGunTank)
      .Field("acidGunTank", &weaponsSelector::acidGunTank)
      .Shown("weapon_number", &weaponsSelector::weapon_number)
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

void weaponsSelector::OnStart() {
  constexpr float kArmingDelay = 0.1f;
  // TODO(#8): the first match's gift of the submachine gun, the icons and the showroom.
  CallAfter("Weapons_Activator_ONSTART", kArmingDelay, [this] {
    if (carSelector::Instance->isCharacterActive) Weapons_Activator();
  });
  CheckActiveWeapon_Fast();
}

// TODO(#8): a weapon lent for the session counts too.
bool weaponsSelector::Owns(int weaponNumber) const { return weapons::IsUnlocked(weaponNumber); }

void weaponsSelector::SetWeaponActiveAndSave(int weaponNumber) {
  for (int weapon = 1; weapon <= weapons::kCount; ++weapon) Prefs::Delete(weapons::ActiveKey(weapon));
  MarkChosen(weaponNumber);
  weapon_number = activeWeaponNumber = weaponNumber;
}

void weaponsSelector::CheckActiveWeapon_Fast() {
  for (int weapon = 1; weapon <= weapons::kCount; ++weapon) {
    if (IsChosen(weapon) && (weapon == weapons::kPipe || (weapon == weapons::kWaterGun ? !InMatch() : Owns(weapon)))) {
      weapon_number = activeWeaponNumber = weapon;
      return;
    }
  }
  const bool gun = InMatch() && weapons::IsUnlocked(weapons::kSubmachineGun);
  weapon_number = activeWeaponNumber = gun ? weapons::kSubmachineGun : weapons::kPipe;
  MarkChosen(activeWeaponNumber);
  if (!gun) VehicleCamera::Instance->FPS_Cam_Pipe_Fix();
}

// TODO(#8): refresh the HUD's arrows afterwards.
void weaponsSelector::Weapons_Activator() {
  PlayerShooting::Instance->DisableEffects();
  for (int weapon = 1; weapon <= weapons::kCount; ++weapon) {
    if (IsChosen(weapon) && (weapon == weapons::kPipe || weapon == weapons::kWaterGun || Owns(weapon)))
      return Arm(weapon);
  }
  Arm(weapons::kPipe);
}

void weaponsSelector::Arm(int weaponNumber) {
  if (weaponNumber == weapons::kPipe && !Prefs::Has("Pipe_Found") && !InMatch()) return;
  SetWeaponObjActive(weaponNumber);
  PlayerShooting::Instance->Select(weaponNumber);
  if (PlayerShooting::isAcidgun) ShowAcidTank();
}

void weaponsSelector::ShowAcidTank() {
  acidGunTank->Show();
  waterGunTank->Hide();
}

void weaponsSelector::SetWeaponObjActive(int weaponNumber) {
  fuelTank->SetActive(weaponNumber == weapons::kFlamethrower);
  const bool emptyHanded = weaponNumber == weapons::kGrenade && PlayerShooting::Instance->ammo(weapons::kGrenade) < 1;
  for (int weapon = 1; weapon <= weapons::kCount; ++weapon) {
    const bool held = weaponNumber != weapons::kNone && weapon == activeWeaponNumber;
    if (const Ref<Object>& model = weapon_obj[weapon - 1]; model && !(held && emptyHanded)) model->SetActive(held);
  }
}

void weaponsSelector::Update_Weapon8(Object& dynamiteObj) {
  weapon_obj[weapons::kGrenade - 1] = dynamiteObj;
  if (PlayerShooting::Instance->ammoCurrent == 0) dynamiteObj.Hide();
}

void weaponsSelector::Activate_Granade_Obj() {
  if (PlayerShooting::isGranade && PlayerShooting::Instance->ammoCurrent > 0) weapon_obj[weapons::kGrenade - 1]->Show();
}

void weaponsSelector::CheckActive_Img() {}               // TODO(#8)
void weaponsSelector::Arrow_Left_Fast() {}               // TODO(#8)
void weaponsSelector::Arrow_Right_Fast() {}              // TODO(#8)
void weaponsSelector::ChangeWaterToAcid() {}             // TODO(#8)
void weaponsSelector::ActivateAmmoOnMap() {}             // TODO(#8)
void weaponsSelector::CamWeapons_On() {}                 // TODO(#8)
void weaponsSelector::CamWeapons_Off() {}                // TODO(#8)
void weaponsSelector::SelectButton() {}                  // TODO(#8)
void weaponsSelector::leftRightButtonHandler() {}        // TODO(#8)
void weaponsSelector::Check_Weapon_Ammo_Popup_Icon() {}  // TODO(#8)
void weaponsSelector::UpdateAfterRewardedVideo() {}      // TODO(#8)

}  // namespace rb
