/*
 * Keeps an agent strolling between random points of the pasture: OnFrame decides when,
 * StrollOnFarm decides where.
 */
#include "enemies/zombie/in_zone_movement.h"

#include "enemies/navigation/nav_mesh_helper.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr Vec2 kPasture{74, 72};  // along x and z
constexpr float kArrival = 0.5f;

}  // namespace

void StrollOnFarm(NavAgent& agent, const Object& farmCenter) {
  const auto point =
      NavMeshHelper::Instance->RandomPointInsideRecatangle(kPasture.x, kPasture.y, farmCenter.position());
  // With no point found the agent keeps its old destination, and the caller's timer starts over
  // all the same.
  if (point) agent.SetDestination(*point);
}

void InZoneMovement::Describe(Schema<InZoneMovement>& type) {
  type.Optional("farmCenter", &InZoneMovement::farmCenter).Field("wanderTimer", &InZoneMovement::wanderTimer);
}

void InZoneMovement::OnCreate() { nav = Get<NavAgent>(); }

void InZoneMovement::OnFrame() {
  timer += Time::delta();
  // A path still being worked out must not read as arrival.
  const bool arrived = !nav->pathPending() && nav->remainingDistance() < kArrival;
  // Arriving after 6 seconds starts the next stroll at once; wanderTimer only cuts short a longer
  // walk.
  if ((timer < wanderTimer && !arrived) || !nav->enabled()) return;
  StrollOnFarm(*nav, *farmCenter);
  timer = 0;
}

void zombieEmptyEvent::Describe(Schema<zombieEmptyEvent>& type) {
  type.Operation("Zombie_Footsteps", &zombieEmptyEvent::Zombie_Footsteps);
}

}  // namespace rb
