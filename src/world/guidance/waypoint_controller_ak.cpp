#include "world/guidance/waypoint_controller_ak.h"

#include "platform/scene/schema.h"

namespace rb {

void WaypointControllerAK::Describe(Schema<WaypointControllerAK>& type) {
  type.Operation("SetQuest", &WaypointControllerAK::SetQuest)
      .Operation("ChangeQuestOrDisplayDialog", &WaypointControllerAK::ChangeQuestOrDisplayDialog)
      .Operation("SetPossibleQuestActive", &WaypointControllerAK::SetPossibleQuestActive)
      .Operation("SetControllerActive", &WaypointControllerAK::SetControllerActive)
      .Operation("DisableWaypointArrow", &WaypointControllerAK::DisableWaypointArrow)
      .Operation("SetDisabledWaypointSet", &WaypointControllerAK::SetDisabledWaypointSet)
      .Operation("SwitchOffQuestAndDisableWaypointArrow", &WaypointControllerAK::SwitchOffQuestAndDisableWaypointArrow)
      .Operation("ResetExitWaypointFromLastInterior", &WaypointControllerAK::ResetExitWaypointFromLastInterior)
      .Operation("FastTravelToCurrentWaypoint", &WaypointControllerAK::FastTravelToCurrentWaypoint);
}

void WaypointControllerAK::OnCreate() { Instance = this; }

void WaypointControllerAK::SetQuest(const std::string&) {}                        // TODO(#9)
void WaypointControllerAK::ChangeQuestOrDisplayDialog(const std::string&) {}      // TODO(#9)
void WaypointControllerAK::SetPossibleQuestActive() {}                            // TODO(#9)
void WaypointControllerAK::SetControllerActive(bool) {}                           // TODO(#9)
void WaypointControllerAK::DisableWaypointArrow() {}                              // TODO(#9)
void WaypointControllerAK::SetDisabledWaypointSet() {}                            // TODO(#9)
void WaypointControllerAK::SwitchOffQuestAndDisableWaypointArrow() {}             // TODO(#9)
void WaypointControllerAK::ResetExitWaypointFromLastInterior() {}                 // TODO(#9)
void WaypointControllerAK::SwitchToActiveSet() {}                                 // TODO(#9)
void WaypointControllerAK::SwitchToMapArrow(WaypointAK&) {}                       // TODO(#9)
void WaypointControllerAK::SwitchToMapHintWaypointList(WaypointSet&) {}           // TODO(#9)
bool WaypointControllerAK::CanFastTravelToCurrentWaypoint() const { return {}; }  // TODO(#9)
void WaypointControllerAK::FastTravelToCurrentWaypoint() {}                       // TODO(#9)

}  // namespace rb
