#include "world/map/map_hint_counter.h"

#include <algorithm>
#include <ranges>

#include "core/hub/hub_offers.h"
#include "core/hub/hub_pause.h"
#include "core/hub/map_manager.h"
#include "core/navigator/return_button.h"
#include "core/prefs/pref_arrays.h"
#include "core/prefs/saved_values.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"
#include "world/guidance/waypoint_ak.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/guidance/waypoint_set.h"
#include "world/props/destroy_and_save_objs.h"

namespace rb {
namespace {

constexpr std::string_view kActiveKey = "HintCounterActive";
constexpr std::string_view kTimer = "HintTimer";

// The last waypoint of a route, when it has one that still stands.
Object* LastWaypointOf(const WaypointSet& route) {
  if (route.waypoints.empty() || !route.waypoints.back()) return nullptr;
  return &route.waypoints.back()->object();
}

}  // namespace

void MapHintCounter::Describe(Schema<MapHintCounter>& type) {
  type.Field("mapHintPriceText", &MapHintCounter::mapHintPriceText)
      .Field("hintInterval", &MapHintCounter::hintInterval)
      .Shown("mapHintPrice", &MapHintCounter::mapHintPrice)
      .Shown("hintCounterActive", &MapHintCounter::hintCounterActive)
      .Shown("routes", [](const MapHintCounter& c) { return static_cast<int>(c.mapsWaypointSets.size()); })
      .Shown("currentMapSet",
             [](const MapHintCounter& c) { return c.currentMapSet ? c.currentMapSet->setId : std::string(); })
      .Operation("EnableHintCounter", &MapHintCounter::EnableHintCounter)
      .Operation("DisableHintCounter", &MapHintCounter::DisableHintCounter)
      .Operation("SetMapHint", &MapHintCounter::SetMapHint)
      .Operation("ResetCounter", &MapHintCounter::ResetCounter);
}

void MapHintCounter::OnCreate() {
  Instance = this;
  hintCounterActive = PrefArrays::GetBool(kActiveKey);
  for (Object* child : object().children()) {
    if (!child->activeSelf()) continue;
    if (const Ref<WaypointSet> route = child->Get<WaypointSet>()) mapsWaypointSets.push_back(route);
  }
}

void MapHintCounter::OnStart() {
  if (mapManager::Instance->isMultiplayerGamplay) mapsWaypointSets.clear();  // the pieces are gone in a match
  rc_map_hint_price_long = MirrorNumber64("RCONF_MAP_HINT_COST", 50);
  mapHintPrice = MirrorNumber("RCONF_MAP_HINT_COST", 50);
  mapHintPriceText->SetText(std::to_string(mapHintPrice));
  hintInterval = static_cast<float>(MirrorNumber("RCONF_MAP_HINT_INTERVAL", static_cast<int>(hintInterval)));

  // Routes to the pieces found on earlier visits, whose objects go at the end of this frame.
  const std::vector<std::string>& gone = destroyAndSaveObjs::Instance->namesOfDestroyedObjects;
  std::erase_if(mapsWaypointSets, [&](const Ref<WaypointSet>& route) {
    const Object* piece = route ? PieceOf(*route) : nullptr;
    return piece && std::ranges::find(gone, piece->name()) != gone.end();
  });
  if (hintCounterActive) ResetCounter();
}

Object* MapHintCounter::PieceOf(const WaypointSet& route) {
  Object* trigger = LastWaypointOf(route);
  return trigger ? trigger->parent() : nullptr;
}

void MapHintCounter::EnableHintCounter() {
  PrefArrays::SetBool(kActiveKey, true);
  hintCounterActive = true;
  ResetCounter();
}

void MapHintCounter::DisableHintCounter() {
  PrefArrays::SetBool(kActiveKey, false);
  hintCounterActive = false;
  CancelCalls(kTimer);
}

void MapHintCounter::ResetCounter() {
  if (!hintCounterActive) return;
  CancelCalls(kTimer);
  CallAfter(kTimer, hintInterval, &MapHintCounter::HintTimerEnd);
}

void MapHintCounter::HintTimerEnd() {
  // An offer that is not made now waits for the next restart.
  if (!hintCounterActive || mapsWaypointSets.empty() || WaypointControllerAK::Instance->controllerActive) return;
  const mapManager& hub = *mapManager::Instance;
  HubOffers& offers = *hub.offers;
  if (!returnButton::Instance->inGamePlay()) return;
  // Over a menu that holds the world, such as the achievements, closing the dialog would set the world going behind it;
  // under a story dialog or the banner of his fall it would be out of his reach.
  if (hub.pause->gamePaused || Panel::AnyModalOpen()) return;
  offers.Dialog_MapHint();
  CallAfter(kTimer, hintInterval, &MapHintCounter::HintTimerEnd);
}

void MapHintCounter::SetMapHint() {
  // A route whose piece has gone without being counted leads nowhere.
  std::erase_if(mapsWaypointSets, [](const Ref<WaypointSet>& route) { return !route || !LastWaypointOf(*route); });
  if (mapsWaypointSets.empty()) return;
  currentMapSet = Random().Pick(mapsWaypointSets);
  WaypointControllerAK& guidance = *WaypointControllerAK::Instance;
  guidance.SetControllerActive(true);
  guidance.SwitchToMapHintWaypointList(*currentMapSet);
}

void MapHintCounter::RemoveMapFromList(const Object& map) {
  for (size_t i = mapsWaypointSets.size(); i-- > 0;) {
    const Ref<WaypointSet>& route = mapsWaypointSets[i];
    if (!route || LastWaypointOf(*route) != &map) continue;
    if (route == currentMapSet) currentMapSet = {};
    mapsWaypointSets.erase(mapsWaypointSets.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace rb
