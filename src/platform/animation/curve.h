#pragma once

#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace rb {

// Up to four numbers that change over a clip, whose time runs from 0 to 1. In data it is one text of keys:
// "-30; 30" spaces them evenly, "0: 0 0 0; 0.3: -90 10" times them, and a leading "linear" or "step" stops the easing.
class Curve {
 public:
  Curve() = default;
  // With `uniform`, a key of one number fills all four; otherwise the missing ones are 0.
  static Curve Parse(std::string_view text, bool loop, bool uniform = false);

  Vec4 At(float time) const;

 private:
  enum class Shape { kSmooth, kLinear, kStep };
  struct Key {
    float time = 0;
    Vec4 value{0};
    Vec4 slope{0};
  };

  void CloseLoop();
  void FindSlopes(bool loop);

  std::vector<Key> keys_;
  Shape shape_ = Shape::kSmooth;
};

}  // namespace rb
