/*
 * Turns a roll into a prize and pays it out. Draw settles everything about the prize without
 * saving anything, so a caller can show it before Grant writes the ammo, unlock or coins and
 * reports the kind to analytics. Both work from the same saved unlocks and ammo counts.
 */
#include "garage/rewards/mystery_box.h"

#include "core/score/score_manager.h"
#include "core/weapons/weapon_table.h"
#include "garage/cars/car_unlocks.h"
#include "garage/menu/garage.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/menu_analytics.h"
#include "vehicles/car_table.h"

namespace rb {
namespace {

constexpr int kFewestCoins = 50, kMostCoins = 99;

// One of the numbers that fit, or 0 when none does.
int PickNumber(int first, int last, bool (*fits)(int)) {
  std::vector<int> candidates;
  for (int number = first; number <= last; ++number) {
    if (fits(number)) candidates.push_back(number);
  }
  return Random().Pick(candidates);
}

int PickWeapon(bool (*fits)(int)) { return PickNumber(weapons::kSubmachineGun, weapons::kGrenade, fits); }
bool IsWeaponLocked(int number) { return !weapons::IsUnlocked(number); }
bool IsCarLocked(int number) { return !cars::IsUnlocked(number); }

// A locked weapon is left out, so ammo is drawn only for one that the player owns and whose saved
// count is below its cap.
bool HasRoomForAmmo(int number) {
  const weapons::Spec& weapon = weapons::Of(number);
  return !IsWeaponLocked(number) && Prefs::GetInt(weapon.ammoKey) < weapon.ammoMax;
}

}  // namespace

void GiveCoins(int coins) { ScoreManager::Instance->Earn(coins); }

void MysteryBox::Describe(Schema<MysteryBox>& type) {
  type.Field("ammoThrowOutLikehood", &MysteryBox::ammoThrowOutLikehood)
      .Field("weaponThrowOutLikehood", &MysteryBox::weaponThrowOutLikehood)
      .Field("carThrowOutLikehood", &MysteryBox::carThrowOutLikehood);
}

MysteryBox::Prize MysteryBox::Draw(float roll) const {
  // The three likelihoods are laid end to end. With 0.1 each, a roll of 0.05 is ammo, 0.15 a
  // weapon, 0.25 a car and 0.6 coins.
  const float weaponsEnd = ammoThrowOutLikehood + weaponThrowOutLikehood;
  if (roll <= ammoThrowOutLikehood) {
    if (const int weapon = PickWeapon(HasRoomForAmmo)) {
      const int maxAmmo = weapons::Of(weapon).ammoMax;
      return {Prize::Kind::kAmmo, weapon, Random().Range(maxAmmo / 2, maxAmmo)};
    }
  } else if (roll <= weaponsEnd) {
    if (const int weapon = PickWeapon(IsWeaponLocked)) return {Prize::Kind::kWeapon, weapon};
  } else if (roll <= weaponsEnd + carThrowOutLikehood) {
    if (const int car = PickNumber(1, cars::kCount, IsCarLocked)) return {Prize::Kind::kCar, car};
  }
  // Reached too when a branch above found no candidate, as its inner test then returns nothing.
  return {Prize::Kind::kCoins, 0, Random().Range(kFewestCoins, kMostCoins + 1)};
}

void MysteryBox::Grant(const Prize& prize) {
  MenuAnalytics& analytics = *Menu().analytics;
  switch (prize.kind) {
    case Prize::Kind::kAmmo: {
      const weapons::Spec& weapon = weapons::Of(prize.number);
      // The drawn amount ignores shots already held, so the sum is cut at the cap: 50 held plus 40
      // with a cap of 60 saves 60.
      Prefs::SetInt(weapon.ammoKey, std::min(Prefs::GetInt(weapon.ammoKey) + prize.amount, weapon.ammoMax));
      return analytics._Firebase_DailyReward_MysteryBox_Ammo();
    }
    case Prize::Kind::kWeapon: {
      const weapons::Spec& weapon = weapons::Of(prize.number);
      Prefs::SetString(weapons::UnlockKey(prize.number), fmt::format("w{}u", prize.number));
      // A new weapon comes with full ammo, replacing whatever count was saved.
      Prefs::SetInt(weapon.ammoKey, weapon.ammoMax);
      return analytics._Firebase_DailyReward_MysteryBox_Weapon();
    }
    case Prize::Kind::kCar:
      cars::Unlock(prize.number);
      return analytics._Firebase_DailyReward_MysteryBox_Car();
    case Prize::Kind::kCoins:
      GiveCoins(prize.amount);
      return analytics._Firebase_DailyReward_MysteryBox_Coins();
  }
}

}  // namespace rb
