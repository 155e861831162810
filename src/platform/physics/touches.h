#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace rb::physics {

// Collects a step's trigger and contact events, and delivers them once the step is over: to the components on each
// collider's object and on its Body's.
class Touches {
 public:
  void NoteTrigger(Collider& a, Collider& b, bool before, bool now);
  // The two touch in this step. `normal` points from `b` to `a`.
  void NoteContact(Collider& a, Collider& b, Vec3 point, Vec3 normal);
  // Its contacts end without an exit event.
  void Forget(const Collider& collider);
  void Deliver();

 private:
  enum class Phase { kEnter, kStay, kExit };
  struct Touch {
    Ref<Collider> a, b;
    Phase phase = Phase::kEnter;
    Vec3 point{0}, normal{0};
  };

  std::vector<Touch> triggers_;
  std::vector<Touch> contacts_;  // those that last; each is taken for an exit until it is noted again
  std::vector<Touch> due_;
};

}  // namespace rb::physics
