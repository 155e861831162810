#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

class WaypointAK;

// One route: the waypoints of a quest in the order they are reached.
class WaypointSet : public Component {
 public:
  static void Describe(Schema<WaypointSet>& type);

  std::vector<Ref<WaypointAK>> waypoints;
  std::string setId;  // its key with the controller, and in the save
};

}  // namespace rb
