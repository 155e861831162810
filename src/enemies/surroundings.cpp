/*
 * Answers small questions about the scene around the enemies, such as the weather, the player's
 * state, the zombies present and the ground beside a vehicle.
 */
#include "enemies/surroundings.h"

#include "core/player/player_health.h"
#include "core/tags.h"
#include "garage/cars/car_selector.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "vehicles/car_table.h"
#include "vehicles/driving.h"

namespace rb::enemies {

bool IsDaylight() { return Prefs::Has("Weather_Day") || Prefs::Has("Weather_Sunset"); }

bool PlayerIsAlive() { return PlayerHealth::Instance->GetCurrentHealth() > 0; }

bool PlayerIsOnFoot() { return carSelector::Instance->isCharacterActive; }

// The selected car alone is not enough, as it may be the tank while the player walks.
bool PlayerDrivesTank() { return !PlayerIsOnFoot() && cars::Selected() == cars::ByName(cars::kTankName)->index(); }

std::vector<Ref<Object>> FindAllZombies() {
  std::vector<Ref<Object>> zombies;
  for (std::string_view tag : {tags::kZombie, tags::kBoss, tags::kKamikaze, tags::kGrenadeZombie}) {
    std::ranges::copy(FindAllByTag(tag), std::back_inserter(zombies));
  }
  return zombies;
}

Vec3 BesideVehicle(const Object& vehicle, Vec3 seat, float clearance) {
  float halfWidth = 0;
  for (const auto& part : vehicle.components()) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(part.get())) {
      // The farthest reach of a box to either side: centre 0.5 and width 2 give 1.5. Without boxes
      // only the clearance counts.
      halfWidth = std::max(halfWidth, std::abs(box->center().x) + box->size().x / 2);
    }
  }
  const Vec3 local = vehicle.ToLocal(seat);
  // A seat exactly in the middle counts as the positive side.
  const float side = local.x < 0 ? -1.f : 1.f;
  return vehicle.ToWorld(Vec3(side * (halfWidth + clearance), 0, local.z));
}

bool NameHas(const Object& zombie, std::initializer_list<std::string_view> words) {
  // One matching word is enough, and case matters.
  return std::ranges::any_of(words, [&](std::string_view word) { return zombie.name().find(word) != word.npos; });
}

}  // namespace rb::enemies
