/*
 * Reacts to what enters the metro's triggers. The station checker picks the train's screen by its
 * own object's name. The visit counter adds its configured station name to a saved list, which is
 * read afresh on each visit, and completes an achievement when the list is full. The killer passes
 * its hits on to the health of zombies and bots.
 */
#include "world/metro/stations.h"

#include <array>

#include "core/damage/base_health.h"
#include "core/hub/hub_dialogs.h"
#include "core/hub/map_manager.h"
#include "core/prefs/pref_arrays.h"
#include "core/tags.h"
#include "garage/achievements/achievement_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "world/metro/subway_controller.h"

namespace rb {
namespace {

// Compared with the platform object's whole name: renaming an object in the scene without changing
// its row here means that no screen is set for it.
constexpr std::array<std::pair<std::string_view, void (subwayController::*)()>, 4> kPlatforms{{
    {"peronORVIK", &subwayController::Set_Screen_Orvik_Station},
    {"peronTOLVY", &subwayController::Set_Screen_Tolvy_Station},
    {"peronCENTRUM", &subwayController::Set_Screen_Centrum_Station},
    {"peronESPANYA", &subwayController::Set_Screen_Espanya_Station},
}};

}  // namespace

void MetroStationChecker::OnTriggerEnter(Collider& other) {
  // Every wagon of the train passes the platform: only the one he rides in arrives, or the chime would ring per wagon.
  const Ref<Object> cab = subwayController::Instance->cab();
  // Accepts a collider on the cab itself or directly below it; one nested deeper is ignored.
  if (!other.HasTag(tags::kMetro) || (&other.object() != cab.get() && other.object().parent().get() != cab.get()))
    return;
  for (const auto& [platform, show] : kPlatforms) {
    if (platform == name()) std::invoke(show, *subwayController::Instance);
  }
}

void CountVisitedMetroStations::Describe(Schema<CountVisitedMetroStations>& type) {
  type.Field("stationName", &CountVisitedMetroStations::stationName)
      .Field("visit4MetroStationsAchievementController",
             &CountVisitedMetroStations::visit4MetroStationsAchievementController);
}

void CountVisitedMetroStations::OnStart() {
  if (visit4MetroStationsAchievementController->IsCompleted() || mapManager::Instance->isMultiplayerGamplay)
    SetEnabled(false);
}

void CountVisitedMetroStations::OnTriggerEnter(Collider& other) {
  const bool visitor = other.HasTag(tags::kPlayer) || other.HasTag(tags::kCar) || other.HasTag(tags::kMetro);
  // Tests enabled() itself, so a counter that has switched itself off ignores visitors even if the
  // trigger still reaches it.
  if (!enabled() || !visitor || mapManager::Instance->isMultiplayerGamplay) return;
  // Asked again here because the achievement may have been completed elsewhere since OnStart.
  if (visit4MetroStationsAchievementController->IsCompleted()) {
    SetEnabled(false);
    return;
  }
  std::vector<std::string> visited = PrefArrays::GetStringArray(kKey);
  std::erase(visited, "");
  if (visited.size() < kStations) {
    // A station already in the list leaves it unchanged, and this counter stays enabled. Only a
    // new name is saved.
    if (std::ranges::count(visited, stationName) > 0) return;
    visited.push_back(stationName);
    PrefArrays::SetStringArray(kKey, visited);
    // The list already includes this visit, so the station that fills it completes the achievement
    // at once.
    if (visited.size() >= kStations) {
      visit4MetroStationsAchievementController->Complete(true, false);
      mapManager::Instance->dialogs->Dialog_GoOutside();
    }
  }
  SetEnabled(false);
}

void metro_zombie_killer::OnStart() { playerTransform = FindByTag(tags::kPlayer); }

void metro_zombie_killer::OnTriggerEnter(Collider& other) { Hit(other.object()); }
void metro_zombie_killer::OnContactEnter(const Contact& contact) { Hit(contact.other); }

// Trigger and solid contacts both end here. The tag and the health are looked up on the very
// object that was hit, not on its parents, so a child collider without them takes no hit.
void metro_zombie_killer::Hit(Object& victim) {
  if (!victim.HasTag(tags::kZombie) && !tags::IsBot(victim.tag())) return;
  if (const Ref<BaseHealth> health = victim.Get<BaseHealth>()) health->ZombieHitMetro(tag(), playerTransform);
}

}  // namespace rb
