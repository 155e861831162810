#pragma once

#include <span>
#include <string>
#include <string_view>

// The player's weapons, by the numbers that saves, showrooms and events share.
namespace rb::weapons {

inline constexpr int kNone = 0;
inline constexpr int kPipe = 1;
inline constexpr int kSubmachineGun = 2;
inline constexpr int kRevolver = 3;
inline constexpr int kShotgun = 4;
inline constexpr int kAssaultRifle = 5;
inline constexpr int kRocketLauncher = 6;
inline constexpr int kMinigun = 7;
inline constexpr int kFlamethrower = 8;
inline constexpr int kGrenade = 9;
inline constexpr int kWaterGun = 10;
inline constexpr int kCount = 10;
// What the water gun becomes. It has a row of its own here; everywhere else it is still weapon 10.
inline constexpr int kAcidGun = 11;

// The names that tell a victim what kind of damage he takes. Any other is an ordinary hit.
inline constexpr std::string_view kMeleeName = "Melee";
inline constexpr std::string_view kFlamethrowerName = "Flamethrower";
inline constexpr std::string_view kAcidGunName = "Acidgun";
inline constexpr std::string_view kRocketName = "Bazooka";
inline constexpr std::string_view kGrenadeName = "Grenade";

struct Spec {
  int number;
  std::string_view weaponName;
  float damagePerShot;
  float damagePerShotInMatch;
  float timeBetweenBullets;  // seconds; 0 for what its animation fires
  float range;
  float effectsDisplayTime;  // the part of the time between bullets for which flash and tracer show
  int crosshairStyle;        // -1 for none

  std::string_view ammoKey;  // empty when it needs no ammunition
  int ammoMax;
  int topUp;  // shots in a pack or a crate
  std::string_view crateTag;
  std::string_view popupLabel;

  constexpr bool usesAmmo() const { return !ammoKey.empty(); }
};

std::span<const Spec> All();
// Throws for a number that is no weapon's.
const Spec& Of(int number);
// Null for a tag that is no crate's.
const Spec* OfCrate(std::string_view tag);

// "Weapon_3_Unlocked" and "Weapon_3_Active".
std::string UnlockKey(int number);
std::string ActiveKey(int number);
// Bought, won or, for the acid gun, found. The pipe and the water gun have no such key.
bool IsUnlocked(int number);

}  // namespace rb::weapons
