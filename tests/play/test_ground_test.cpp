/*
 * Plays the TestGround scene through simulated keys, first checking that its pieces react to the
 * walker and the cart, then that a run depends on its seed and not on whether frames are drawn.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"

namespace rb {
namespace {

using TestGround = GameTest;

TEST_F(TestGround, TheLayerWorksTogether) {
  Start("TestGround");
  Do("key W down");
  ASSERT_TRUE(RunUntil([] { return Named("Bonfire").active(); }, 3)) << "up the kerb and onto the plate";
  EXPECT_THAT(Events("sounds"), testing::Contains("ambience/fire"));
  // W is still held, so he walks on over the plate and the bonfire has to go out again.
  ASSERT_TRUE(RunUntil([] { return !Named("Bonfire").active(); }, 3));
  Do("key W up");

  Do("key Up down");
  EXPECT_TRUE(RunUntil([] { return Named("Cart").position().y > 1.8f; }, 5)) << "up the ramp";
  Do("key Up up");
  EXPECT_TRUE(RunUntil([] { return Distance(Named("Chaser1").position(), Named("Walker").position()) < 4; }, 15))
      << "round the wall";
}

TEST_F(TestGround, TheSameSeedGivesTheSameRunWithOrWithoutDrawing) {
  SKIP_UNLESS_DRAWING();
  options.run.screenSize = {320, 180};
  const auto play = [&](uint64_t seed, bool draw) {
    options.run.seed = seed;
    Start("TestGround");
    driver().SetDrawing(draw);
    Do("key W down");
    Do("key Up down");
    Run(3);
    std::vector<float> places;
    // Height is left out: only x and z of each object are compared, in the order AllObjects()
    // gives them.
    for (const Object* object : AllObjects()) places.insert(places.end(), {object->position().x, object->position().z});
    return places;
  };
  const std::vector<float> first = play(7, false);
  EXPECT_EQ(play(7, true), first);
  // Without a differing seed 8, the exact float match above would also pass if the seed had no
  // effect at all.
  EXPECT_NE(play(8, false), first);
}

}  // namespace
}  // namespace rb
