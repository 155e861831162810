#pragma once

#include <optional>

#include "platform/navigation/nav_mesh.h"

namespace rb {

class NavAgent;

// Halts an agent for the length of a pause, and gives it its way back afterwards.
class AgentHold {
 public:
  void Hold(NavAgent& agent);
  // Restores only what was saved: an agent that was off at the pause has nothing to go back to.
  void Release(NavAgent& agent);

 private:
  struct Saved {
    Vec3 lastAgentVelocity;
    NavPath lastAgentPath;
    Vec3 lastAgentDestination;
  };
  std::optional<Saved> saved;
};

}  // namespace rb
