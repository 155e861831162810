/*
 * Follows a navigation path that is planned afresh from time to time while the caller moves.
 * NextCorner keeps the path and the index that isAtItsEnd and IsHeldUp work beside, each called
 * with the walker's current position, once a frame for the two that count frames.
 */
#include "drive/commands/route.h"

#include "platform/base/error.h"

namespace rb {
namespace {

constexpr int kFramesBetweenPlans = 30;
constexpr float kCornerRadius = 0.35f;
constexpr float kProgress = 1.5f;  // units
constexpr int kFramesBetweenCues = 45;
constexpr int kFramesUntilStuck = 8 * 60;

}  // namespace

Vec3 Route::NextCorner(Vec3 here, Vec3 goal) {
  // The count starts at 0, so the first call plans; the reset to 30 makes every 31st call after
  // that plan again.
  if (--framesUntilPlan_ < 0) {
    framesUntilPlan_ = kFramesBetweenPlans;
    // In mid-jump there may be no mesh underfoot; the old path serves until he lands.
    if (NavPath path = NavMesh::Of(walker_).FindPath(here, goal); !path.corners.empty()) {
      path_ = std::move(path);
      next_ = 0;
    }
    if (path_.corners.empty()) Fail("there is no way there");
  }
  // Corner 0 is passed without being reached, and the loop stops at the last corner, so the index
  // stays valid.
  const auto passed = [&] { return next_ == 0 || Length(Flat(path_.corners[next_] - here)) < kCornerRadius; };
  while (next_ + 1 < path_.corners.size() && passed()) ++next_;
  return path_.corners[next_];
}

bool Route::isAtItsEnd(Vec3 here) const {
  return !path_.corners.empty() && Length(Flat(path_.corners.back() - here)) < kCornerRadius;
}

bool Route::IsHeldUp(Vec3 here) {
  if (Length(Flat(here - lastProgressAt_)) > kProgress) {
    lastProgressAt_ = here;
    framesHeldUp_ = 0;
  }
  // Cues come at counts 45, 90 and so on to 450; the count of 481 throws.
  if (++framesHeldUp_ > kFramesUntilStuck) Fail("stuck at {:.1f} {:.1f} {:.1f}", here.x, here.y, here.z);
  return framesHeldUp_ % kFramesBetweenCues == 0;
}

}  // namespace rb
