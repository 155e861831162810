#pragma once

#include <string>
#include <vector>

#include "platform/scene/calls.h"

namespace rb {

class Button;
class Image;
class WaypointAK;

// One route: a quest, a map hint, or the player's own map target. It keeps its progress in the save.
class WaypointSet : public Component {
 public:
  static void Describe(Schema<WaypointSet>& type);

  bool IsFinished() const { return currentWaypoint >= std::ssize(waypoints); }
  // Empty when finished, or when that waypoint is gone.
  Ref<WaypointAK> CurrentWaypoint() const;
  // The nearest door at or before the current index.
  Ref<WaypointAK> GetLastWaypointWithExit() const;
  void CheckWaypoint(int index);
  void SetAsFinished() { currentWaypoint = static_cast<int>(waypoints.size()); }
  void DestroyOneShotWaypoints();
  void InitializeAsFinished();
  void SetWaypoints(std::vector<Ref<WaypointAK>> list);
  void SaveCurrentWaypointNumber() const;
  void SaveWaypointsStatus() const;

  std::vector<Ref<WaypointAK>> waypoints;
  int currentWaypoint = 0;  // the first not yet reached
  std::string setName;      // its title in the quest list
  std::string setId;        // its key in the save
  std::vector<bool> waypointStatus;
  Calls setFinishedEvent;
  // Its row in the quest list.
  Ref<Object> mapItem;
  Ref<Image> imageOnMap;
  Ref<Button> buttonOnMap;

 private:
  void OnCreate() override;
  void OnStart() override;
  bool IsClearUpTo(int index) const;
};

}  // namespace rb
