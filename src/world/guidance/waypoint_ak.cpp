/*
 * Turns a collider entering a trigger into progress on a route. The player's own map target ends
 * in MapTargetReached, which clears the target and hands guidance back to the interrupted quest.
 * Other waypoints end in SetWaypointAsReached, which first informs the WaypointSet listening on
 * waypointTriggerEvent and then, if notifyController is raised, WaypointControllerAK.
 */
#include "world/guidance/waypoint_ak.h"

#include "core/hub/map_manager.h"
#include "core/prefs/pref_arrays.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "services/analytics/city_analytics.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/map/map_hint_counter.h"
#include "world/map/map_pointer.h"

namespace rb {
namespace {

bool InMatch() { return mapManager::Instance->isMultiplayerGamplay; }

}  // namespace

void WaypointAK::Describe(Schema<WaypointAK>& type) {
  using W = WaypointAK;
  type.Field("waypointId", &W::waypointId)
      .Optional("exitWaypoint", &W::exitWaypoint)
      .Field("isInterior", &W::isInterior)
      .Field("targetLocationId", &W::targetLocationId)
      .Field("canBeReachedEarlier", &W::canBeReachedEarlier)
      .Shown("isReached", &W::isReached)
      .Field("isMapPlayerTarget", &W::isMapPlayerTarget)
      .Field("destroyObjectOnEnter", &W::destroyObjectOnEnter)
      .Field("collectByCar", &W::collectByCar)
      .Field("isTriggerBased", &W::isTriggerBased)
      .Field("notifyController", &W::notifyController)
      .Field("fastTravel", &W::fastTravel)
      .Field("waypointEvent", &W::waypointEvent)
      .Field("currentWaypointEvent", &W::currentWaypointEvent)
      .Field("waypointTriggerEvent", &W::waypointTriggerEvent)
      .Operation("SetWaypointAsReached", &W::SetWaypointAsReached);
}

void WaypointAK::OnStart() {
  if (isMapPlayerTarget) return;
  isReached = PrefArrays::GetBool("Waypoint_" + waypointId);
  if (destroyObjectOnEnter && (isReached || InMatch())) Destroy(object());
}

void WaypointAK::OnTriggerEnter(Collider& other) {
  if (!isTriggerBased) return;
  if (isMapPlayerTarget) {
    // The map target accepts his car whatever collectByCar says, and counts in a match too, where
    // route waypoints are ignored.
    if (IsPlayerOrHisCar(other, true)) MapTargetReached();
    return;
  }
  if (IsPlayerOrHisCar(other, collectByCar) && !InMatch()) SetWaypointAsReached();
}

bool WaypointAK::IsPlayerOrHisCar(const Collider& other, bool byCar) const {
  if (other.HasTag(tags::kPlayer)) return true;
  if (!byCar || !other.HasTag(tags::kCar)) return false;
  // A car's colliders hang below it; only the one the player sits in counts.
  const Ref<Object> car = mapManager::Instance->playerTransformPos->parent();
  // Without a parent there is no car he sits in, so a car rolling into the trigger by itself
  // reaches nothing.
  return car && other.object().IsWithin(*car);
}

void WaypointAK::MapTargetReached() {
  if (!MapPointer::Instance->isTargetSet) return;  // reached already, by the jump there and then by its trigger
  WaypointControllerAK& guidance = *WaypointControllerAK::Instance;
  MapHintCounter::Instance->ResetCounter();
  MapPointer::Instance->RemovePlayerTarget();
  // Lowered before guidance moves on, because both branches below lead to code that removes the
  // player's target again while this is still set.
  guidance.isMapTargetSet = false;
  if (InMatch()) {
    guidance.DisableWaypointArrow();
  } else {
    guidance.ReturnToQuest(MapPointer::Instance->questBeforeTarget);
  }
  mapManager::Instance->analytics->_Firebase_waypoint_map_target_reached();
}

void WaypointAK::SetWaypointAsReached() {
  // The set must advance before the controller asks it for the next step. With the route at step
  // 2, this moves it to 3 and ProcessWaypoint then guides to 3; in the reverse order the arrow
  // would be set to 2 again.
  waypointTriggerEvent.Fire();
  if (notifyController) WaypointControllerAK::Instance->ProcessWaypoint(*this);
  if (destroyObjectOnEnter) Destroy(object());
}

}  // namespace rb
