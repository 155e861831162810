#include <gtest/gtest.h>

#include <cmath>

#include "world/map/check_touch.h"
#include "world/map/touch_camera.h"

namespace rb {
namespace {

TEST(MapZoom, APinchScalesTheViewAndOvershootsABoundForOneStepOnly) {
  struct Case {
    float size, oldDistance, distance, expected;
  };
  const Case cases[] = {
      {200, 100, 200, 100},  // fingers apart: in
      {200, 200, 100, 400},  // together: out
      {390, 300, 260, 450},  // past the far bound for one step
      {450, 300, 260, 400},  // and back
      {100.1f, 100, 400, 25.025f}, {25.025f, 100, 400, 100.1f},
      {200, 0, 150, 200},  // a pinch that began with the fingers at one point
      {200, 150, 0, 200},  // two fingers at one point
      {50, 150, 0, 100.1f},
  };
  for (const Case& c : cases) {
    const float size = map_view::PinchedSize(c.size, c.oldDistance, c.distance);
    EXPECT_TRUE(std::isfinite(size));
    EXPECT_FLOAT_EQ(size, c.expected) << c.size << " from " << c.oldDistance << " to " << c.distance;
  }
}

class DoubleTap : public testing::Test {
 protected:
  void SetUp() override {
    CheckTouch::lastPosition = Vec2(0);
    CheckTouch::lastTime = CheckTouch::lastChangeTime = 0;
  }
};

TEST_F(DoubleTap, NeedsTwoTapsCloseInPlaceAndTime) {
  struct Tap {
    Vec2 position;
    float time;
    bool isDouble;
  };
  const Tap taps[] = {
      {{500, 300}, 10, false},                                 // the first
      {{560, 350}, 10.4f, true},                               // 78 pixels away
      {{560, 350}, 10.5f, false},                              // too soon after the last double tap
      {{560, 350}, 10.8f, true},  {{660, 350}, 11.2f, false},  // 100 pixels away
      {{660, 350}, 12.2f, false},                              // a second later
      {{660, 350}, 12.2f, false},                              // in the same instant
      {{661, 350}, 12.9f, true},
  };
  for (const Tap& tap : taps) {
    EXPECT_EQ(CheckTouch::IsDoubleTap(tap.position, tap.time), tap.isDouble) << "at " << tap.time;
  }
}

}  // namespace
}  // namespace rb
