#pragma once

#include "drive/commands/finger.h"
#include "platform/math/math.h"

namespace rb {

// A player's fingers on the on-foot controls, in either layout. Tell it what to do before every frame; it lets go of
// everything when it ends.
class Thumbs {
 public:
  Thumbs() = default;
  Thumbs(const Thumbs&) = delete;
  Thumbs& operator=(const Thumbs&) = delete;

  // The sticks can be reached.
  static bool CanPlay();

  // In the world; zero stands still.
  void Walk(Vec3 direction);
  // Turns towards a direction in the world, holding the trigger or not.
  void Aim(Vec3 direction, bool firing);
  void Jump();

 private:
  void Swipe(float degrees, bool firing);
  void Steer(float degrees, bool firing);

  // Ids that a script's own fingers are unlikely to have.
  Finger walking_{900}, aiming_{901}, trigger_{902}, jumping_{903};
  bool aimingFromTrigger_ = false;
  bool jumpWanted_ = false;
};

}  // namespace rb
