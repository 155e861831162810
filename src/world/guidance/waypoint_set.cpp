/*
 * Keeps the progress of one ordered route. currentWaypoint is the step the route waits for, and
 * waypointStatus also remembers steps reached out of turn. OnCreate restores both from prefs,
 * OnStart subscribes to the waypoints, and CheckWaypoint then advances, fires events and saves.
 * currentWaypoint can equal the size of the list, so IsFinished has to be asked before it is used
 * as an index.
 */
#include "world/guidance/waypoint_set.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/hub/map_manager.h"
#include "core/prefs/pref_arrays.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/analytics/city_analytics.h"
#include "world/guidance/waypoint_ak.h"
#include "world/guidance/waypoint_controller_ak.h"

namespace rb {
namespace {

bool IsDoor(const Ref<WaypointAK>& waypoint) { return waypoint && waypoint->isDoor(); }

}  // namespace

void WaypointSet::Describe(Schema<WaypointSet>& type) {
  using S = WaypointSet;
  type.Field("waypoints", &S::waypoints)
      .Field("setName", &S::setName)
      .Field("setId", &S::setId)
      .Field("setFinishedEvent", &S::setFinishedEvent)
      .Shown("currentWaypoint", &S::currentWaypoint)
      .Shown("waypointStatus", &S::waypointStatus)
      .Operation("InitializeAsFinished", &S::InitializeAsFinished);
}

void WaypointSet::OnCreate() {
  const int count = static_cast<int>(waypoints.size());
  // An old save or a changed route may disagree with the list: the list is the truth.
  currentWaypoint = std::clamp(Prefs::GetInt("CurrentWaypointInSet" + setId), 0, count);
  waypointStatus = PrefArrays::GetBoolArray("WaypointStatus" + setId, false, count);
  waypointStatus.resize(waypoints.size(), false);
  // Steps before the current one count as reached whatever was saved. With 5 waypoints and a saved
  // number of 3, steps 0 to 2 become true while 3 and 4 keep their saved status; a saved 9 is
  // clamped to 5 and marks the whole list.
  for (int i = 0; i < currentWaypoint; ++i) waypointStatus[i] = true;
  if (IsFinished() || mapManager::Instance->isMultiplayerGamplay) DestroyOneShotWaypoints();
}

void WaypointSet::OnStart() {
  for (int k = 0; k < std::ssize(waypoints); ++k) {
    const Ref<WaypointAK>& waypoint = waypoints[k];
    if (!waypoint) continue;
    if (waypointStatus[k] && waypoint->destroyObjectOnEnter) {
      Destroy(waypoint->object());
      continue;
    }
    // The listener keeps the index, not the waypoint, so the order of the list must not change
    // after this.
    waypoint->waypointTriggerEvent.Add(this, [this, k] { CheckWaypoint(k); });
  }
}

Ref<WaypointAK> WaypointSet::CurrentWaypoint() const {
  if (currentWaypoint < 0 || IsFinished()) return {};
  return waypoints[currentWaypoint];
}

Ref<WaypointAK> WaypointSet::GetLastWaypointWithExit() const {
  if (currentWaypoint < 0 || IsFinished()) return {};
  // Searches back from the current step, itself included: with doors at 1 and 4 and the route at
  // 3, the result is door 1.
  for (int i = currentWaypoint; i >= 0; --i) {
    if (IsDoor(waypoints[i])) return waypoints[i];
  }
  return {};
}

bool WaypointSet::IsClearUpTo(int index) const {
  // Doors never block: the player may have come in another way.
  for (int i = currentWaypoint; i < index; ++i) {
    if (!IsDoor(waypoints[i]) && !waypointStatus[i]) return false;
  }
  return true;
}

void WaypointSet::CheckWaypoint(int index) {
  if (index < currentWaypoint || index >= std::ssize(waypoints)) return;
  const Ref<WaypointAK>& waypoint = waypoints[index];
  if (index > currentWaypoint && !IsClearUpTo(index)) {
    if (!waypoint || !waypoint->canBeReachedEarlier) return;
    waypoint->waypointEvent.Fire();
    // Only the status is kept here; currentWaypoint stays, and passes over this step once those
    // before it are done.
    waypointStatus[index] = true;
    SaveWaypointsStatus();
    return;
  }
  waypointStatus[index] = true;
  // Starting from index also leaves unreached doors behind. At step 2, a door, with 3 still open
  // and 5 reached early, reaching 3 puts the route at 4; reaching 4 then carries it past 5 to 6.
  currentWaypoint = index;
  while (currentWaypoint < std::ssize(waypoints) && waypointStatus[currentWaypoint]) ++currentWaypoint;

  const WaypointControllerAK& guidance = *WaypointControllerAK::Instance;
  // Counted only when the arrow led here. The controller still points at this waypoint now, since
  // ProcessWaypoint runs after the trigger event.
  if (guidance.controllerActive && waypoint && guidance.CurrentWaypoint() == waypoint) {
    mapManager::Instance->analytics->_Firebase_waypoint_reached(fmt::format("{}_{}", setId, index));
  }
  if (waypoint) waypoint->waypointEvent.Fire();
  SaveCurrentWaypointNumber();
  SaveWaypointsStatus();
  // Fired after both saves, so that listeners find the finished progress already stored.
  if (IsFinished()) setFinishedEvent.Fire();
}

void WaypointSet::DestroyOneShotWaypoints() {
  for (const Ref<WaypointAK>& waypoint : waypoints) {
    if (waypoint && waypoint->destroyObjectOnEnter) Destroy(waypoint->object());
  }
}

void WaypointSet::InitializeAsFinished() {
  SetAsFinished();
  DestroyOneShotWaypoints();
}

// Restarts at step 0 with a new list, but neither saves nor subscribes to the new waypoints.
void WaypointSet::SetWaypoints(std::vector<Ref<WaypointAK>> list) {
  waypoints = std::move(list);
  currentWaypoint = 0;
  waypointStatus.assign(waypoints.size(), false);
}

void WaypointSet::SaveCurrentWaypointNumber() const { Prefs::SetInt("CurrentWaypointInSet" + setId, currentWaypoint); }
void WaypointSet::SaveWaypointsStatus() const { PrefArrays::SetBoolArray("WaypointStatus" + setId, waypointStatus); }

}  // namespace rb
