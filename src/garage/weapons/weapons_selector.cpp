/*
 * Keeps the player's choice of weapon in step across the saved keys, the model in his hand,
 * PlayerShooting and the HUD. Prefs holds the lasting state, while weapon_number and
 * activeWeaponNumber are working copies of it. Weapons_Activator looks the weapon up from the keys
 * again, but the HUD arrows step from activeWeaponNumber and save afterwards. The held model is
 * picked by activeWeaponNumber, so that must be set before anything is armed.
 */
#include "garage/weapons/weapons_selector.h"

#include "core/hub/map_manager.h"
#include "core/weapons/player_shooting.h"
#include "garage/cars/car_selector.h"
#include "garage/offers/random_offers.h"
#include "garage/shop/shop_buttons.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "vehicles/camera/vehicle_camera.h"
#include "world/tutorial/tutorial_manager.h"

namespace rb {
namespace {

constexpr char kPipeFound[] = "Pipe_Found";
constexpr float kArmingDelay = 0.1f;  // seconds

}  // namespace

void weaponsSelector::Describe(Schema<weaponsSelector>& type) {
  type.Field("weapon_obj", &weaponsSelector::weapon_obj)
      .Field("fuelTank", &weaponsSelector::fuelTank)
      .Field("waterGunTank", &weaponsSelector::waterGunTank)
      .Field("acidGunTank", &weaponsSelector::acidGunTank)
      .Field("img_icons", &weaponsSelector::img_icons)
      .Field("leftButtonFast", &weaponsSelector::leftButtonFast)
      .Field("rightButtonFast", &weaponsSelector::rightButtonFast)
      .Shown("weapon_number", &weaponsSelector::weapon_number)
      .Shown("activeWeaponNumber", &weaponsSelector::activeWeaponNumber)
      .Shown("isLoadedAnim", &weaponsSelector::isLoadedAnim)
      .Operation("SetWeaponActiveAndSave", &weaponsSelector::SetWeaponActiveAndSave)
      .Operation("ActivateWeapon", &weaponsSelector::ActivateWeapon)
      .Operation("SetWeaponObjActive", &weaponsSelector::SetWeaponObjActive)
      .Operation("CheckActiveWeapon_Fast", &weaponsSelector::CheckActiveWeapon_Fast)
      .Operation("Weapons_Activator", &weaponsSelector::Weapons_Activator)
      .Operation("CheckActive_Img", &weaponsSelector::CheckActive_Img)
      .Operation("Arrow_Left_Fast", &weaponsSelector::Arrow_Left_Fast)
      .Operation("Arrow_Right_Fast", &weaponsSelector::Arrow_Right_Fast)
      .Operation("ChangeWaterToAcid", &weaponsSelector::ChangeWaterToAcid);
  DescribeShowroom(type);
}

void weaponsSelector::OnCreate() { Instance = this; }

void weaponsSelector::OnStart() {
  // The first match gives the submachine gun for good.
  if (InMatch() && !weapons::IsUnlocked(weapons::kSubmachineGun)) {
    Unlock(weapons::kSubmachineGun);
    SetWeaponActiveAndSave(weapons::kSubmachineGun);
  }
  // This only schedules the arming. CheckActiveWeapon_Fast below runs first, so the number and its
  // saved mark are settled by the time the callback reads them.
  Weapons_Activator_ONSTART_void();
  CheckActiveWeapon_Fast();
  CheckActive_Img();
  buttons->RC_Check_Settings();
}

void weaponsSelector::Weapons_Activator_ONSTART_void() {
  CallAfter("Weapons_Activator_ONSTART", kArmingDelay, [this] {
    // Both conditions are tested when the delay ends, not when the call is scheduled, so they
    // reflect the state at that moment.
    if (!carSelector::Instance->isCharacterActive) return;
    if (tutorialManager::Instance && tutorialManager::Instance->WithholdsTheGun()) return;
    Weapons_Activator();
  });
}

bool weaponsSelector::InMatch() { return mapManager::Instance->isMultiplayerGamplay; }

int weaponsSelector::RowOf(int weapon) {
  // An unlocked acid gun takes over the water gun's row for icons and texts, while the weapon's
  // number stays kWaterGun everywhere else.
  return weapon == weapons::kWaterGun && weapons::IsUnlocked(weapons::kAcidGun) ? weapons::kAcidGun : weapon;
}

bool weaponsSelector::Owns(int weapon) {
  // The offers are asked last, and only about a weapon that is for sale and not unlocked; a weapon
  // lent for the session counts as owned without any saved key.
  return !IsForSale(weapon) || weapons::IsUnlocked(weapon) ||
         RandomOffers::Instance->IsWeaponUnlockedForMultiplayerSession(weapons::UnlockKey(weapon));
}

// Only the presence of the key counts; the text stored under it is not read here.
bool weaponsSelector::IsChosen(int weapon) { return Prefs::Has(weapons::ActiveKey(weapon)); }

void weaponsSelector::MarkChosen(int weapon) {
  Prefs::SetString(weapons::ActiveKey(weapon), fmt::format("w{}a", weapon));
}

void weaponsSelector::Unlock(int weapon) {
  Prefs::SetString(weapons::UnlockKey(weapon), fmt::format("w{}u", weapon));
  PlayerShooting::Instance->Fill(weapon);
}

void weaponsSelector::SetWeaponActiveAndSave(int weaponNumber) {
  // Clearing every mark first leaves exactly one. MarkChosen alone would add to the old marks, and
  // a lower-numbered one would win the next lookup.
  for (int weapon = 1; weapon <= weapons::kCount; ++weapon) Prefs::Delete(weapons::ActiveKey(weapon));
  MarkChosen(weaponNumber);
  weapon_number = activeWeaponNumber = weaponNumber;
}

void weaponsSelector::ActivateWeapon(int weaponNumber) {
  SetWeaponActiveAndSave(weaponNumber);
  // Looking the choice up again catches a weapon that he may not hold. If 5 is passed but not
  // owned, the search finds nothing, and the fallback weapon is marked and armed instead.
  CheckActiveWeapon_Fast();
  CheckActive_Img();
  Weapons_Activator();
}

// Several weapons can be marked as chosen; the lowest that may be held wins.
void weaponsSelector::CheckActiveWeapon_Fast() {
  for (int weapon = 1; weapon <= LastWeapon(); ++weapon) {
    if (IsChosen(weapon) && Owns(weapon)) {
      weapon_number = activeWeaponNumber = weapon;
      return;
    }
  }
  const bool gun = InMatch() && weapons::IsUnlocked(weapons::kSubmachineGun);
  weapon_number = activeWeaponNumber = gun ? weapons::kSubmachineGun : weapons::kPipe;
  // The fallback is marked as well, so that Weapons_Activator, which reads only the keys, arrives
  // at a weapon too. Marks on weapons he does not own stay in place.
  MarkChosen(activeWeaponNumber);
  if (!gun) VehicleCamera::Instance->FPS_Cam_Pipe_Fix();
}

void weaponsSelector::Weapons_Activator() {
  PlayerShooting::Instance->DisableEffects();
  // The scan ends at kCount + 1 when no marked weapon is owned, and the pipe is then armed.
  // activeWeaponNumber is not updated here, so callers settle it beforehand.
  int weapon = 1;
  while (weapon <= weapons::kCount && !(IsChosen(weapon) && Owns(weapon))) ++weapon;
  Arm(weapon <= weapons::kCount ? weapon : weapons::kPipe);
  SetProperFastWeaponChangeArrowsStatus();
}

void weaponsSelector::Arm(int weaponNumber) {
  // Outside a match the pipe cannot be armed until it has been found; the return leaves the hand
  // and PlayerShooting as they were.
  if (weaponNumber == weapons::kPipe && !Prefs::Has(kPipeFound) && !InMatch()) return;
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
    // The argument decides the fuel tank and the empty hand, but the model shown is that of
    // activeWeaponNumber. Passing kNone hides all of them.
    const bool held = weaponNumber != weapons::kNone && weapon == activeWeaponNumber;
    // With no grenades left, the grenade's model is left untouched instead of being shown, while
    // the other models are still hidden. Empty slots are skipped.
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

void weaponsSelector::ChangeWaterToAcid() {
  ShowAcidTank();
  ShowAcidTankInShowroom();
  // Selected again only when this gun is in hand, so that the change of tank does not take another
  // weapon away from him.
  if (PlayerShooting::isWatergun || PlayerShooting::isAcidgun) PlayerShooting::Instance->Select_Watergun();
  CheckActive_Img();
}

void weaponsSelector::CheckActive_Img() {
  // The range is tested before Owns, and whatever fails lights the pipe's row: a number of 0 gives
  // row 1, for instance.
  const bool known = activeWeaponNumber >= 1 && activeWeaponNumber <= weapons::kCount && Owns(activeWeaponNumber);
  const int shown = known ? RowOf(activeWeaponNumber) : weapons::kPipe;
  for (int row = 1; row <= std::ssize(img_icons); ++row) {
    for (const Ref<Object>& icon : img_icons[row - 1]) icon->SetActive(row == shown);
  }
}

int weaponsSelector::GetNextUnlockedWeaponNumber() const {
  // The water gun counts as owned, so outside a match it ends the row: with 4 as the only bought
  // weapon, the steps from the pipe go to 4, then to the water gun, then to kNoWeapon.
  for (int weapon = activeWeaponNumber + 1; weapon <= LastWeapon(); ++weapon) {
    if (Owns(weapon)) return weapon;
  }
  return kNoWeapon;
}

int weaponsSelector::GetPreviousUnlockedWeaponNumber() const {
  if (activeWeaponNumber <= weapons::kPipe) return kNoWeapon;
  for (int weapon = activeWeaponNumber - 1; weapon > weapons::kPipe; --weapon) {
    if (Owns(weapon)) return weapon;
  }
  // Owns lets the pipe through unconditionally, so it is left out of the loop and tested here by
  // the same rule that Arm applies.
  return Prefs::Has(kPipeFound) || InMatch() ? weapons::kPipe : kNoWeapon;
}

void weaponsSelector::SetProperFastWeaponChangeArrowsStatus() {
  leftButtonFast->SetActive(GetPreviousUnlockedWeaponNumber() != kNoWeapon);
  rightButtonFast->SetActive(GetNextUnlockedWeaponNumber() != kNoWeapon);
}

void weaponsSelector::StepInHand(Neighbour neighbour) {
  tutorialManager::Instance->FinishMultiplayerTutorialIfNotFinishedYet();
  if (activeWeaponNumber < 1 || activeWeaponNumber > LastWeapon()) return;
  // With no neighbour the number stays, and the steps below simply arm and save the same weapon
  // again.
  if (const int weapon = (this->*neighbour)(); weapon != kNoWeapon) activeWeaponNumber = weapon;
  SetProperFastWeaponChangeArrowsStatus();
  // Must come before the arming below, while PlayerShooting still has the previous weapon
  // selected.
  PlayerShooting::Instance->SaveAmmoStats();
  Weapons_Activator_FastMode();
  Weapon_Button_Activator(activeWeaponNumber);
  CheckActive_Img();
}

void weaponsSelector::Weapons_Activator_FastMode() {
  if (Owns(activeWeaponNumber)) Arm(activeWeaponNumber);
}

void weaponsSelector::Weapon_Button_Activator(int weaponToActivate) {
  SetWeaponActiveAndSave(weaponToActivate);
  VehicleCamera::Instance->FPS_Cam_Pipe_Fix();
}

}  // namespace rb
