/*
 * Saves an agent's movement and clears it for a pause, then restores it, with velocity set last.
 */
#include "world/story_walk.h"

#include "platform/navigation/nav_agent.h"

namespace rb {

void StoryWalk::Hold(NavAgent& agent) {
  if (!agent.running()) return;
  lastAgentVelocity = agent.velocity();
  lastAgentPath = agent.path();
  lastAgentDestination = agent.destination();
  agent.SetVelocity(Vec3(0));
  agent.ResetPath();
}

void StoryWalk::Release(NavAgent& agent) const {
  if (!agent.running()) return;
  // The distance is squared, so goals within 0.00001 units of each other count as the same.
  const bool sameGoal = LengthSquared(agent.destination() - lastAgentDestination) < 1e-10f;
  if (sameGoal && lastAgentPath.status == PathStatus::kComplete) {
    agent.SetPath(lastAgentPath);
  } else {
    agent.SetDestination(lastAgentDestination);
  }
  agent.SetVelocity(lastAgentVelocity);
}

}  // namespace rb
