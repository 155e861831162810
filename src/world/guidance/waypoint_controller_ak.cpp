#include "world/guidance/waypoint_controller_ak.h"

#include <algorithm>
#include <array>

#include "core/hub/map_manager.h"
#include "core/prefs/pref_arrays.h"
#include "platform/render/camera.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "world/guidance/destination_panel_controller.h"
#include "world/guidance/waypoint_ak.h"
#include "world/guidance/waypoint_set.h"
#include "world/map/map_hint_counter.h"
#include "world/map/map_pointer.h"

namespace rb {
namespace {

constexpr char kNoSet[] = "-1";
constexpr Vec3 kMarkerLift{0, 1.3f, 0};
// A camera this near the marker's column, below its top, would look at it from inside: a door just walked through
// put the column over the whole view. It stands aside till the camera has moved off.
constexpr float kMarkerClearance = 2.5f;
constexpr float kMarkerTop = 7.7f;  // above the marker's own position
// Players of these releases had finished the first journey before it was saved as a route.
constexpr std::array kOldReleases{"V1.11", "V1.10", "V1.09", "V1.08", "V1.07",
                                  "V1.06", "V1.05", "V1.04", "V1.03", "V1.0"};

bool InMatch() { return mapManager::Instance->isMultiplayerGamplay; }
void RestartHintTimer() { MapHintCounter::Instance->ResetCounter(); }

std::vector<std::string> ListOf(const std::set<std::string>& ids) { return {ids.begin(), ids.end()}; }

void RaiseNotify(const Ref<WaypointAK>& waypoint) {
  if (waypoint) waypoint->notifyController = true;
}

}  // namespace

void WaypointControllerAK::Describe(Schema<WaypointControllerAK>& type) {
  using C = WaypointControllerAK;
  type.Field("waypointArrow", &C::waypointArrow)
      .Field("mapTargetWaypointsSet", &C::mapTargetWaypointsSet)
      .Field("targetCylinderTemplate", &C::targetCylinderTemplate)
      .Field("player", &C::player)
      .Field("arrowHeight", &C::arrowHeight)
      .Field("arrowHeightInCar", &C::arrowHeightInCar)
      .Field("mapQuestListAnchor", &C::mapQuestListAnchor)
      .Field("mapQuestElement", &C::mapQuestElement)
      .Field("questNotSelectedButtonImage", &C::questNotSelectedButtonImage)
      .Field("questSelectedButtonImage", &C::questSelectedButtonImage)
      .Shown("activeSet", &C::activeSet)
      .Shown("controllerActive", &C::controllerActive)
      .Shown("isMapTargetSet", &C::isMapTargetSet)
      .Shown("isMapHintActive", &C::isMapHintActive)
      .Shown("currentWaypoint", [](const C& c) { return c.currentWaypoint ? c.currentWaypoint->name() : ""; })
      .Shown("discoveredWaypointSets", [](const C& c) { return ListOf(c.discoveredWaypointSets); })
      .Shown("finishedWaypointSets", [](const C& c) { return ListOf(c.finishedWaypointSets); })
      .Operation("SetQuest", &C::SetQuest)
      .Operation("SwitchToActiveSet", &C::SwitchToActiveSet)
      .Operation("ChangeQuestOrDisplayDialog", &C::ChangeQuestOrDisplayDialog)
      .Operation("SetPossibleNextQuest", &C::SetPossibleNextQuest)
      .Operation("SetPossibleQuestActive", &C::SetPossibleQuestActive)
      .Operation("SetControllerActive", &C::SetControllerActive)
      .Operation("DisableWaypointArrow", &C::DisableWaypointArrow)
      .Operation("SetDisabledWaypointSet", &C::SetDisabledWaypointSet)
      .Operation("SwitchOffQuestAndDisableWaypointArrow", &C::SwitchOffQuestAndDisableWaypointArrow)
      .Operation("ResetExitWaypointFromLastInterior", &C::ResetExitWaypointFromLastInterior)
      .Operation("InitializeFinishedWaypointSet", &C::InitializeFinishedWaypointSet)
      .Operation("ButtonClicked", &C::ButtonClicked)
      .Operation("FastTravelToCurrentWaypoint", &C::FastTravelToCurrentWaypoint)
      .Operation("DisableFastTravelBar", &C::DisableFastTravelBar);
}

void WaypointControllerAK::OnCreate() {
  Instance = this;
  if (InMatch()) return;
  for (const Object* child : object().children()) {
    const Ref<WaypointSet> set = child->Get<WaypointSet>();
    if (!set || !child->activeSelf() || waypointsSetDict.contains(set->setId)) continue;
    waypointsSetDict[set->setId] = set;
    registrationOrder.push_back(set);
  }
}

void WaypointControllerAK::OnStart() {
  if (InMatch()) {
    DestinationPanelController::Instance->EnableFastTravelFeature();
    RedrawQuestsOnMap();
    return;
  }
  InstantiateQuestsOnMap();
  for (std::string& id : PrefArrays::GetStringArray("DiscoveredSets")) discoveredWaypointSets.insert(std::move(id));
  finishedWaypointSets = GetFinishedWaypointSets();
  if (discoveredWaypointSets.empty()) AddSetToDiscovered("0");

  const std::string saved = Prefs::GetString("CurrentWaypointSet", kNoSet);
  if (PrefArrays::GetBool("WaypointControllerActive") && saved != kNoSet) {
    activeSet = saved;
    SetQuest(activeSet);
  } else {
    SetQuestOnMapAsActive(kNoSet);
  }

  const Ref<WaypointSet> first = Set("0");
  const bool oldPlayer = std::ranges::any_of(kOldReleases, [](const char* key) { return Prefs::Has(key); });
  // The text that this release writes reads as 0 too, so the rule holds at every start.
  if (first && oldPlayer && Prefs::GetInt("CurrentWaypointSet") == 0 && Prefs::Has("Tutorial_Passed")) {
    InitializeFinishedWaypointSet("0");  // nor is it listed as a quest to do
  }
  if (first && first->currentWaypoint > 0) {
    DestinationPanelController::Instance->EnableFastTravelFeatureAndSetPref();
    if (first->IsFinished()) MapHintCounter::Instance->EnableHintCounter();
  }
  RedrawQuestsOnMap();
}

void WaypointControllerAK::OnLateFrame() {
  if (!controllerActive) return;
  // A waypoint can go (a pickup taken, a piece found) while the arrow still points at it.
  waypointArrow->SetActive(currentWaypoint != nullptr);
  if (!currentWaypoint) return;
  const Ref<Object> car = player->parent();
  const Vec3 base = (car ? *car : *player).DrawnPose().position;
  const Vec3 at = base + Vec3(0, car ? arrowHeightInCar : arrowHeight, 0);
  waypointArrow->SetPosition(at);
  const Vec3 target = currentWaypoint->position();
  // It turns only about the vertical, so that it reads as a compass.
  if (Vec3 flat(target.x, at.y, target.z); Distance(flat, at) > 0.01f) waypointArrow->LookAt(flat);
  if (targetCylinder) targetCylinder->SetActive(!CameraInsideMarker());
}

bool WaypointControllerAK::CameraInsideMarker() const {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 eye = camera->position();
  const Vec3 marker = targetCylinder->position();
  return eye.y < marker.y + kMarkerTop &&
         Distance(Vec3(eye.x, 0, eye.z), Vec3(marker.x, 0, marker.z)) < kMarkerClearance;
}

Ref<WaypointSet> WaypointControllerAK::Set(const std::string& setId) const {
  const auto found = waypointsSetDict.find(setId);
  return found == waypointsSetDict.end() ? Ref<WaypointSet>() : found->second;
}

void WaypointControllerAK::SaveActiveSet() const { Prefs::SetString("CurrentWaypointSet", activeSet); }

void WaypointControllerAK::SaveDiscoveredSets() const {
  PrefArrays::SetStringArray("DiscoveredSets", {discoveredWaypointSets.begin(), discoveredWaypointSets.end()});
}

void WaypointControllerAK::Guide(const Ref<WaypointAK>& waypoint) {
  RaiseNotify(waypoint);
  if (waypoint) waypoint->currentWaypointEvent.Fire();
  RestartHintTimer();
}

void WaypointControllerAK::LowerNotifyUnlessDoor() const {
  if (currentWaypoint && !currentWaypoint->isDoor()) currentWaypoint->notifyController = false;
}

void WaypointControllerAK::SetQuest(const std::string& setId) {
  const Ref<WaypointSet> set = Set(setId);
  if (!set) return;
  AddSetToDiscovered(setId);
  if (set->IsFinished()) return;
  ChangeActiveWaypointSet(setId);
  SetControllerActive(true);
  // Guidance was perhaps off while the set was chosen, which hid the bar.
  SetFastTravelBar(currentWaypoint);
  if (currentWaypoint) SetTargetCylinder(currentWaypoint->position());
  SetQuestOnMapAsActive(setId);
}

void WaypointControllerAK::ChangeActiveWaypointSet(const std::string& setId) {
  const Ref<WaypointSet> set = Set(setId);
  if (!set && setId != kNoSet) return;
  if (isMapTargetSet) {
    MapPointer::Instance->RemovePlayerTarget();
    isMapTargetSet = false;
  }
  isMapHintActive = false;
  LowerNotifyUnlessDoor();
  activeSet = setId;
  SaveActiveSet();
  if (set && !set->IsFinished()) {
    currentWaypointsSet = set;
    Guide(GetCurrentWaypointOrExit());
    SetFastTravelBar(currentWaypoint);
    return;
  }
  DisableFastTravelBar();
  if (set) SetDisabledWaypointSet();
  currentWaypointsSet = nullptr;
  currentWaypoint = nullptr;
  RestartHintTimer();
}

void WaypointControllerAK::SwitchToActiveSet() {
  if (activeSet == kNoSet) return DisableWaypointArrow();
  ChangeActiveWaypointSet(activeSet);
  SetQuestOnMapAsActive(activeSet);
}

// Leading to the player's own target forgot the quest he was on; once the target is reached or taken away, the arrow
// takes that quest up again, unless it was finished on the way.
void WaypointControllerAK::ReturnToQuest(const std::string& setId) {
  const Ref<WaypointSet> set = Set(setId);
  if (!set || set->IsFinished()) return DisableWaypointArrow();
  SetQuest(setId);
}

void WaypointControllerAK::ProcessWaypoint(WaypointAK& w) {
  if (w.isDoor()) {
    exitWaypointFromLastInterior = w.exitWaypoint->isInterior ? w.exitWaypoint : nullptr;
  }
  if (controllerActive) {
    bool moveMarker = true;
    const Ref<WaypointAK> c = currentWaypoint;
    if (c.get() == &w) {
      if (!w.isDoor()) w.notifyController = false;
      if (!currentWaypointsSet || currentWaypointsSet->IsFinished()) {
        SetDisabledWaypointSet();
        DisableWaypointArrow();
        moveMarker = false;
      } else {
        Guide(GetCurrentWaypointOrExit());
      }
    } else if (w.isDoor() && currentWaypointsSet && (!c || w.targetLocationId == c->targetLocationId)) {
      // Through a door to where the route goes on, or from nowhere in particular: take up the route again.
      currentWaypoint = currentWaypointsSet->CurrentWaypoint();
      Guide(currentWaypoint);
    } else if (w.isDoor() && !w.isInterior) {
      currentWaypoint = exitWaypointFromLastInterior;  // in the wrong building: out again
    } else if (w.isDoor()) {
      currentWaypoint = w.exitWaypoint;  // out too soon: back in
    }
    if (moveMarker) {
      if (currentWaypoint) {
        SetTargetCylinder(currentWaypoint->position());
      } else {
        SetDisabledWaypointSet();
        DisableWaypointArrow();
      }
    }
  }
  SetFastTravelBar(currentWaypoint);
}

Ref<WaypointAK> WaypointControllerAK::GetCurrentWaypointOrExit() {
  const Ref<WaypointAK> next = currentWaypointsSet ? currentWaypointsSet->CurrentWaypoint() : nullptr;
  if (exitWaypointFromLastInterior) {
    const Ref<WaypointAK> inside = exitWaypointFromLastInterior->exitWaypoint;
    const bool sameRoom = next && inside && inside->targetLocationId == next->targetLocationId;
    currentWaypoint = sameRoom ? next : exitWaypointFromLastInterior;
  } else if (next && next->isInterior) {
    const Ref<WaypointAK> entrance = currentWaypointsSet->GetLastWaypointWithExit();
    currentWaypoint = entrance ? entrance : next;
  } else {
    currentWaypoint = next;
  }
  return currentWaypoint;
}

void WaypointControllerAK::SwitchToCustomWaypointList(WaypointSet& set) {
  LowerNotifyUnlessDoor();
  SetControllerActive(true);
  currentWaypointsSet = set;
  RaiseNotify(GetCurrentWaypointOrExit());
  if (currentWaypoint) currentWaypoint->currentWaypointEvent.Fire();
  SetFastTravelBar(currentWaypoint);
  if (currentWaypoint) SetTargetCylinder(currentWaypoint->position());
  SetDisabledWaypointSet();
  RestartHintTimer();
}

void WaypointControllerAK::SwitchToMapArrow(WaypointAK& marker) {
  mapTargetWaypointsSet->SetWaypoints({Ref<WaypointAK>(marker)});
  isMapTargetSet = true;
  isMapHintActive = false;
  SwitchToCustomWaypointList(*mapTargetWaypointsSet);
  // The target goes with the visit; the quest that it interrupts is the one for the next start to take up.
  if (const std::string& quest = MapPointer::Instance->questBeforeTarget; quest != kNoSet) {
    Prefs::SetString("CurrentWaypointSet", quest);
  }
}

void WaypointControllerAK::SwitchToMapHintWaypointList(WaypointSet& set) {
  isMapHintActive = true;
  SwitchToCustomWaypointList(set);
}

void WaypointControllerAK::SetControllerActive(bool active) {
  if (!active) {
    // A door keeps its flag: the interior's routing needs to hear of it whatever is guided.
    if (controllerActive) LowerNotifyUnlessDoor();
    // Nothing leads to the player's own target any more (he died, or went indoors); left standing, it would turn off
    // whatever quest he took up next when he walked over it.
    if (isMapTargetSet) MapPointer::Instance->RemovePlayerTarget();
    isMapTargetSet = false;
    isMapHintActive = false;
  }
  controllerActive = active;
  waypointArrow->SetActive(active);
  PrefArrays::SetBool("WaypointControllerActive", active);
}

void WaypointControllerAK::DisableWaypointArrow() {
  SetControllerActive(false);
  waypointArrow->Hide();
  RemoveTargetCylinder();
  DisableFastTravelBar();
}

void WaypointControllerAK::SetDisabledWaypointSet() {
  activeSet = kNoSet;
  SaveActiveSet();
  SetQuestOnMapAsActive(kNoSet);
}

void WaypointControllerAK::SwitchOffQuestAndDisableWaypointArrow() {
  // His own target goes with the arrow, as at a death or a doorway.
  if (isMapTargetSet) MapPointer::Instance->RemovePlayerTarget();
  isMapTargetSet = false;
  isMapHintActive = false;
  LowerNotifyUnlessDoor();
  SetDisabledWaypointSet();
  DisableWaypointArrow();
}

void WaypointControllerAK::SetTargetCylinder(Vec3 position) {
  if (targetCylinder) {
    targetCylinder->SetPosition(position + kMarkerLift);
  } else {
    targetCylinder = Instantiate(targetCylinderTemplate, position + kMarkerLift, Quat(1, 0, 0, 0));
  }
}

void WaypointControllerAK::RemoveTargetCylinder() {
  Destroy(targetCylinder.get());
  targetCylinder = nullptr;
}

void WaypointControllerAK::InitializeFinishedWaypointSet(const std::string& setId) {
  const Ref<WaypointSet> set = Set(setId);
  if (!set) return;
  set->InitializeAsFinished();
  AddSetToFinished(setId);
}

void WaypointControllerAK::AddSetToDiscovered(const std::string& setId) {
  if (!discoveredWaypointSets.insert(setId).second) return;
  SaveDiscoveredSets();
  RedrawQuestsOnMap();
}

void WaypointControllerAK::AddSetToFinished(const std::string& setId) {
  if (finishedWaypointSets.insert(setId).second) RedrawQuestsOnMap();
}

std::set<std::string> WaypointControllerAK::GetFinishedWaypointSets() {
  std::set<std::string> finished;
  for (const Ref<WaypointSet>& set : registrationOrder) {
    if (set->IsFinished()) {
      finished.insert(set->setId);
    } else {
      set->setFinishedEvent.Add(this, [this, id = set->setId] { AddSetToFinished(id); });
    }
  }
  return finished;
}

}  // namespace rb
