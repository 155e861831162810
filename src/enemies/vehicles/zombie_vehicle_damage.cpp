/*
 * Counts down a vehicle's hit points, sets it alight when few are left and wrecks it below zero.
 * Hits come in through TakeDamage; Wreck clears isEnabled, which turns later ones away, then shuts
 * off the driving, the riders, the gun and the component itself.
 */
#include "enemies/vehicles/zombie_vehicle_damage.h"

#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "enemies/grenade/grenade_zombie.h"
#include "enemies/vehicles/automatic_zombie_vehicle_gun.h"
#include "enemies/vehicles/enemy_car_movement.h"
#include "enemies/zombie/enemy_health.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/material.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/schema.h"
#include "services/analytics/city_analytics.h"

namespace rb {
namespace {

constexpr float kBurningShare = 0.25f;  // of its hit points

}  // namespace

void ZombieVehicleDamage::Describe(Schema<ZombieVehicleDamage>& type) {
  using D = ZombieVehicleDamage;
  type.Field("hitPoints", &D::hitPoints)
      .Field("fireParticle", &D::fireParticle)
      .Field("smokeParticle", &D::smokeParticle)
      .Field("exploParticle", &D::exploParticle)
      .Field("destroy_mat", &D::destroy_mat)
      .Field("rendererObj", &D::rendererObj)
      .Field("carZombies", &D::carZombies)
      .Optional("automaticZombieVehicleGun", &D::automaticZombieVehicleGun)
      .Field("destroyOnDestroy", &D::destroyOnDestroy)
      .Shown("currentHitPoints", &D::currentHitPoints)
      .Shown("isEnabled", &D::isEnabled);
}

void ZombieVehicleDamage::TakeDamage(float damage, std::string_view attackerTag) {
  if (!isEnabled) return;
  currentHitPoints -= damage;
  // With 500 hit points the fire starts at 125. A hit that leaves exactly 0 burns the vehicle but
  // does not yet wreck it.
  if (currentHitPoints <= hitPoints * kBurningShare) {
    fireParticle->Show();
    smokeParticle->Show();
  }
  if (currentHitPoints < 0) Wreck(attackerTag);
}

void ZombieVehicleDamage::Wreck(std::string_view attackerTag) {
  isEnabled = false;
  // Sent before the tag changes, so the kill is reported under the tag of the intact vehicle.
  mapManager::Instance->analytics->Firebase_Kill(attackerTag, tag());
  exploParticle->Show();
  rendererObj->material = destroy_mat;
  object().SetTag(tags::kDestroyedCar);
  Get<EnemyCarMovement>()->SetEnabled(false);
  // The agent goes off before the obstacle comes on: the wreck no longer steers, but stands in the
  // way of others.
  Get<NavAgent>()->SetEnabled(false);
  if (NavObstacle* obstacle = Get<NavObstacle>()) obstacle->SetEnabled(true);
  KillRiders();
  if (automaticZombieVehicleGun) automaticZombieVehicleGun->DisableGun();
  SetEnabled(false);
  for (Object* part : destroyOnDestroy) Destroy(part);
}

void ZombieVehicleDamage::KillRiders() {
  for (const Ref<Object>& rider : carZombies) {
    if (!rider) continue;
    const GrenadeZombie* thrower = rider->Get<GrenadeZombie>();
    // A grenade thrower who has left the vehicle is spared; a rider without that component dies
    // with it.
    if (!thrower || thrower->isOnCar) rider->Get<EnemyHealth>()->Kill(tag());
  }
}

}  // namespace rb
