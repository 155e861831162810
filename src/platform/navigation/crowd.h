#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/math.h"

namespace rb {

// Keeps walkers out of each other. Each gives up the part of its velocity that leads into a neighbour, so a pack flows
// round its prey and comes to rest instead of shoving; what overlap is left is eased apart.
class Crowd {
 public:
  struct Member {
    Vec3 position;
    float radius;
    bool movable;
    Vec3 velocity{0};
    float toGo = 0;  // to its goal
    Vec3 wanted{0};  // velocity; Resolve makes it one that is free
    Vec3 push{0};    // set by Resolve: a displacement out of the neighbours
    // The side that it overtakes those in its way on, right of where it wants to go when positive, 0 when it is not.
    // Kept from frame to frame, or one caught in the notch between two would be sent either way and stay there.
    float swerve = 0;
  };

  void Resolve(float deltaTime);

  std::vector<Member> members;

 private:
  void Avoid(uint32_t index, const Member& other, bool otherIsLater, float deltaTime);

  std::vector<uint32_t> byX_;
  std::vector<Vec3> intents_;
  std::vector<bool> swerved_;  // in this frame
  std::vector<std::pair<uint32_t, uint32_t>> meetings_;
};

}  // namespace rb
