/*
 * Ownership lives in Prefs: a car is owned once its unlock key exists, or from the start if that
 * key is empty; a number missing from the table is not owned, and unlocking it does nothing.
 */
#include "garage/cars/car_unlocks.h"

#include <fmt/format.h>

#include "platform/storage/prefs.h"
#include "vehicles/car_table.h"

namespace rb::cars {
namespace {

constexpr int kCheaperPolicePrice = 200;
constexpr int kCannonLoad = 20;
constexpr int kRifleLoad = 300;

}  // namespace

bool IsUnlocked(int number) {
  const Spec* car = ByNumber(number);
  return car && (car->unlockKey.empty() || Prefs::Has(car->unlockKey));
}

void Unlock(int number) {
  const Spec* car = ByNumber(number);
  if (!car || car->unlockKey.empty()) return;
  Prefs::SetString(car->unlockKey, fmt::format("vc{}", number));
  if (car->gun == Gun::kCannon) {
    Prefs::SetInt("Ammo_Car_Tank", kCannonLoad);
  } else if (car->armed()) {
    Prefs::SetInt("Ammo_Car_Rifle", kRifleLoad);
  }
}

void ApplyRemotePrices(std::span<int> prices) {
  // Numbers run one ahead of indexes, so car 2 is prices[1] and the span needs at least two
  // entries.
  if (Prefs::Has("RCONF_CHEAPER_POLICE_ON")) prices[kSheriffCar - 1] = kCheaperPolicePrice;
}

}  // namespace rb::cars
