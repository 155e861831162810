/*
 * Pins down the conventions of the math helpers: the order and sign of rotations, angles in
 * degrees, and results for degenerate input.
 */
#include "platform/math/math.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(Math, EulerAnglesApplyZThenXThenYAndReadBackFromZeroTo360) {
  const Quat turn = Euler(55, -90, 0);
  EXPECT_LT(glm::length(Vec4(turn.x, turn.y, turn.z, turn.w) - Vec4(0.3265f, -0.6272f, 0.3265f, 0.6272f)), 1e-3f);
  EXPECT_LT((turn * kForward).y, 0) << "positive pitch looks down";
  EXPECT_LT(Distance(Euler(0, 270, 0) * kForward, -kRight), 1e-5f);

  // Angles come back in the range from 0 up to 360, so -10 reads as 350, and a hair below zero
  // must read as 0, not 360. At a pitch of 90, yaw and roll turn about one axis; the reading puts
  // it all in yaw.
  const std::pair<Vec3, Vec3> cases[] = {{{55, -90, 0}, {55, 270, 0}},
                                         {{-10, 180, 30}, {350, 180, 30}},
                                         {{0, 360, -0.00001f}, {0, 0, 0}},
                                         {{90, 40, 0}, {90, 40, 0}}};
  for (const auto& [given, read] : cases) EXPECT_LT(Distance(EulerAngles(Euler(given)), read), 0.05f) << given.x;
}

TEST(Math, AnglesAreClockwiseFromAboveAndZeroVectorsAreHarmless) {
  EXPECT_NEAR(SignedAngle(kForward, kRight), 90, 1e-3f);
  EXPECT_NEAR(EulerAngles(LookRotation(kRight)).y, 90, 1e-3f);
  EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
  EXPECT_LT(Distance(FromToRotation(kRight, -kRight) * kRight, -kRight), 1e-5f);
  EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
  EXPECT_EQ(Angle(Vec3(0), kUp), 0);
}

TEST(Math, RoundingTakesHalvesToEven) {
  EXPECT_EQ(RoundToInt(0.5f), 0);
  EXPECT_EQ(RoundToInt(1.5f), 2);
  EXPECT_EQ(RoundToInt(-2.5f), -2);
  // Far beyond an int, so the result is clamped to the largest one.
  EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace rb
