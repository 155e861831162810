#pragma once

#include <vector>

#include "platform/physics/piece.h"

namespace rb::physics {

class PhysicsSystem;

// Follows the pairs of shapes that are near each other and care: it raises trigger events and the contacts of
// kinematic bodies, and wakes a sleeping body when something moves against it. Partners are looked for only when a
// shape leaves its roomy bounds, and a pair is tested only when one of the two has changed.
class Overlaps {
 public:
  explicit Overlaps(PhysicsSystem& system) : system_(system) {}

  // It is new, has gone far, or cares about other things than before.
  void NoteChanged(Piece& piece);
  // Its pairs end without an exit event.
  static void WakeSleepersOn(const Piece& piece);
  void Forget(Piece& piece);
  void Update();

 private:
  enum class Interest { kNone, kTrigger, kContact, kWake };
  struct Pair {
    Piece* a;
    Piece* b;
    unsigned versionA = 0, versionB = 0;  // when the pair was last tested
    Interest interest = Interest::kNone;
    bool overlapping = false;
  };

  Interest InterestOf(const Piece& a, const Piece& b) const;
  void FindPartners(Piece& piece);
  void Test(Pair& pair);

  PhysicsSystem& system_;
  std::vector<Piece*> changed_;
  std::vector<Pair> pairs_;
};

}  // namespace rb::physics
