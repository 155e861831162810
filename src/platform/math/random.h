#pragma once

#include <cstdint>
#include <iterator>

#include "platform/math/math.h"

namespace rb {

// A small generator that gives the same numbers on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed = 1) : state_(seed) {}

  uint64_t Bits();
  // 0 <= result < 1.
  float Value();
  float Range(float low, float high) { return low + (high - low) * Value(); }
  // `high` is never drawn; an empty range gives `low`.
  int Range(int low, int high);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideCircle();
  Vec3 InsideSphere();
  Vec3 OnSphere();

  // A copy of one element, or an empty value when the list has none.
  template <class List>
  std::iter_value_t<List> Pick(const List& list) {
    if (std::empty(list)) return {};
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  uint64_t state_;
};

// The run's generator, seeded by the runtime: `Random().Range(0, 5)`. Whatever runs only when a frame is drawn must
// keep an Rng of its own, or drawing would change the game.
Rng& Random();

}  // namespace rb
