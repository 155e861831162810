#include "core/pickups/pickup_generator.h"

#include "core/layers.h"
#include "core/pickups/trigger_pickup_money.h"
#include "platform/math/random.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

// Where each appears above the ground, and how far it then rises.
constexpr float kCoinHeight = 0.4f, kCoinRise = 0.9f;
constexpr float kMedkitHeight = 0.8f, kMedkitRise = 0.4f;
constexpr float kCrateHeight = 1.2f;

// A rider dies on the back of its truck, which drives on: what it leaves goes down to the street below.
constexpr float kFeetMargin = 0.3f;  // so that a floor under the feet is not started in
constexpr float kFurthestFall = 50;

Vec3 GroundBelow(Vec3 position) {
  static const LayerMask ground = LayerMask::Of({layers::kDefault, layers::kShootableBuilding});
  const std::optional<RayHit> hit =
      Raycast(position + kUp * kFeetMargin, -kUp, kFeetMargin + kFurthestFall, ground, Triggers::kIgnore);
  return hit ? hit->point : position;
}

}  // namespace

void PickupGenerator::Describe(Schema<PickupGenerator>& type) {
  type.Field("coin", &PickupGenerator::coin)
      .Optional("medkit", &PickupGenerator::medkit)
      .Field("crates", &PickupGenerator::crates)
      .Field("medkitThrowOutLikehood", &PickupGenerator::medkitThrowOutLikehood)
      .Field("ammoThrowOutLikehood", &PickupGenerator::ammoThrowOutLikehood)
      .Field("pickups", &PickupGenerator::pickups);
}

void PickupGenerator::GeneratePickup(Vec3 position, Quat rotation, int scoreValue) {
  const float draw = Random().Value();
  if (draw <= medkitThrowOutLikehood && medkit) {
    Drop(medkit, position, kMedkitHeight)->GetInChildren<Pickup>()->SlideFromTheGround(kMedkitRise);
  } else if (draw > medkitThrowOutLikehood + ammoThrowOutLikehood) {
    GenerateCoin(position, rotation, scoreValue);
  } else if (const Prefab crate = Random().Pick(GetAvailableWeapons())) {
    Drop(crate, position, kCrateHeight);
  }
}

void PickupGenerator::GenerateCoin(Vec3 position, Quat /*rotation*/, int scoreValue) {
  triggerPickupMoney& money = *Drop(coin, position, kCoinHeight)->GetInChildren<triggerPickupMoney>();
  money.scoreValue = scoreValue;
  money.isPlacedOnMap = false;
  money.SlideFromTheGround(kCoinRise);
}

std::vector<Prefab> PickupGenerator::GetAvailableWeapons() const {
  std::vector<Prefab> available;
  for (const weapons::Spec& weapon : weapons::All()) {
    if (weapon.usesAmmo() && weapons::IsUnlocked(weapon.number)) available.push_back(crates[weapon.number]);
  }
  return available;
}

Ref<Object> PickupGenerator::Drop(const Prefab& pickup, Vec3 position, float height) {
  return Instantiate(pickup, GroundBelow(position) + kUp * height, kNoRotation, pickups);
}

void PickupGenerator::DestroyAllGeneratedPickups() {
  for (Object* drop : pickups->children()) Destroy(drop);  // deferred, so the list holds still
}

}  // namespace rb
