/*
 * Checks when tutorial hints appear and when they stay away, by looking at whether their UI
 * objects are active.
 */
#include "platform/storage/prefs.h"
#include "support/on_foot_test.h"

namespace rb {
namespace {

using HintsTest = OnFootTest;

TEST_F(HintsTest, FirstCarThroughTheGateGetsTheHintOnce) {
  StartOnFoot();
  Object& car = Named("DUNE_BUGGY");
  const Vec3 parked = car.position(), gate = Named("Journey_1").position();
  // Moving the car back to its parking place makes the second pass a fresh entry, so only the
  // memory of the first can hold the hint back.
  for (const bool shown : {true, false}) {
    car.SetPosition(gate);
    Run(0.2f);
    EXPECT_EQ(Named("harvest_tut_UI").activeSelf(), shown);
    car.SetPosition(parked);
    Run(5);
    EXPECT_FALSE(Named("harvest_tut_UI").activeSelf());
  }
}

TEST_F(HintsTest, RequestDuringAnotherOfItsGroupIsLostAndDoesNotCount) {
  StartOnFoot();
  Do("call TimedHints.OnRice");
  Do("call TimedHints.WaterField");
  Do("call TimedHints.Sell_Hay");
  EXPECT_FALSE(Named("waterField_UI").activeSelf());
  EXPECT_TRUE(Named("sellHay_UI").activeSelf());
  // Each wait outlasts the hint before it. Two showings are allowed; had the lost request counted,
  // the second pass would already find the hint used up.
  for (const bool shown : {true, true, false}) {
    Run(5.1f);
    Do("call TimedHints.WaterField");
    EXPECT_EQ(Named("waterField_UI").activeSelf(), shown);
  }
  EXPECT_EQ(Prefs::GetInt("count_waterfield"), 2);
}

}  // namespace
}  // namespace rb
