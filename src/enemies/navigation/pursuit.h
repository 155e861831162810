#pragma once

#include "platform/math/math.h"

namespace rb {

class NavAgent;

// Keeps an agent after something that moves, asking for a new path only now and then.
struct Pursuit {
  // Re-paths at once when that was asked for; otherwise when the interval is over and the goal has moved.
  void Follow(NavAgent& agent, Vec3 goal);
  // The agent was sent elsewhere: the next chase needs a path even if the goal has not moved.
  void Forget() { prevPlayerPosition = Vec3(kInfinity); }

  float destinationUpdateTimer = 0;     // seconds since the last path; the owner advances it
  float destinationUpdateInterval = 1;  // seconds
  Vec3 prevPlayerPosition{0};           // the goal of the last path
  bool immediatePathRecalc = false;
};

}  // namespace rb
