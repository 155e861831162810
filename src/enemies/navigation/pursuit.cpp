/*
 * Sends the agent a new destination on request, or once both the time and the distance since the
 * last path are great enough.
 */
#include "enemies/navigation/pursuit.h"

#include "core/hub/map_manager.h"
#include "platform/navigation/nav_agent.h"

namespace rb {

void Pursuit::Follow(NavAgent& agent, Vec3 goal) {
  const bool due = destinationUpdateTimer >= destinationUpdateInterval;
  const bool moved = Distance(goal, prevPlayerPosition) > mapManager::Instance->minimumPositionChangeToRecalcPath;
  if (!immediatePathRecalc && !(due && moved)) return;
  immediatePathRecalc = false;
  destinationUpdateTimer = 0;
  // Movement is measured from the last goal sent, so small steps add up.
  prevPlayerPosition = goal;
  agent.SetDestination(goal);
}

}  // namespace rb
