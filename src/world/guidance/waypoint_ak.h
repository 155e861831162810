#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// One step of a quest's route.
class WaypointAK : public Component {
 public:
  static void Describe(Schema<WaypointAK>& type);

  void SetWaypointAsReached();

  std::string waypointId;          // its saved flag is "Waypoint_" + this
  int targetLocationId = 0;        // the interior that a door leads to; 0 is the street
  bool isMapPlayerTarget = false;  // the marker of the player's own map target
  bool fastTravel = false;         // the player may jump here while it is the target
};

}  // namespace rb
