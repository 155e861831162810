#pragma once

#include "platform/navigation/nav_mesh.h"

namespace rb {

class NavAgent;

// What a story character's agent was doing when the world paused, to carry on with after it.
struct StoryWalk {
  Vec3 lastAgentVelocity{0};
  NavPath lastAgentPath;
  Vec3 lastAgentDestination{0};

  // Only for a running agent; a stopped one has nothing to keep.
  void Hold(NavAgent& agent);
  // Gives the old path back when the goal has not changed, else asks for a new one to the kept destination.
  void Release(NavAgent& agent) const;
};

}  // namespace rb
