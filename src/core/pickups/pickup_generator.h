#pragma once

#include <array>
#include <vector>

#include "core/weapons/weapon_table.h"
#include "platform/scene/scenes.h"

namespace rb {

// Decides what a dead zombie or bot leaves behind.
class PickupGenerator : public Component {
 public:
  static void Describe(Schema<PickupGenerator>& type);
  static inline Ref<PickupGenerator> Instance;

  // A medkit, a crate for a weapon that the player owns, or a coin worth `scoreValue`.
  void GeneratePickup(Vec3 position, Quat rotation, int scoreValue);
  void GenerateCoin(Vec3 position, Quat rotation, int scoreValue);
  void DestroyAllGeneratedPickups();

 private:
  void OnCreate() override { Instance = this; }
  std::vector<Prefab> GetAvailableWeapons() const;
  Ref<Object> Drop(const Prefab& pickup, Vec3 position, float height);

  Prefab coin;
  Prefab medkit;
  std::array<Prefab, weapons::kAcidGun + 1> crates;  // by weapon number
  float medkitThrowOutLikehood = 0;
  float ammoThrowOutLikehood = 0;
  Ref<Object> pickups;  // the parent of every drop
};

}  // namespace rb
