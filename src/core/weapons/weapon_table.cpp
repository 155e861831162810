/*
 * Holds the fixed figures of each weapon and finds them by number or by crate tag. The table is
 * constant, so the references and pointers handed out stay valid throughout; only the unlock state
 * is read from the preferences, under keys built from the weapon's number.
 */
#include "core/weapons/weapon_table.h"

#include <algorithm>
#include <array>

#include "platform/base/error.h"
#include "platform/storage/prefs.h"

namespace rb::weapons {
namespace {

// clang-format off
constexpr std::array<Spec, kAcidGun> kTable{{
    //                                   damage
    // number         name               city match interval range effects cross  ammunition key       cap pack  crate and popup
    {kPipe,           kMeleeName,          20, 25, 0,      1,   0,     -1, "",                     0,   0, "", ""},
    {kSubmachineGun,  "UZI",               20,  5, 0.1f,   100, 0.2f,   0, "Ammo_TMPSMG",       1000, 100, "PickAmmo_TMPSMG", "TMPSMG"},
    {kRevolver,       "Revolver",          10, 20, 0.448f, 20,  0.2f,   1, "Ammo_Revolver",      100,  25, "PickAmmo_Revolver", "Revolver"},
    {kShotgun,        "Shotgun",           25, 22, 0.15f,  30,  0.2f,   2, "Ammo_Shotgun",       100,  15, "PickAmmo_Shotgun", "Shotgun"},
    {kAssaultRifle,   "Assault Rifle",     30,  8, 0.09f,  100, 0.2f,   3, "Ammo_AssaultRifle", 1000, 100, "PickAmmo_Assault", "Assault"},
    {kRocketLauncher, kRocketName,         50, 50, 0.5f,   100, 0.2f,   7, "Ammo_RPG",            10,   5, "PickAmmo_RPG", "RPG"},
    {kMinigun,        "Minigun",           35, 12, 0.2f,   60,  0.2f,   4, "Ammo_Minigun",       500,  50, "PickAmmo_Minigun", "Minigun"},
    {kFlamethrower,   kFlamethrowerName,   35,  6, 0.2f,   10,  0.25f,  6, "Ammo_Flamethrower",  500, 100, "PickAmmo_Flamethrower", "Flamethrower"},
    {kGrenade,        kGrenadeName,       100, 50, 0,      0,   0,     -1, "Ammo_Granade",        20,   5, "PickAmmo_Granade", "Granade"},
    {kWaterGun,       "Watergun",           2,  2, 0.2f,   0,   0.25f, -1, "",                     0,   0, "", ""},
    {kAcidGun,        kAcidGunName,        35, 35, 0.2f,   10,  0.25f,  5, "Ammo_AcidGun",       200,  20, "PickAmmo_AcidGun", "AcidGun"},
}};
// clang-format on

}  // namespace

std::span<const Spec> All() { return kTable; }

const Spec& Of(int number) {
  if (number < kPipe || number > kAcidGun) Fail("there is no weapon {}", number);
  // Row and number are tied together: weapon 1 is at index 0 and the acid gun, 11, at index 10. A
  // new row must therefore stand in the order of its number, or every weapon after it is given the
  // wrong figures.
  return kTable[number - 1];
}

const Spec* OfCrate(std::string_view tag) {
  const auto found = std::ranges::find(kTable, tag, &Spec::crateTag);
  // The pipe and the water gun have an empty crate tag, so an empty search would find the pipe;
  // the second test turns that into null.
  return found == kTable.end() || tag.empty() ? nullptr : &*found;
}

std::string UnlockKey(int number) { return fmt::format("Weapon_{}_Unlocked", number); }

std::string ActiveKey(int number) { return fmt::format("Weapon_{}_Active", number); }

// The acid gun alone does not follow the numbered pattern. The key's presence is what counts,
// whatever value is stored under it.
bool IsUnlocked(int number) { return Prefs::Has(number == kAcidGun ? "AcidGun" : UnlockKey(number)); }

}  // namespace rb::weapons
