/*
 * Keeps the player's ammunition: counts come from the preferences into ammo_, indexed by weapon
 * number, and are spent shot by shot. The armed weapon's count also lives in ammoCurrent, and
 * Ammo_Counter and AddAmmo keep the two equal.
 */
#include "core/weapons/player_shooting.h"
#include "platform/storage/prefs.h"

namespace rb {

void PlayerShooting::CheckAmmoOnStart() {
  for (const weapons::Spec& weapon : weapons::All()) LoadAmmo(weapon);
}

void PlayerShooting::LoadAmmo(const weapons::Spec& weapon) {
  if (weapon.usesAmmo()) ammo_[weapon.number] = std::max(0, Prefs::GetInt(weapon.ammoKey));
}

void PlayerShooting::SaveAmmoStats() {
  for (const weapons::Spec& weapon : weapons::All()) {
    if (weapon.usesAmmo()) Prefs::SetInt(weapon.ammoKey, ammo_[weapon.number]);
  }
}

void PlayerShooting::Ammo_Counter() {
  if (ammoCurrent > 0) --ammoCurrent;
  ammo_[armed_] = ammoCurrent;
}

// Returns the shots that really went in: a pack of 25 on top of 95 revolver rounds, with a cap of
// 100, gives 5.
int PlayerShooting::AddAmmo(int number, int shots) {
  const weapons::Spec& weapon = weapons::Of(number);
  if (!weapon.usesAmmo()) return 0;
  const int before = std::min(ammo_[number], weapon.ammoMax);
  ammo_[number] = std::min(before + shots, weapon.ammoMax);
  Prefs::SetInt(weapon.ammoKey, ammo_[number]);
  if (number == armed_) ammoCurrent = ammo_[number];
  return ammo_[number] - before;
}

void PlayerShooting::Check_Bullet_Ico() {
  using enum AmmoLabel::Icon;
  ammoLabel.ShowIcon(isGranade ? kGrenade : armed_ == weapons::kRocketLauncher ? kRocket : kBullet);
}

}  // namespace rb
