#include "world/guidance/waypoint_ak.h"

#include "platform/scene/schema.h"

namespace rb {

void WaypointAK::Describe(Schema<WaypointAK>& type) {
  type.Field("targetLocationId", &WaypointAK::targetLocationId)
      .Operation("SetWaypointAsReached", &WaypointAK::SetWaypointAsReached);
}

void WaypointAK::SetWaypointAsReached() {}  // TODO(#9)

}  // namespace rb
