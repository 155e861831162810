/*
 * Checks the angle at which a walker joins a circle, and where a line cuts one.
 */
#include "enemies/groups/circle_geometry.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(CircleGeometry, AnAmbusherTakesItsSlotOnlyWhenItCanSeeIt) {
  // From 20 away, a circle of 10 shows 60 degrees to either side.
  const struct {
    Vec3 walker;
    float slot, expected;
  } cases[] = {{{0, 0, 20}, 45, 45},      {{0, 0, 20}, 135, 60},  {{0, 0, -20}, 135, 135},
               {{0, 0, -20}, -135, -135}, {{20, 0, 0}, -45, 150}, {{3, 0, 0}, -45, -45}};
  for (const auto& [walker, slot, expected] : cases) {
    // Comparing through DeltaAngle makes -135 and 225 the same direction.
    EXPECT_NEAR(DeltaAngle(ApproachAngle(Vec3(0), 10, kForward, walker, slot), expected), 0, 0.01f) << slot;
  }
}

TEST(CircleGeometry, ALineCrossesTwiceOrNotAtAll) {
  // The line passes 3 from the centre, so it cuts at x = ±√(25 − 9) = ±4, with the height dropped.
  const auto crossings = IntersectionPoint({-9, 4, 4}, {0, 4, 4}, {0, 0, 1}, 5);
  EXPECT_LT(Distance(crossings[0], {4, 0, 4}) + Distance(crossings[1], {-4, 0, 4}), 1e-4f);
  EXPECT_EQ(IntersectionPoint({-9, 0, 7}, {0, 0, 7}, {0, 0, 1}, 5)[0], Vec3(0));
}

}  // namespace
}  // namespace rb
