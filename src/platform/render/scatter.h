#pragma once

#include <cstdint>

#include "platform/math/math.h"

namespace rb {

// Chance for looks only. It stays apart from the game's generator, so that drawing never changes a run.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state(seed * 0x9E3779B9u + 1) {}

  float Next() {  // 0..1
    state = state * 747796405u + 2891336453u;
    const uint32_t mixed = ((state >> ((state >> 28) + 4)) ^ state) * 277803737u;
    return static_cast<float>((mixed ^ (mixed >> 22)) >> 8) / (1 << 24);
  }
  float Between(float low, float high) { return low + (high - low) * Next(); }
  float Between(Vec2 range) { return Between(range.x, range.y); }
  Vec3 InCube() { return {Between(-1, 1), Between(-1, 1), Between(-1, 1)}; }

 private:
  uint32_t state;
};

}  // namespace rb
