#pragma once

#include "platform/navigation/nav_mesh.h"

namespace rb {

// The way to a goal that may move, for someone who is steered along it frame by frame.
class Route {
 public:
  Route(Walker walker, Vec3 start) : walker_(walker), lastProgressAt_(start) {}

  // The point to head for. Throws when the mesh has no way at all.
  Vec3 NextCorner(Vec3 here, Vec3 goal);
  // As near to the goal as the mesh leads.
  bool isAtItsEnd(Vec3 here) const;
  // True now and then while he gets nowhere, as a cue to jump or back up. Throws once that has gone on for long.
  bool IsHeldUp(Vec3 here);

 private:
  Walker walker_;
  NavPath path_;
  size_t next_ = 0;
  int framesUntilPlan_ = 0;
  Vec3 lastProgressAt_;
  int framesHeldUp_ = 0;
};

}  // namespace rb
