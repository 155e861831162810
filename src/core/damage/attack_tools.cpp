/*
 * Works out what an explosion does to its surroundings, and offers a few related checks.
 * ApplyExplosiveDamage gathers the colliders within reach, scales the damage by distance and picks
 * the treatment by each target's tag, then passes the same centre and radius to StartleTownsfolk.
 * The functions keep no state between calls; the list of victims already hurt lasts for one blast.
 */
#include "core/damage/attack_tools.h"

#include <algorithm>
#include <vector>

#include "core/damage/health.h"
#include "core/layers.h"
#include "core/tags.h"
#include "core/weapons/throw_granade.h"
#include "enemies/grenade/enemy_throw_granade.h"
#include "enemies/vehicles/zombie_vehicle_damage.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "vehicles/car/vehicle_damage.h"
#include "vehicles/car_table.h"
#include "world/civilians/civil_movement.h"
#include "world/props/destroy_controller.h"

namespace rb {
namespace {

constexpr float kEdgeDivisor = 5;    // at the edge of a blast the damage is a fifth
constexpr float kCarDamage = 5;      // hit points, at any distance
constexpr float kBlowHeight = 1.2f;  // above the feet of a figure of ordinary size

// Looks one level up at most, and prefers the part's own component to its parent's.
template <class T>
Ref<T> OnSelfOrParent(const Object& part) {
  const Ref<T> own = part.Get<T>();
  return own || !part.parent() ? own : part.parent()->Get<T>();
}

}  // namespace

void AttackTools::SetOff(const Object& grenade) {
  if (const Ref<throwGranade> own = grenade.Get<throwGranade>()) {
    // The isDestroyed test keeps a grenade that is already spent from exploding again, which
    // matters when blasts set one another off.
    if (!own->isDestroyed) own->DestroyGrenade();
  } else if (const Ref<EnemyThrowGranade> theirs = grenade.Get<EnemyThrowGranade>()) {
    if (!theirs->isDestroyed) theirs->DestroyGrenade();
  }
}

bool AttackTools::WallBetween(const Object& striker, const Object& struck) {
  // Lists what does not count as a wall; any other layer blocks the blow.
  static const LayerMask solid = LayerMask::Except({layers::kShootable, layers::kBot, layers::kPlayer, layers::kDead,
                                                    layers::kCivilians, layers::kHideInMap, layers::kTransparentFx,
                                                    layers::kPickup, layers::kPlayerShootable, layers::kUi});
  // From the striker's chest to the other's, each at its own size: a boss reaches over a fence that stops the rest.
  return Linecast(striker.ToWorld(kUp * kBlowHeight), struck.ToWorld(kUp * kBlowHeight), solid, Triggers::kIgnore)
      .has_value();
}

// With full damage 100 up to 4, and 20 at 10, a distance of 7 gives 20 + 80 * 3 / 6 = 60.
float AttackTools::CalculateDistanceBasedDamage(float distance, float maxFullDamageDistance,
                                                float maxDistanceWithDamage, float minimalDamage, float baseDamage) {
  if (distance <= maxFullDamageDistance) return baseDamage;
  // If both distances are equal, one of these two returns takes each case, so the division below
  // never meets a zero divisor.
  if (distance > maxDistanceWithDamage) return minimalDamage;
  return minimalDamage + (baseDamage - minimalDamage) * (maxDistanceWithDamage - distance) /
                             (maxDistanceWithDamage - maxFullDamageDistance);
}

Ref<VehicleDamage> AttackTools::VulnerableCar(const Object& part) {
  const Ref<VehicleDamage> car = OnSelfOrParent<VehicleDamage>(part);
  // The name is compared on the car and on the part, so a match on either spares it.
  return car && car->name() != cars::kTankName && part.name() != cars::kTankName ? car : nullptr;
}

void AttackTools::ApplyExplosiveDamage(Ref<Object> attacker, std::string_view attackerTag, Vec3 hitPoint,
                                       float damagePerShot, std::string_view weaponName,
                                       float maximalDistanceFullDamage, float maximalDistanceWithDamage,
                                       LayerMask hitMask, Ref<Object> excludedObject) {
  std::vector<const Component*> handled;
  // A figure or vehicle may have several colliders in the sphere. Remembering the component, not
  // the collider, hurts it once; a missing component also answers false, so callers need no null
  // test.
  const auto firstTime = [&handled](const Component* victim) {
    if (!victim || std::ranges::count(handled, victim) > 0) return false;
    handled.push_back(victim);
    return true;
  };

  for (const Ref<Collider>& collider : OverlapSphere(hitPoint, maximalDistanceWithDamage, hitMask)) {
    if (!collider || &collider->object() == excludedObject) continue;
    const Object& target = collider->object();
    const std::string_view tag = target.tag();
    // Measured to the object's position, not to the collider's surface. A large target can touch
    // the sphere while its position lies outside, and then takes the minimal fifth: 20 from a
    // blast of 100.
    const float damage =
        CalculateDistanceBasedDamage(Distance(hitPoint, target.position()), maximalDistanceFullDamage,
                                     maximalDistanceWithDamage, damagePerShot / kEdgeDivisor, damagePerShot);

    if (tags::IsZombie(tag) || tags::IsBot(tag) || tag == tags::kPlayer) {
      // Looked up on the collider's own object alone, unlike the vehicles below, whose parent is
      // tried too.
      const Ref<Health> health = target.Get<Health>();
      if (firstTime(health)) health->TakeDamage(damage, attackerTag, attacker, weaponName, Vec3(0), true);
    } else if (tag == tags::kGrenade) {
      // Not entered in `handled`; SetOff relies on the grenade's own flag.
      SetOff(target);
    } else if (tag == tags::kCar) {
      const Ref<VehicleDamage> car = VulnerableCar(target);
      if (firstTime(car)) car->RemoveCarHitPoints(kCarDamage, attackerTag);
    } else if (tag == tags::kZombieVehicle) {
      const Ref<ZombieVehicleDamage> vehicle = OnSelfOrParent<ZombieVehicleDamage>(target);
      if (firstTime(vehicle)) vehicle->TakeDamage(damage, attackerTag);
    } else if (tag == tags::kBuilding) {
      // In full, and once for each of its colliders.
      if (const Ref<destroyController> building = target.Get<destroyController>())
        building->TakeDamage_Building(damagePerShot);
    }
  }

  // Searches anew in the civilians' layer, so townsfolk react whatever hitMask holds.
  StartleTownsfolk(hitPoint, maximalDistanceWithDamage);
}

// Nobody hurts townsfolk, but a blast near them sends them running as a shot does.
void AttackTools::StartleTownsfolk(Vec3 center, float radius) {
  std::vector<const Object*> startled;
  for (const Ref<Collider>& collider : OverlapSphere(center, radius, LayerMask::Of({layers::kCivilians}))) {
    // Grouped by the collider's owner, so a person with several colliders is startled once.
    Object& person = collider->owner();
    if (std::ranges::count(startled, &person) > 0) continue;
    startled.push_back(&person);
    // The vector points from the blast to the person, which is the way to flee.
    CivilMovement::Startle(person, person.position() - center);
  }
}

}  // namespace rb
