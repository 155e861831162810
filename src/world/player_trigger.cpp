/*
 * Turns raw trigger events into Touched and Left calls for derived classes, letting through only
 * colliders tagged as the player. The frame of the last exit is kept so that an entry in that same
 * frame is dropped. PlayerWithin instead asks the physics world afresh, without relying on past
 * events.
 */
#include "world/player_trigger.h"

#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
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

bool PlayerTrigger::PlayerWithin() const {
  // Without an enabled sphere trigger on an active object the answer is simply no.
  const Ref<SphereCollider> sphere = Get<SphereCollider>();
  if (!sphere || !sphere->isTrigger() || !sphere->enabled() || !object().active()) return false;
  const Collider::Bounds bounds = sphere->bounds();
  for (const Ref<Collider>& near :
       OverlapSphere(bounds.center, bounds.extents.x, sphere->senses(), Triggers::kIgnore)) {
    if (near->HasTag(tags::kPlayer)) return true;
  }
  return false;
}

void ReachWaypointOf(const Component& door) {
  const Ref<WaypointAK> waypoint = door.Get<WaypointAK>();
  // Waypoints are left alone in multiplayer, and a door without one is passed over.
  if (waypoint && !mapManager::Instance->isMultiplayerGamplay) waypoint->SetWaypointAsReached();
}

}  // namespace rb
