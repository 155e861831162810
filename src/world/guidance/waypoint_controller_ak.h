#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// Guides the player along a quest with the arrow and the target marker.
class WaypointAK;
class WaypointSet;

class WaypointControllerAK : public Component {
 public:
  static void Describe(Schema<WaypointControllerAK>& type);
  static inline Ref<WaypointControllerAK> Instance;

  void SetQuest(const std::string& setId);
  // Starts the quest, or asks first when another is being followed.
  void ChangeQuestOrDisplayDialog(const std::string& setId);
  void SetPossibleQuestActive();

  void SetControllerActive(bool active);
  void DisableWaypointArrow();
  void SetDisabledWaypointSet();
  void SwitchOffQuestAndDisableWaypointArrow();
  void ResetExitWaypointFromLastInterior();

  // One-off routes: the player's own map target, and a bought map hint.
  void SwitchToActiveSet();
  void SwitchToMapArrow(WaypointAK& marker);
  void SwitchToMapHintWaypointList(WaypointSet& set);

  bool CanFastTravelToCurrentWaypoint() const;
  void FastTravelToCurrentWaypoint();

  std::string activeSet = "-1";  // the quest being followed, "-1" for none
  bool controllerActive = false;
  bool isMapTargetSet = false;
  bool isMapHintActive = false;

 private:
  void OnCreate() override;
};

}  // namespace rb
