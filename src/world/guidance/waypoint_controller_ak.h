#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/scene/scenes.h"
#include "platform/ui/sprite.h"

namespace rb {

class WaypointAK;
class WaypointSet;

// Guides the player along a quest, a map hint or his own map target, with the arrow and the target marker, and keeps
// the quest list of the map.
class WaypointControllerAK : public Component {
 public:
  static void Describe(Schema<WaypointControllerAK>& type);
  static inline Ref<WaypointControllerAK> Instance;

  // Choosing a quest. An id that no quest has is ignored.
  void SetQuest(const std::string& setId);
  void ChangeActiveWaypointSet(const std::string& setId);
  void SwitchToActiveSet();
  void ReturnToQuest(const std::string& setId);
  void ProcessWaypoint(WaypointAK& waypoint);
  Ref<WaypointAK> GetCurrentWaypointOrExit();

  // One-off routes; they forget the quest.
  void SwitchToCustomWaypointList(WaypointSet& set);
  void SwitchToMapArrow(WaypointAK& marker);
  void SwitchToMapHintWaypointList(WaypointSet& set);

  // Turning guidance off.
  void SetControllerActive(bool active);
  void DisableWaypointArrow();
  void SetDisabledWaypointSet();
  void SwitchOffQuestAndDisableWaypointArrow();
  void ResetExitWaypointFromLastInterior() { exitWaypointFromLastInterior = nullptr; }

  void SetTargetCylinder(Vec3 position);
  void RemoveTargetCylinder();
  bool CameraInsideMarker() const;

  void InitializeFinishedWaypointSet(const std::string& setId);
  void AddSetToDiscovered(const std::string& setId);
  void AddSetToFinished(const std::string& setId);
  std::set<std::string> GetFinishedWaypointSets();
  // Empty when no quest has that id.
  Ref<WaypointSet> Set(const std::string& setId) const;

  bool IsControllerActive() const { return controllerActive; }
  Ref<WaypointAK> CurrentWaypoint() const { return currentWaypoint; }

  // The quest list of the map.
  void InstantiateQuestsOnMap();
  void RedrawQuestsOnMap();
  void SetQuestOnMapAsActive(const std::string& setId);
  void ButtonClicked(const std::string& setId);
  // Starts the quest, or asks first when another is being followed.
  void ChangeQuestOrDisplayDialog(const std::string& setId);
  void SetPossibleNextQuest(const std::string& setId) { possibleNextQuest = setId; }
  void SetPossibleQuestActive() { SetQuest(possibleNextQuest); }

  // Fast travel to the waypoint guided to.
  void SetFastTravelBar(const Ref<WaypointAK>& waypoint);
  bool CanFastTravelToCurrentWaypoint() const { return FastTravelLanding().has_value(); }
  void FastTravelToCurrentWaypoint();
  void DisableFastTravelBar();

  std::string activeSet = "-1";  // the quest, or "-1"
  bool controllerActive = false;
  bool isMapTargetSet = false;
  bool isMapHintActive = false;
  Ref<WaypointSet> currentWaypointsSet;
  std::set<std::string> discoveredWaypointSets, finishedWaypointSets;

 private:
  // Where a jump to the waypoint guided to puts the player, or his car; none when it cannot be made.
  std::optional<Vec3> FastTravelLanding() const;
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void SaveActiveSet() const;
  void SaveDiscoveredSets() const;
  void Guide(const Ref<WaypointAK>& waypoint);
  void LowerNotifyUnlessDoor() const;

  Ref<Object> waypointArrow;
  Ref<WaypointSet> mapTargetWaypointsSet;
  Prefab targetCylinderTemplate;
  Ref<Object> targetCylinder;
  Ref<WaypointAK> currentWaypoint;
  Ref<WaypointAK> exitWaypointFromLastInterior;
  Ref<Object> player;             // moved by fast travel
  float arrowHeight = 2.6f;       // units above the player
  float arrowHeightInCar = 3.4f;  // units above his car
  std::map<std::string, Ref<WaypointSet>> waypointsSetDict;
  std::vector<Ref<WaypointSet>> registrationOrder;

  // The quest list.
  std::string possibleNextQuest;
  Ref<Object> mapQuestListAnchor;
  Prefab mapQuestElement;
  Sprite questNotSelectedButtonImage, questSelectedButtonImage;
};

}  // namespace rb
