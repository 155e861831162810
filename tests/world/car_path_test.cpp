/*
 * Lays straight paths of nodes along +z and follows the car's z through time to check speeds,
 * stops, pauses and loops. Lay builds the nodes and the follower, and the tests then change single
 * nodes through node() before time runs. The follower writes to the nodes' Speed while it brakes
 * and pulls away, so the tests read its speed plan from there. Two tests call the static helpers
 * directly and need no path.
 */
#include "world/rides/car_path.h"

#include "core/hub/map_manager.h"
#include "support/game_test.h"

namespace rb {
namespace {

class CarPathTest : public GameTest {
 protected:
  void SetUp() override { StartEmpty(); }

  // A path along +z through nodes at these distances from the start, with these speeds; the follower stands on the
  // first.
  Ref<CarPath> Lay(std::initializer_list<std::pair<float, float>> nodes, bool repeat = false) {
    const Ref<Object> car = CreateObject("Car");
    // Nodes are added to the shared `path`, so a second Lay in one test must clear it first or the
    // new follower gets the old nodes as well.
    for (const auto& [at, speed] : nodes) {
      const Ref<Object> node = CreateObject("Node");
      node->SetPosition({0, 0, at});
      node->Add<NodeScript>()->Speed = speed;
      path.push_back(node);
    }
    return car->Add<CarPath>([&](CarPath& follower) {
      follower.Nodes = path;
      follower.Repeat = repeat;
    });
  }
  NodeScript& node(size_t index) { return *path[index]->Get<NodeScript>(); }
  float z(const CarPath& follower) const { return follower.object().position().z; }

