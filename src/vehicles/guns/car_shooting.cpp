/*
 * Fires the city car's gun and keeps its two supplies of ammunition. Arm decides whether the car
 * has a gun, and Select settles which supply ammoCurrent_car means. OnFrame runs the clock, then
 * clicks, or fires and takes a round, while shooting is switched on. Added ammunition is saved at
 * once, spent rounds by SaveAmmoStats_Car.
 */
#include "vehicles/guns/car_shooting.h"

#include "core/damage/health.h"
#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "core/weapons/player_shooting.h"
#include "core/weapons/weapon_effects.h"
#include "enemies/vehicles/zombie_vehicle_damage.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "vehicles/driving.h"
#include "world/civilians/civil_movement.h"

namespace rb {
namespace {

constexpr std::string_view kRifleKey = "Ammo_Car_Rifle";
constexpr std::string_view kTankKey = "Ammo_Car_Tank";
constexpr int kRiflePack = 100;
constexpr int kTankPack = 5;
constexpr int kRifleDamageInMatch = 10;

bool IsTarget(std::string_view tag) {
  // Bots are targets except in co-op play, where shots leave them unhurt.
  return tags::IsZombie(tag) || tag == tags::kZombieVehicle || tag == tags::kBuilding ||
         (tags::IsBot(tag) && !mapManager::Instance->isMultiplayerCoOp);
}

}  // namespace

void carShooting::Describe(Schema<carShooting>& type) {
  type.Base<CarGun>()
      .Field("gunClip_empty", &carShooting::gunClip_empty)
      .Shown("ammo_rifle", &carShooting::ammo_rifle)
      .Shown("ammo_tank", &carShooting::ammo_tank)
      .Operation("Ammo_Rifle_Update_New_Car", &carShooting::Ammo_Rifle_Update_New_Car);
}

void carShooting::OnCreate() {
  Instance = this;
  // Only the rifles are changed for a match; the cannon keeps its damage.
  if (mapManager::Instance->isMultiplayerGamplay) rifle.damagePerShot = kRifleDamageInMatch;
  ammo_rifle = std::max(Prefs::GetInt(kRifleKey), 0);
  ammo_tank = std::max(Prefs::GetInt(kTankKey), 0);
}

void carShooting::Arm(cars::Gun gun) {
  if (gun == cars::Gun::kNone) return Car_Without_Gun();
  Car_With_Gun();
  Select(gun);
}

void carShooting::Select(cars::Gun gun) {
  // Runs first, as it sets isTank, which picks both the supply and the key below.
  CarGun::Select(gun);
  ammoCurrent_car() = std::max(Prefs::GetInt(isTank ? kTankKey : kRifleKey), 0);
  isTank ? PlayerShooting::Instance->Check_Car_Ico_Rocket() : PlayerShooting::Instance->Check_Car_Ico_Bullet();
}

void carShooting::Car_With_Gun() {
  isArmored = true;
  PlayerShooting::Instance->AmmoLabelMain_Enable();
  PlayerShooting::Instance->AmmoLabelMain_MoveForCar();
}

void carShooting::Car_Without_Gun() {
  isArmored = false;
  PlayerShooting::Instance->AmmoLabelMain_Disable();
}

void carShooting::OnFrame() {
  // Called before the checks, so that the clock runs and the flash goes out even after the player
  // has left the car.
  const bool loaded = Reload();
  if (!isArmored || !mount || cars::PlayerOnFoot()) return;
  if (mapManager::isShootingCarEnabled) {
    if (ammoCurrent_car() <= 0) {
      ShootUpdate();
    } else if (loaded) {
      Shoot();
      Ammo_Counter_Car();
    }
  }
  PlayerShooting::Instance->ShowAmmoCount(ammoCurrent_car());
}

void carShooting::ShootUpdate() {
  // Waits for the source to fall silent, or a new click would start in every frame while shooting
  // is on.
  if (!gunAudio->isPlaying()) gunAudio->PlayOneShot(gunClip_empty);
}

// Only the cannon is seen to stop at scenery, and nothing stops at an ally.
void carShooting::Shoot() {
  const std::optional<RayHit> hit = Aim();
  if (!hit || !IsTarget(hit->object().tag())) {
    // A townsman in the line of fire is not hurt, but flinches and runs, as from the player's own guns.
    if (hit) CivilMovement::Startle(hit->collider->owner(), hit->object().position() - mount->position());
    return Fire(hit && isTank && !tags::IsBot(hit->object().tag()) ? hit : std::nullopt);
  }
  Object& target = hit->object();
  const auto damage = static_cast<float>(settings().damagePerShot);
  // Health and ZombieVehicleDamage are looked up separately; a target with both is hurt through
  // both.
  if (const auto health = target.Get<Health>()) {
    health->TakeDamage(damage, tags::kCarGun, mapManager::Instance->playerTransformPos, {}, hit->point, true);
  }
  if (const auto vehicle = target.Get<ZombieVehicleDamage>()) vehicle->TakeDamage(damage, tags::kCarGun);
  Fire(hit);
  DamageBuilding(target);
}

void carShooting::AddAmmo(int& ammo, int amount, int most) {
  // The inner cap keeps a huge saved count from overflowing the sum; the outer one cuts the pack,
  // so 250 rifle rounds and 100 more make 300.
  ammo = std::min(std::min(ammo, most) + amount, most);
  // Compares addresses, not amounts, so ammo has to be one of the two members.
  Prefs::SetInt(&ammo == &ammo_tank ? kTankKey : kRifleKey, ammo);
}

void carShooting::Ammo_Tank_Update() { AddAmmo(ammo_tank, kTankPack, ammo_max_tank); }
void carShooting::Ammo_Rifle_Update() { AddAmmo(ammo_rifle, kRiflePack, ammo_max_rifle); }
void carShooting::Ammo_Tank_Update_New_Car() { AddAmmo(ammo_tank, ammo_max_tank, ammo_max_tank); }
void carShooting::Ammo_Rifle_Update_New_Car() { AddAmmo(ammo_rifle, ammo_max_rifle, ammo_max_rifle); }

void carShooting::SaveAmmoStats_Car() {
  // Rounds fired change only the counts in memory until this runs; OnDestroy calls it too.
  Prefs::SetInt(kRifleKey, ammo_rifle);
  Prefs::SetInt(kTankKey, ammo_tank);
}

}  // namespace rb
