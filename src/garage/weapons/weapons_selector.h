#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/weapons/weapon_table.h"
#include "platform/scene/component.h"

namespace rb {

class AmmoIcons;
class ShopButtons;
class Text;

// Which weapons the player owns and which one he holds (weapons_selector.cpp), and the showroom where he buys them
// (weapons_showroom.cpp).
class weaponsSelector : public Component {
 public:
  static void Describe(Schema<weaponsSelector>& type);
  static inline Ref<weaponsSelector> Instance;
  static constexpr int kNoWeapon = -1;

  void SetWeaponActiveAndSave(int weaponNumber);
  static void MarkChosen(int weapon);
  // Chooses, saves and arms it.
  void ActivateWeapon(int weaponNumber);
  // Shows the chosen weapon in the player's hand; 0 shows none.
  void SetWeaponObjActive(int weaponNumber);
  // Works out the chosen weapon from the saved keys.
  void CheckActiveWeapon_Fast();
  // Arms the chosen weapon.
  void Weapons_Activator();
  void Weapons_Activator_ONSTART_void();
  // Shows the weapon in hand on the HUD.
  void CheckActive_Img();

  // The HUD's arrows, which step through the owned weapons.
  void Arrow_Left_Fast() { StepInHand(&weaponsSelector::GetPreviousUnlockedWeaponNumber); }
  void Arrow_Right_Fast() { StepInHand(&weaponsSelector::GetNextUnlockedWeaponNumber); }
  int GetNextUnlockedWeaponNumber() const;
  int GetPreviousUnlockedWeaponNumber() const;
  void SetProperFastWeaponChangeArrowsStatus();

  void ChangeWaterToAcid();
  // The acid crates need no switching on.
  void ActivateAmmoOnMap() {}
  // A new grenade lies in the player's hand.
  void Update_Weapon8(Object& dynamiteObj);
  void Activate_Granade_Obj();
  bool CheckBool_AnimClip() const { return isLoadedAnim; }
  void SetAnimLoaded(bool loaded) { isLoadedAnim = loaded; }

  // The showroom.
  void CamWeapons_On();
  void CamWeapons_Off();
  // Refreshes the panel for the weapon on show.
  void SelectButton();
  void Arrow_Left() { StepOnShow(-1); }
  void Arrow_Right() { StepOnShow(1); }
  void leftRightButtonHandler();
  void Play_Button();
  void Buy_Weapon_Button();
  void Buy_Ammo_Button();
  void Check_Weapon_Ammo_Popup_Icon();
  void UpdateAfterRewardedVideo();

  int weapon_number = 1;       // on show
  int activeWeaponNumber = 1;  // in hand
  bool isLoadedAnim = false;
  Ref<ShopButtons> buttons;

 private:
  // What the showroom says and asks for one weapon.
  struct Ware {
    static void Describe(Schema<Ware>& type);

    std::string weapon_name_string, damage_string, range_string, maxammo_string;
    int price_weapon = 0;  // coins
    int price_ammo = 0;    // coins a pack
  };

  static void DescribeShowroom(Schema<weaponsSelector>& type);
  void OnCreate() override;
  void OnStart() override;

  static bool InMatch();
  // The water gun stays out of the matches.
  static int LastWeapon() { return InMatch() ? weapons::kGrenade : weapons::kWaterGun; }
  // Weapons 2 to 9, which are bought and need ammunition.
  static bool IsForSale(int weapon) { return weapon > weapons::kPipe && weapon < weapons::kWaterGun; }
  // The weapon's row in the tables, where the acid gun has one of its own.
  static int RowOf(int weapon);
  // The pipe and the water gun pass too; whether they may be armed is decided where it happens.
  static bool Owns(int weapon);
  static bool IsChosen(int weapon);
  // It comes fully loaded.
  static void Unlock(int weapon);

  void Arm(int weaponNumber);
  void ShowAcidTank();
  using Neighbour = int (weaponsSelector::*)() const;
  void StepInHand(Neighbour neighbour);
  void Weapons_Activator_FastMode();
  void Weapon_Button_Activator(int weaponToActivate);

  void StepOnShow(int by);
  void CheckActiveWeapon();
  void Check_Selected_Weapon();
  void SetCamOnSelectedWeapon();
  void SetWeaponShowroomObjActive(int weaponNumber);
  void ShowAcidTankInShowroom();
  void Check_Weapon_Ammo_Icon();
  void ShowStatistics();
  const Ware& ware() const { return wares.at(RowOf(weapon_number) - 1); }

  std::array<Ref<Object>, weapons::kCount> weapon_obj;  // the held models
  Ref<Object> fuelTank, waterGunTank, acidGunTank;
  std::array<std::vector<Ref<Object>>, weapons::kAcidGun> img_icons;  // on the HUD, a set for each row
  Ref<Object> leftButtonFast, rightButtonFast;

  std::array<Ware, weapons::kAcidGun> wares;
  Ref<Object> defaultCam, weaponCamObj, weaponCam, weaponsAll;
  std::array<Ref<Object>, weapons::kCount> weapon_obj_showroom;
  Ref<Object> waterGunTank_showroom, acidGunTank_showroom;
  Ref<Text> weapon_name, damage_stat, range_stat, maxammo_stat, damage_stat_int, range_stat_int, maxammo_stat_int;
  Ref<Object> ammoButton;
  Ref<Text> ammoPrice, ammoPieces, ammo_selector_txt;
  Ref<AmmoIcons> ammo_weapon_ico, ammo_weapon_popup_ico;
};

}  // namespace rb
