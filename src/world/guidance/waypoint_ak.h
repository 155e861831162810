#pragma once

#include "platform/scene/component.h"

namespace rb {

// One step of a quest's route.
class WaypointAK : public Component {
 public:
  static void Describe(Schema<WaypointAK>& type);

  void SetWaypointAsReached();

  int targetLocationId = 0;  // the interior that a door leads to; 0 is the street
};

}  // namespace rb
