#pragma once

#include <optional>

#include "platform/math/math.h"

namespace rb {

// A touch that lifts when it ends.
class Finger {
 public:
  explicit Finger(int id) : id_(id) {}
  ~Finger() { Lift(); }
  Finger(const Finger&) = delete;
  Finger& operator=(const Finger&) = delete;

  bool down() const { return at_.has_value(); }
  // Lands there, or slides there.
  void Touch(Vec2 pixel);
  void Lift();

 private:
  int id_;
  std::optional<Vec2> at_;
};

}  // namespace rb
