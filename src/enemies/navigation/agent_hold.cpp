/*
 * Saves an agent's velocity, path and destination before halting it, and uses them up on release.
 */
#include "enemies/navigation/agent_hold.h"

#include <utility>

#include "platform/navigation/nav_agent.h"

namespace rb {

void AgentHold::Hold(NavAgent& agent) {
  if (!agent.running()) return;
  // A second Hold before Release keeps the first save, which would otherwise be overwritten with
  // the halted state.
  if (!saved) saved = {agent.velocity(), agent.path(), agent.destination()};
  agent.SetVelocity(Vec3(0));
  agent.ResetPath();
}

void AgentHold::Release(NavAgent& agent) {
  const std::optional<Saved> held = std::exchange(saved, {});
  if (!held || !agent.running()) return;
  const bool sentElsewhere = agent.hasPath() || agent.pathPending();
  if (sentElsewhere) {
    agent.SetDestination(held->lastAgentDestination);
  } else {
    agent.SetPath(held->lastAgentPath);
  }
  agent.SetVelocity(held->lastAgentVelocity);
}

}  // namespace rb
