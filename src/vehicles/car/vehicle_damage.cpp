/*
 * Turns a car's collisions into damage to its victims and to itself. In the city, contact by the
 * driven car at speed passes through IsVictim to RunOver, which hurts the victim and charges the
 * car through RemoveCarHitPoints; elsewhere the same callbacks switch sparks and scraping noise on
 * and off. RemoveCarHitPoints lights the fire, then wrecks the car at zero, and ends the player's
 * life too if he was driving.
 */
#include "vehicles/car/vehicle_damage.h"

#include "core/damage/base_health.h"
#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "core/player/player_health.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/schema.h"
#include "services/analytics/city_analytics.h"
#include "vehicles/car/blinking_damage.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/car_table.h"
#include "vehicles/city/add_car_simulator.h"
#include "vehicles/city/car_nearby.h"
#include "vehicles/driving.h"
#include "vehicles/guns/car_shooting.h"

namespace rb {
namespace {

// With the default 100 points, the fifteenth run-over leaves 25 and starts the fire, and the
// twentieth leaves none.
constexpr float kRunOverCost = 5;  // hit points

// The car ploughs through a walker standing in its way, and a corpse is no longer solid, so the hull would pass
// through either. It is sent ahead and to one side instead.
void Fling(Object& victim, bool walker, const Body& car) {
  // Under drag, a body launched at speed v coasts about v / drag, so multiplying by the drag turns
  // a wanted distance into a launch speed. A car at 20 units a second asks for 6 units ahead and 3
  // aside; with a drag of 2 that is 12 and 6 units a second.
  constexpr float kAside = 3;            // units
  constexpr float kAheadSeconds = 0.3f;  // of the car's travel
  const Ref<Body> body = victim.Get<Body>();
  if (!body) return;
  if (walker) body->SetKinematic(false);  // it gets back on its feet itself
  const float side = car.object().ToLocal(victim.position()).x < 0 ? -1 : 1;
  // Its drag brings it to rest after this far.
  body->SetVelocity((Flat(car.velocity()) * kAheadSeconds + car.object().right() * (side * kAside)) * body->drag);
}

}  // namespace

void VehicleDamage::Describe(Schema<VehicleDamage>& type) {
  type.Field("hitPoints", &VehicleDamage::hitPoints)
      .Field("crashSound", &VehicleDamage::crashSound)
      .Field("scratchSound", &VehicleDamage::scratchSound)
      .Field("particleRight", &VehicleDamage::particleRight)
      .Field("particleLeft", &VehicleDamage::particleLeft)
      .Field("fireParticle", &VehicleDamage::fireParticle)
      .Field("smokeParticle", &VehicleDamage::smokeParticle)
      .Field("exploParticle", &VehicleDamage::exploParticle)
      .Field("rendererObj", &VehicleDamage::rendererObj)
      .Field("destroy_mat", &VehicleDamage::destroy_mat)
      .Optional("camToTag", &VehicleDamage::camToTag)
      .Shown("currentHitPoints", &VehicleDamage::currentHitPoints)
      .Operation("SetHitPoints", &VehicleDamage::SetHitPoints);
}

void VehicleDamage::OnCreate() {
  Instance = this;
  currentHitPoints = hitPoints;
}

void VehicleDamage::OnContactEnter(const Contact& contact) {
  if (!crashSound->isPlaying() && crashSound->object().active()) crashSound->Play();
  const VehicleControl& control = *Get<VehicleControl>();
  // Outside the city, a touch at 30 km/h or less switches the sparks off. In the city a parked car
  // harms nobody, since only the driven one gets as far as RunOver.
  if (!cars::InCity()) {
    Scratch(contact.other, control.speed > kScratchSpeed);
  } else if (IsVictim(contact.other) && control.speed > static_cast<float>(control.zombieSpeedToKill) &&
             cars::Driven() == &object()) {
    RunOver(contact.other);
  }
}

void VehicleDamage::OnContactExit(const Contact& contact) {
  if (!cars::InCity()) Scratch(contact.other, false);
}

void VehicleDamage::Scratch(const Object& barrier, bool on) {
  const bool right = barrier.HasTag(tags::kRightBarrier);
  if (!right && !barrier.HasTag(tags::kLeftBarrier)) return;
  (right ? particleRight : particleLeft)->SetActive(on);
  isCollidingScratch = on;
  if (!on) {
    scratchSound->Stop();
  } else if (!scratchSound->isPlaying()) {
    scratchSound->Play();
  }
}

void VehicleDamage::StopScratchParticle() {
  if (cars::InCity()) return;
  particleRight->Hide();
  particleLeft->Hide();
  isCollidingScratch = false;
}

void VehicleDamage::StopScratchSound() {
  if (!cars::InCity()) scratchSound->Stop();
}

// When a car other than the tank hits a boss or a kamikaze, it goes no further than the crash
// sound: neither side loses points here.
bool VehicleDamage::IsVictim(const Object& other) const {
  if (other.HasTag(tags::kGrenadeZombie)) return !other.IsOnLayer(layers::kZombieVehicle);
  if (other.HasTag(tags::kBoss) || other.HasTag(tags::kKamikaze)) return name() == cars::kTankName;
  return other.HasTag(tags::kZombie) || (tags::IsBot(other.tag()) && !mapManager::Instance->isMultiplayerCoOp);
}

void VehicleDamage::RunOver(Object& victim) {
  const Ref<BaseHealth> health = victim.Get<BaseHealth>();
  if (!health) return;
  // Its death retags it.
  const std::string_view victimTag = victim.tag();
  const bool walker = victimTag == tags::kZombie || victimTag == tags::kGrenadeZombie;
  health->ZombieHitCar(tag(), mapManager::Instance->playerTransformPos);
  // Must follow the hit. A walker is flung even if it lives; a bot, boss or kamikaze only when it
  // dies.
  const bool killed = health->GetCurrentHealth() <= 0;
  if (killed || walker) Fling(victim, walker, *Get<Body>());
  if (name() == cars::kTankName) return;
  RemoveCarHitPoints(kRunOverCost, victimTag);
  // A survivor must stay a target, or its wave would never end.
  if (killed) victim.SetTag(tags::kDestroyedZombie);
}

void VehicleDamage::RemoveCarHitPoints(float value, std::string_view attackerTag) {
  // A car already at zero takes no more, or a later hit would wreck it and kill the player again.
  if (currentHitPoints <= 0) return;
  // May go below zero, as 3 - 5 = -2 does, hence the tests for zero or less.
  currentHitPoints -= value;
  const bool driven = cars::Driven() == &object();
  if (driven) BlinkingDamage::Instance->SetHitPoints(currentHitPoints, hitPoints);
  if (currentHitPoints <= hitPoints * kBurningShare) {
    if (driven) ShowOnHud();
    fireParticle->Show();
    smokeParticle->Show();
  }
  if (currentHitPoints > 0) return;

  if (driven || cars::PlayerOnFoot()) Wreck(attackerTag);
  if (!driven) return;
  BlinkingDamage::Instance->CancelBlinkCarHitPoints();
  AddCarSimulator::Instance->Player_Character();
  carShooting::Instance->SaveAmmoStats_Car();
  PlayerHealth::Instance->Death();
}

void VehicleDamage::Wreck(std::string_view attackerTag) {
  // Sent before the retagging, so that the report names the car by its old tag.
  mapManager::Instance->analytics->Firebase_Kill(attackerTag, tag());
  exploParticle->Show();
  rendererObj->tint = destroy_mat;
  object().SetTag(tags::kDestroyedCar);
  if (camToTag) camToTag->SetTag(tags::kDestroyedCar);
  // carNearby ignores whatever is not tagged kCar, so once retagged the car could not clear its
  // own prompt when the player walks away.
  carNearby::Instance->DisableCarNearByButtons();
  mapManager::Instance->analytics->_Firebase_car_explosion();
}

// Undoes damage short of a wreck: the tag and tint that Wreck sets are left as they are.
void VehicleDamage::Repair() {
  currentHitPoints = hitPoints;
  BlinkingDamage::Instance->CancelBlinkCarHitPoints();
  fireParticle->Hide();
  smokeParticle->Hide();
}

void VehicleDamage::ShowOnHud() const {
  BlinkingDamage::Instance->CheckIfCarHitPointsCounterShoudBlink(currentHitPoints, hitPoints, name());
}

}  // namespace rb
