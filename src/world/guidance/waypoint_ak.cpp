#include "world/guidance/waypoint_ak.h"

#include "platform/scene/schema.h"

namespace rb {

void WaypointAK::Describe(Schema<WaypointAK>& type) {
  type.Field("waypointId", &WaypointAK::waypointId)
      .Field("targetLocationId", &WaypointAK::targetLocationId)
      .Field("isMapPlayerTarget", &WaypointAK::isMapPlayerTarget)
      .Field("fastTravel", &WaypointAK::fastTravel)
      .Operation("SetWaypointAsReached", &WaypointAK::SetWaypointAsReached);
}

void WaypointAK::SetWaypointAsReached() {}  // TODO(#9)

}  // namespace rb
