/*
 * Handles the finding of a map piece. A touch takes it, raises the score and the saved count,
 * records the piece among the destroyed objects, opens the pieces panel and drops the hint route
 * that ends here. The find that completes the set also reveals the scientist and activates the
 * hospital key. In a multiplayer match the piece removes itself on creation instead.
 */
#include "world/map/trigger_pickup_map.h"

#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_panels.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/prefs/saved_values.h"
#include "core/score/score_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "services/analytics/city_analytics.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/map/map_hint_counter.h"
#include "world/props/destroy_and_save_objs.h"
#include "world/sound/music_manager.h"

namespace rb {
namespace {

constexpr std::string_view kCountKey = "COUNT_MAP";
constexpr std::string_view kPieceName = "Pickup_map";

}  // namespace

void triggerPickupMap::Describe(Schema<triggerPickupMap>& type) {
  type.Field("scoreMapValue", &triggerPickupMap::scoreMapValue)
      .Shown("count", &triggerPickupMap::count)
      .Shown("doOnce", &triggerPickupMap::doOnce);
}

// Here rather than at start, which waits until the piece has first been seen.
void triggerPickupMap::OnCreate() {
  SpinningPickup::OnCreate();
  if (!mapManager::Instance->isMultiplayerGamplay) return;
  // Routes end at this trigger, so the trigger is what the counter compares, while the piece to
  // destroy is its parent. If the counter doesn't exist yet, its own OnStart clears the routes in
  // a match.
  if (MapHintCounter::Instance) MapHintCounter::Instance->RemoveMapFromList(object());
  Destroy(object().parent());
}

void triggerPickupMap::TouchedByPlayer() {
  Take();
  mapManager::Instance->analytics->_Firebase_map_pickup();
  ScoreManager::scoreMap += scoreMapValue;
  ScoreManager::Instance->Update_Score_Map();
  mapManager::Instance->sounds->Audio_Pick_Ammo_Granade();
  Count_Maps();
  Check_Exact_Location();

  destroyAndSaveObjs& gone = *destroyAndSaveObjs::Instance;
  // The parent's name is the one that counts: MapHintCounter looks for it in this list at start,
  // to drop routes to pieces found earlier.
  gone.namesOfDestroyedObjects.push_back(object().parent()->name());
  gone.UpdateArray();
  mapManager::Instance->panels->Open_Map_Pieces_Panel();

  MapHintCounter& hints = *MapHintCounter::Instance;
  // A find starts the full wait again, so that an offer already nearly due doesn't follow right
  // behind it.
  hints.ResetCounter();
  hints.RemoveMapFromList(object());
}

void triggerPickupMap::Count_Maps() {
  count = AddToCount(kCountKey);
  mapManager::Instance->analytics->_Firebase_map_count();
  Count_Manually();
}

void triggerPickupMap::Count_Manually() {
  // A count outside the range ends here, with neither a reveal nor a numbered report.
  if (count < 1 || count > ScoreManager::kMapPieces) return;
  if (count == ScoreManager::kMapPieces) {
    mapManager& hub = *mapManager::Instance;
    hub.dialogs->Dialog_MapsCollected();
    hub.hud->UI_Map_Scientist_Revealed();
    hub.dialogs->Activate_Hospital_Key();
    musicManager::Instance->Audio_Music_MapsCollected();
    Prefs::SetString("Scientist_HQ_Revealed", "shqr");
    // Known from now on: the dialog offers it only as it closes, and one who leaves the game before that would never
    // see the last errand in the map's list.
    if (WaypointControllerAK::Instance) WaypointControllerAK::Instance->AddSetToDiscovered("2");
  }
  mapManager::Instance->analytics->_Firebase_map_count(count);
}

void triggerPickupMap::Check_Exact_Location() {
  const std::string& name = object().parent()->name();
  if (!name.starts_with(kPieceName)) return;
  // "Pickup_map12" leaves "12" and is reported as location 12. A name without a usable number, or
  // with one out of range, reports nothing.
  const std::optional<int64_t> piece = ParseInteger(std::string_view(name).substr(kPieceName.size()));
  if (piece && *piece >= 1 && *piece <= ScoreManager::kMapPieces) {
    mapManager::Instance->analytics->_Firebase_map_location(static_cast<int>(*piece));
  }
}

}  // namespace rb
