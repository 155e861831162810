#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace rb {

class VehicleDamage;

// Damage to everything around an explosion.
class AttackTools {
 public:
  // Rockets and grenades alike do full damage this far from their centre.
  static constexpr float kFullDamageRadius = 4;

  // Full up to the first distance, falling evenly to `minimalDamage` at the second, and that beyond.
  static float CalculateDistanceBasedDamage(float distance, float maxFullDamageDistance, float maxDistanceWithDamage,
                                            float minimalDamage, float baseDamage);

  // Hurts each zombie, bot, player and vehicle within reach once, sets off other grenades and startles townsfolk.
  // `attacker` and `excludedObject` may be absent.
  static void ApplyExplosiveDamage(Ref<Object> attacker, std::string_view attackerTag, Vec3 hitPoint,
                                   float damagePerShot, std::string_view weaponName, float maximalDistanceFullDamage,
                                   float maximalDistanceWithDamage, LayerMask hitMask, Ref<Object> excludedObject);

  // Each townsman within `radius` of a blast flinches and runs from it, as ApplyExplosiveDamage has them do.
  static void StartleTownsfolk(Vec3 center, float radius);

  // Something solid stands between the two at the height of a blow: a wall, a fence, a car; not a figure.
  static bool WallBetween(const Object& striker, const Object& struck);

  // Explodes a thrown grenade, whoever threw it.
  static void SetOff(const Object& grenade);

  // The hit points of the player's car that `part` is, or is a child of. Empty for the tank, which nothing hurts.
  static Ref<VehicleDamage> VulnerableCar(const Object& part);
};

}  // namespace rb
