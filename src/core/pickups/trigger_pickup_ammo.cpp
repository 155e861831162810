/*
 * Gives the player ammunition for the weapon that the crate's tag stands for, with its sound,
 * popup and analytics event. A crate is hidden at start while its weapon is locked, and on touch
 * it is used up only if there is room for more ammo.
 */
#include "core/pickups/trigger_pickup_ammo.h"

#include <fmt/format.h>

#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/score/update_indicator.h"
#include "core/weapons/player_shooting.h"
#include "garage/weapons/weapons_selector.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"

namespace rb {
namespace {

void PlayPickupSound(int weapon) {
  HubSounds& sounds = *mapManager::Instance->sounds;
  switch (weapon) {
    case weapons::kSubmachineGun:
      return sounds.Audio_Pick_Ammo_TMPSMG();
    case weapons::kRevolver:
      return sounds.Audio_Pick_Ammo_Revolver();
    case weapons::kShotgun:
      return sounds.Audio_Pick_Ammo_Shotgun();
    case weapons::kAssaultRifle:
      return sounds.Audio_Pick_Ammo_AssaultRifle();
    case weapons::kRocketLauncher:
      return sounds.Audio_Pick_Ammo_RPG();
    case weapons::kMinigun:
      return sounds.Audio_Pick_Ammo_Minigun();
    case weapons::kFlamethrower:
      return sounds.Audio_Pick_Ammo_Flamethrower();
    case weapons::kGrenade:
      return sounds.Audio_Pick_Ammo_Granade();
    // Takes the acid gun and any number without a case above.
    default:
      return sounds.Audio_Pick_Ammo_Acidgun();
  }
}

}  // namespace

void triggerPickupAmmo::ActivateAmmoOnlyUnlocked() {
  const weapons::Spec* weapon = weapons::OfCrate(tag());
  // The acid gun's crate keeps its placed state even while locked; TouchedByPlayer turns the
  // player away instead.
  if (weapon && weapon->number != weapons::kAcidGun) object().parent()->SetActive(weapons::IsUnlocked(weapon->number));
}

void triggerPickupAmmo::TouchedByPlayer() {
  const weapons::Spec* weapon = weapons::OfCrate(tag());
  if (!weapon || (weapon->number == weapons::kAcidGun && !weapons::IsUnlocked(weapons::kAcidGun))) return;
  const std::string label(weapon->popupLabel);
  PlayerShooting& shooting = *PlayerShooting::Instance;
  // Comes before Take, so a crate touched with full ammo stays for later.
  if (shooting.ammo(weapon->number) >= weapon->ammoMax) return UpdateIndicator::Instance->ShowAmmoUpdate(label, "FULL");

  Take();
  // The popup shows what was really added: a return of 12 reads "+12".
  const int added = shooting.TopUp(weapon->number);
  PlayPickupSound(weapon->number);
  // Numbers above kCount are reported as kCount.
  mapManager::Instance->analytics->_Firebase_Weapon_ammo_found(std::min(weapon->number, weapons::kCount));
  if (weapon->number == weapons::kGrenade) weaponsSelector::Instance->Activate_Granade_Obj();
  UpdateIndicator::Instance->ShowAmmoUpdate(label, fmt::format("+{}", added));
}

}  // namespace rb
