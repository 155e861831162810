#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// Guides the player along a quest with the arrow and the target marker.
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

  bool CanFastTravelToCurrentWaypoint() const;
  void FastTravelToCurrentWaypoint();

 private:
  void OnCreate() override;
};

}  // namespace rb