  std::vector<Ref<Object>> path;
};

TEST_F(CarPathTest, TheAverageNodeSpeedPicksTheTurnRateAndReach) {
  // What the caller passes in, 50 and 0.25, comes back unchanged for averages of 12 and 15.
  // Elsewhere a step replaces both, and a step begins at its own bound: 49 still gives 100 and
  // 0.95, while 50 already gives 120 and 1.35.
  const std::pair<float, float> kept{50, 0.25f};
  const std::vector<std::pair<float, std::pair<float, float>>> cases{
      {5, {30, 0.35f}},   {12, kept},          {15, kept},          {20, {100, 0.95f}}, {49, {100, 0.95f}},
      {50, {120, 1.35f}}, {150, {150, 1.55f}}, {250, {250, 2.75f}}, {300, {350, 2.5f}}};
  for (const auto& [speed, expected] : cases) EXPECT_EQ(CarPath::TurnAndReach(speed, 50, 0.25f), expected) << speed;
}

TEST_F(CarPathTest, ACurveNodeAddsItsTurnPointsFromStartToEnd) {
  const std::vector<Vec3> curve = CarPath::TurnPoints({-10, 0, 0}, Vec3(0), {0, 0, 10}, 100);
  ASSERT_EQ(curve.size(), 100u);
  EXPECT_EQ(curve.front(), Vec3(-10, 0, 0));
  EXPECT_EQ(curve.back(), Vec3(0, 0, 10));
  // Halfway along a quadratic curve the ends weigh a quarter each and the corner a half: a quarter
  // of (-10, 0, 0) plus a quarter of (0, 0, 10) is (-2.5, 0, 2.5). Index 50 of 0 to 99 lies just
  // past the middle, hence the tolerance.
  EXPECT_NEAR(Distance(curve[50], {-2.5f, 0, 2.5f}), 0, 0.15f) << "the curve bends inside the corner";
  // With a single point there is no curve to spread, and the node's own position is used.
  const std::vector<Vec3> single = CarPath::TurnPoints({-10, 0, 0}, {1, 2, 3}, {0, 0, 10}, 1);
  EXPECT_EQ(single, std::vector<Vec3>{Vec3(1, 2, 3)});
}

TEST_F(CarPathTest, ItBrakesIntoASmoothStopWaitsAndPicksUpAgain) {
  const Ref<CarPath> follower = Lay({{0, 10}, {40, 10}, {80, 10}});
  node(1).StopPoint = node(1).SmoothStopping = true;
  node(1).StopTime = 3;
  ASSERT_TRUE(RunUntil([&] { return z(*follower) >= 20; }, 10));
  EXPECT_NEAR(node(1).Speed, 5, 0.3f) << "half way there, half the speed";
  // It comes to rest just short of the node, once within reach of it.
  ASSERT_TRUE(RunUntil([&] { return z(*follower) >= 39.6f && node(1).Speed == 10; }, 30))
      << "the stop gives the node its speed back";
  const float stoppedAt = z(*follower);
  // 2.8 seconds lie within the StopTime of 3, and the 0.3 after them go past it.
  Run(2.8f);
  EXPECT_EQ(z(*follower), stoppedAt);
  Run(0.3f);
  EXPECT_NEAR(node(2).Speed, 2, 0.2f) << "out of the stop slowly";
  ASSERT_TRUE(RunUntil([&] { return z(*follower) >= 60; }, 30));
  // The speed climbs evenly from 2 to 10 between the nodes at 40 and 80, so halfway, at 60, it is
  // 2 + 8 / 2 = 6.
  EXPECT_NEAR(node(2).Speed, 6, 0.3f);
  ASSERT_TRUE(RunUntil([&] { return z(*follower) >= 79.75f; }, 30));
  Run(1);
  EXPECT_NEAR(z(*follower), 80, 0.25f) << "without a repeat it stays at the end";
}

TEST_F(CarPathTest, TheTrainHooksSlowItToACrawlAndBringItBack) {
  // The nodes' own speeds are 0, so any movement comes from the single speed that the train hooks
  // set.
  const Ref<CarPath> follower = Lay({{0, 0}, {100, 0}, {200, 0}});
  follower->SingleSpeedForAllNodes = true;
  follower->NodesProperties = {{path[0], 0}, {path[1], 0}, {path[2], 0}};
  follower->TrainStart_CarPath();
  Run(1);
  EXPECT_NEAR(z(*follower), 8, 0.2f);
  follower->TrainStop_CarPath();
  const float stoppedAt = z(*follower);
  Run(10);
  EXPECT_NEAR(z(*follower) - stoppedAt, 0.1f, 0.01f) << "it crawls at 0.01 a second";
  follower->TrainStart_CarPath();
  Run(1);
  // The 0.1 crawled during the ten seconds, plus one second at 8.
  EXPECT_NEAR(z(*follower) - stoppedAt, 8.1f, 0.2f);
}

TEST_F(CarPathTest, ThePauseHoldsItAndTheTimeOfItsStop) {
  const Ref<CarPath> follower = Lay({{0, 10}, {20, 10}, {40, 10}});
  node(1).StopPoint = true;
  node(1).StopTime = 2;
  Run(1);
  const float held = z(*follower);
  mapManager::OnPause.Fire();
  Run(3);
  EXPECT_EQ(z(*follower), held);
  mapManager::OnResume.Fire();
  ASSERT_TRUE(RunUntil([&] { return z(*follower) >= 19.6f; }, 2));
  const float stopped = z(*follower);
  Run(1);
  mapManager::OnPause.Fire();
  Run(5);
  mapManager::OnResume.Fire();
  // Unpaused, the stop has now lasted 1 + 0.8 = 1.8 of its 2 seconds; the 0.4 below takes it to
  // 2.2. Had the five paused seconds counted, the car would have left already.
  Run(0.8f);
  EXPECT_EQ(z(*follower), stopped) << "the pause took none of the stop";
  Run(0.4f);
  EXPECT_GT(z(*follower), stopped);
}

TEST_F(CarPathTest, ALoopStartsOverAndAPathOfOneNodeStaysPut) {
  const Ref<CarPath> loop = Lay({{0, 10}, {10, 10}}, true);
  // Out to the far node and back to the first, again and again.
  ASSERT_TRUE(RunUntil([&] { return z(*loop) > 9.5f; }, 3));
  ASSERT_TRUE(RunUntil([&] { return z(*loop) < 0.5f; }, 3));
  ASSERT_TRUE(RunUntil([&] { return z(*loop) > 9.5f; }, 3));

  path.clear();
  const Ref<CarPath> lonely = Lay({{30, 10}});
  Run(1);
  // The car is made at the origin and its one node lies at 30, so staying at 0 shows that it does
  // not even move to that node.
  EXPECT_EQ(z(*lonely), 0);
}

}  // namespace
}  // namespace rb
