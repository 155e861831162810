#include "world/player_trigger.h"

#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "world/guidance/waypoint_ak.h"

namespace rb {

void PlayerTrigger::OnTriggerEnter(Collider& other) {
  // Out and in again within one frame is a wobble at the edge, not a new visit.
  if (other.HasTag(tags::kPlayer) && Time::frame() != lastFrame) Touched();
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
  if (!other.HasTag(tags::kPlayer)) return;
  lastFrame = Time::frame();
  Left();
}

void ReachWaypointOf(const Component& door) {
  const Ref<WaypointAK> waypoint = door.Get<WaypointAK>();
  if (waypoint && !mapManager::Instance->isMultiplayerGamplay) waypoint->SetWaypointAsReached();
}

}  // namespace rb
