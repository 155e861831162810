/*
 * Runs the weapon showroom: it moves the camera along the models, fills the panel, and sells
 * weapons and ammunition. Browsing changes weapon_number alone; the weapon in hand changes when
 * Play_Button saves and arms the one on show. CamWeapons_On opens on the chosen weapon, and
 * CamWeapons_Off takes the number back from the model he holds. A purchase first changes what is
 * owned or loaded and then calls SelectButton, which draws the panel again from that new state.
 */
#include "core/hub/hub_panels.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/score/score_manager.h"
#include "core/weapons/player_shooting.h"
#include "garage/shop/ammo_icons.h"
#include "garage/shop/shop_buttons.h"
#include "garage/shop/short_of_coins.h"
#include "garage/weapons/weapons_selector.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"
#include "services/analytics/city_analytics.h"
#include "services/social/review_prompt.h"

namespace rb {
namespace {

constexpr float kSpacing = 4;  // between the models on show
constexpr float kGrenadeThrow = 20;

AmmoIcons::Kind AmmoOf(int weapon) {
  using enum AmmoIcons::Kind;
  // Everything but the rocket launcher and the grenade falls through to the bullet icon, even the
  // pipe and the water gun.
  return weapon == weapons::kRocketLauncher ? kRocket : weapon == weapons::kGrenade ? kGrenade : kBullet;
}

// The grenade and the water gun fire no ray, so the table has no range for them.
float ShownRange(int row) {
  if (row == weapons::kGrenade) return kGrenadeThrow;
  // The water gun borrows the acid gun's range, so the figure stays the same when the acid gun
  // replaces it.
  return weapons::Of(row == weapons::kWaterGun ? weapons::kAcidGun : row).range;
}

}  // namespace

void weaponsSelector::Ware::Describe(Schema<Ware>& type) {
  type.Field("weapon_name_string", &Ware::weapon_name_string)
      .Field("damage_string", &Ware::damage_string)
      .Field("range_string", &Ware::range_string)
      .Field("maxammo_string", &Ware::maxammo_string)
      .Field("price_weapon", &Ware::price_weapon)
      .Field("price_ammo", &Ware::price_ammo);
}

void weaponsSelector::DescribeShowroom(Schema<weaponsSelector>& type) {
  type.Field("wares", &weaponsSelector::wares)
      .Field("buttons", &weaponsSelector::buttons)
      .Field("defaultCam", &weaponsSelector::defaultCam)
      .Field("weaponCamObj", &weaponsSelector::weaponCamObj)
      .Field("weaponCam", &weaponsSelector::weaponCam)
      .Field("weaponsAll", &weaponsSelector::weaponsAll)
      .Field("weapon_obj_showroom", &weaponsSelector::weapon_obj_showroom)
      .Field("waterGunTank_showroom", &weaponsSelector::waterGunTank_showroom)
      .Field("acidGunTank_showroom", &weaponsSelector::acidGunTank_showroom)
      .Field("weapon_name", &weaponsSelector::weapon_name)
      .Field("damage_stat", &weaponsSelector::damage_stat)
      .Field("range_stat", &weaponsSelector::range_stat)
      .Field("maxammo_stat", &weaponsSelector::maxammo_stat)
      .Field("damage_stat_int", &weaponsSelector::damage_stat_int)
      .Field("range_stat_int", &weaponsSelector::range_stat_int)
      .Field("maxammo_stat_int", &weaponsSelector::maxammo_stat_int)
      .Field("ammoButton", &weaponsSelector::ammoButton)
      .Field("ammoPrice", &weaponsSelector::ammoPrice)
      .Field("ammoPieces", &weaponsSelector::ammoPieces)
      .Field("ammo_selector_txt", &weaponsSelector::ammo_selector_txt)
      .Field("ammo_weapon_ico", &weaponsSelector::ammo_weapon_ico)
      .Field("ammo_weapon_popup_ico", &weaponsSelector::ammo_weapon_popup_ico)
      .Operation("Arrow_Left", &weaponsSelector::Arrow_Left)
      .Operation("Arrow_Right", &weaponsSelector::Arrow_Right)
      .Operation("Play_Button", &weaponsSelector::Play_Button)
      .Operation("Buy_Weapon_Button", &weaponsSelector::Buy_Weapon_Button)
      .Operation("Buy_Ammo_Button", &weaponsSelector::Buy_Ammo_Button);
}

void weaponsSelector::CamWeapons_On() {
  defaultCam->Hide();
  weaponCamObj->Show();
  weaponsAll->Show();
  // Comes first, because the camera, the model and the arrows below all follow weapon_number. The
  // panel's texts and prices are not set here; that is left to SelectButton.
  CheckActiveWeapon();
  SetCamOnSelectedWeapon();
  SetWeaponShowroomObjActive(weapon_number);
  leftRightButtonHandler();
}

void weaponsSelector::CamWeapons_Off() {
  defaultCam->Show();
  weaponCamObj->Hide();
  weaponsAll->Hide();
  leftRightButtonHandler();
  Check_Selected_Weapon();
  CheckActive_Img();
}

// The showroom opens on the chosen weapon, but the one in hand stays until another is taken: a gun won by video is
// chosen beside the one held, and the HUD and its arrows would then follow a weapon that he does not hold.
void weaponsSelector::CheckActiveWeapon() {
  // Unlike CheckActiveWeapon_Fast, this asks only for the mark and not for ownership, and it
  // leaves activeWeaponNumber alone. With no mark in reach it opens on the pipe.
  int weapon = 1;
  while (weapon <= LastWeapon() && !IsChosen(weapon)) ++weapon;
  weapon_number = weapon <= LastWeapon() ? weapon : weapons::kPipe;
}

void weaponsSelector::Check_Selected_Weapon() {
  // The first active model tells what he holds: index 2 means weapon 3. When no model is active,
  // as with an empty hand, weapon_number stays on the last weapon browsed.
  const auto held = std::ranges::find_if(weapon_obj, [](const Ref<Object>& model) { return model && model->active(); });
  if (held != weapon_obj.end()) weapon_number = static_cast<int>(held - weapon_obj.begin()) + 1;
}

void weaponsSelector::StepOnShow(int by) {
  // Dismissed before the range check, so the notice closes even when an arrow is pressed at the
  // end of the row.
  ShortOfCoins::Dismiss();
  // The row does not wrap round: from weapon 1 a step of -1 would give 0, so nothing changes.
  if (weapon_number + by < 1 || weapon_number + by > LastWeapon()) return;
  weapon_number += by;
  leftRightButtonHandler();
  SelectButton();
  SetCamOnSelectedWeapon();
  SetWeaponShowroomObjActive(weapon_number);
}

void weaponsSelector::leftRightButtonHandler() { buttons->ShowArrows(weapon_number > 1, weapon_number < LastWeapon()); }

void weaponsSelector::SetCamOnSelectedWeapon() {
  const Vec3 place = weaponCam->localPosition();
  // Only x moves, in steps of the spacing: weapon 1 is at 4 and weapon 3 at 12. The models must
  // stand at those same places.
  weaponCam->SetLocalPosition({kSpacing * static_cast<float>(weapon_number), place.y, place.z});
}

void weaponsSelector::SetWeaponShowroomObjActive(int weaponNumber) {
  for (int weapon = 1; weapon <= weapons::kCount; ++weapon)
    weapon_obj_showroom[weapon - 1]->SetActive(weapon == weaponNumber);
  // Applied at each change of model, so an acid gun unlocked earlier shows its own tank when the
  // showroom opens.
  if (weapons::IsUnlocked(weapons::kAcidGun)) ShowAcidTankInShowroom();
}

void weaponsSelector::ShowAcidTankInShowroom() {
  acidGunTank_showroom->Show();
  waterGunTank_showroom->Hide();
}

void weaponsSelector::Check_Weapon_Ammo_Icon() { ammo_weapon_ico->Show(AmmoOf(weapon_number)); }

void weaponsSelector::Check_Weapon_Ammo_Popup_Icon() { ammo_weapon_popup_ico->Show(AmmoOf(weapon_number)); }

void weaponsSelector::SelectButton() {
  Check_Weapon_Ammo_Icon();
  const bool owned = Owns(weapon_number);
  if (owned) {
    buttons->OfferToSelect();
  } else {
    // The flag singles out the submachine gun, the weapon that UpdateAfterRewardedVideo gives
    // away.
    buttons->OfferToBuy(ware().price_weapon, weapon_number == weapons::kSubmachineGun);
  }
  // The pipe and the water gun count as owned, so the second test is what keeps the ammunition
  // button away from them.
  ammoButton->SetActive(owned && IsForSale(weapon_number));
  ShopButtons::ShowPrice(*ammoPrice, ware().price_ammo);
  ammoPieces->SetNumber(weapons::Of(weapon_number).topUp);
  ammo_selector_txt->SetNumber(PlayerShooting::Instance->ammo(weapon_number));
  ShowStatistics();
}

void weaponsSelector::ShowStatistics() {
  // With the acid gun unlocked, the water gun's place shows the acid gun's name and figures.
  // ware() makes the same change of row by itself, so the texts and numbers agree.
  const int row = RowOf(weapon_number);
  const weapons::Spec& weapon = weapons::Of(row);
  weapon_name->SetText(ware().weapon_name_string);
  damage_stat->SetText(ware().damage_string);
  range_stat->SetText(ware().range_string);
  maxammo_stat->SetText(ware().maxammo_string);
  // The {:g} format drops needless zeros: 20.0 is shown as 20 and 12.5 as 12.5.
  damage_stat_int->SetText(fmt::format("{:g}", PlayerShooting::Instance->damageOf(row)));
  range_stat_int->SetText(fmt::format("{:g}", ShownRange(row)));
  // A weapon that uses no ammunition gets a blank, not a zero.
  maxammo_stat_int->SetText(weapon.usesAmmo() ? std::to_string(weapon.ammoMax) : "");
}

void weaponsSelector::Buy_Weapon_Button() {
  if (IsForSale(weapon_number) && ShopButtons::CanAfford(ware().price_weapon)) {
    const mapManager& hub = *mapManager::Instance;
    // Unlocking has to come before SelectButton, which asks Owns whether to offer the weapon for
    // sale or for selection.
    Unlock(weapon_number);
    ScoreManager::Instance->Spend(ware().price_weapon);
    SelectButton();
    hub.sounds->AudioMap_Unlock();
    hub.analytics->_Firebase_Weapon_Unlocked(weapon_number);
    hub.review->Rate_Open_Native();
  } else if (IsForSale(weapon_number)) {
    mapManager::Instance->sounds->AudioMap_Error();
    ShortOfCoins::Tell(ware().price_weapon);
  }
  // A newly bought weapon may be a neighbour of the one in hand, so the HUD arrows are worked out
  // again.
  SetProperFastWeaponChangeArrowsStatus();
}

void weaponsSelector::Buy_Ammo_Button() {
  if (!IsForSale(weapon_number)) return;
  const mapManager& hub = *mapManager::Instance;
  PlayerShooting& shooting = *PlayerShooting::Instance;
  // Kept from before the top-up, because the test for an empty hand further down needs the old
  // count.
  const int left = shooting.ammo(weapon_number);
  // Coins are checked before room for ammunition, so a player who is short of them is told so even
  // when the weapon is full.
  if (!ShopButtons::CanAfford(ware().price_ammo)) {
    hub.sounds->AudioMap_Error();
    ShortOfCoins::Tell(ware().price_ammo);
    return hub.analytics->_Firebase_Weapon_AmmoLackCoins(weapon_number);
  }
  // A full weapon costs nothing and only sounds the error. One round below the maximum is enough
  // to buy, and the whole pack is then paid for.
  if (left >= weapons::Of(weapon_number).ammoMax) return hub.sounds->AudioMap_Error();
  // Must precede Activate_Granade_Obj, which shows the model only if the current ammunition is
  // above zero.
  shooting.TopUp(weapon_number);
  // An empty hand gets a grenade again, but not one that holds something else.
  if (weapon_number == weapons::kGrenade && left == 0) Activate_Granade_Obj();
  // Paid before the panel is set again, so that the pack's price shows what is left.
  ScoreManager::Instance->Spend(ware().price_ammo);
  SelectButton();
  hub.sounds->AudioMap_Popup();
  hub.analytics->_Firebase_Weapon_Ammo(weapon_number);
}

void weaponsSelector::Play_Button() {
  const mapManager& hub = *mapManager::Instance;
  // Saved before arming, since Weapons_Activator finds the weapon by its mark and the held model
  // follows activeWeaponNumber.
  SetWeaponActiveAndSave(weapon_number);
  Weapons_Activator();
  hub.panels->Exit_WeaponsSelect_Panel();
  // Closing the panel lets the world run, so between matches the ranking is opened again to stop it.
  if (!InMatch() || MultiplayerController::Instance->isMultiplayerSessionInProgress) return;
  hub.isMultiplayerCoOp ? hub.matchDialogs->Dialog_MultiplayerCoOpEndRanking()
                        : hub.matchDialogs->Dialog_MultiplayerEndRanking();
}

void weaponsSelector::UpdateAfterRewardedVideo() {
  // Until CountVideo returns true, a watched video does no more than refresh the panel.
  if (buttons->CountVideo()) {
    Unlock(weapons::kSubmachineGun);
    // The mark joins the existing one and the hand is left alone. If both weapons are owned, the
    // lower number wins when the keys are next looked up.
    MarkChosen(weapons::kSubmachineGun);
    mapManager::Instance->analytics->_Firebase_Weapon_Unlocked(weapons::kSubmachineGun);
    mapManager::Instance->sounds->AudioMap_Unlock();
    SetProperFastWeaponChangeArrowsStatus();
  }
  SelectButton();
}

}  // namespace rb
