#include "world/guidance/waypoint_set.h"

#include "platform/scene/schema.h"
#include "world/guidance/waypoint_ak.h"

namespace rb {

void WaypointSet::Describe(Schema<WaypointSet>& type) {
  type.Field("waypoints", &WaypointSet::waypoints).Field("setId", &WaypointSet::setId);
}

}  // namespace rb
