/*
 * Builds a small navigation mesh from box colliders and lets agents walk on it. Each test places
 * agents, gives them destinations and runs frames, then checks where they are, how near they came
 * to each other or how often they moved. Path finding is tested on the mesh directly; crowds,
 * obstacles and the slower pace of updates far from the camera through the agents. Distances and
 * time limits follow from the layout in SetUp and the speeds given.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_builder.h"
#include "support/game_test.h"

namespace rb {
namespace {

// A yard 60 across, parted by a wall with a way round at +z, a big solid block, and a hidden room far off.
class NavigationTest : public GameTest {
 protected:
  // The mesh has to be in place before an agent is spawned. The wall spans z from -30 to 10, which
  // leaves the gap from 10 to 30. The room around x = 200 is inactive but still part of the mesh,
  // as an island of its own.
  void SetUp() override {
    StartEmpty();
    NavGeometry geometry;
    geometry.Collect(*Spawn(R"({"components": {"NavArea": {}}, "children": [
      {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}},
      {"position": [0, 2, -10], "components": {"BoxCollider": {"size": [1, 4, 40]}}},
      {"position": [-20, 4, 20], "components": {"BoxCollider": {"size": [12, 8, 12]}}},
      {"position": [200, -0.5, 0], "active": false, "components": {"BoxCollider": {"size": [10, 1, 10]}}}]})"));
    GetSystem<Navigation>().SetMesh(Walker::kPeople, BuildNavMesh(geometry, {}));
  }

  NavAgent& AgentAt(Vec3 at, float speed = 6) {
    return *Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"NavAgent": {{"speed": {}}}}}}})", at.x,
                              at.y, at.z, speed))
                ->Get<NavAgent>();
  }
};

TEST_F(NavigationTest, TheMeshLiesOnOpenGroundOnly) {
  const NavMesh& mesh = NavMesh::Of();
  EXPECT_NEAR(mesh.Sample({10, 0.5f, 10}, 1).value().y, 0, 0.02f);
  EXPECT_FALSE(mesh.Sample({-20, 0, 20}, 3)) << "inside the block";
  EXPECT_FALSE(mesh.Sample({-20, 8, 20}, 3)) << "on its roof";
  // The block reaches 6 from its centre, so a search of 3 finds nothing and one of 8 comes out on
  // the ground beside it.
  EXPECT_TRUE(mesh.Sample({-20, 0, 20}, 8));
  const NavEdge edge = mesh.ClosestEdge({3, 0, -10}).value();
  // The wall's face is at 0.5; the mesh stops short of it to leave room for a walker's body, and
  // the normal points away from the wall.
  EXPECT_NEAR(edge.position.x, 1.2f, 0.4f);
  EXPECT_GT(edge.normal.x, 0.9f);
  // The hidden room has mesh but no way to it, so the path leads only part of the way. At x = 100
  // there is no mesh at all, which makes the path invalid.
  EXPECT_EQ(mesh.FindPath({10, 0, 0}, {200, 0, 0}).status, PathStatus::kPartial);
  EXPECT_EQ(mesh.FindPath({10, 0, 0}, {100, 0, 0}).status, PathStatus::kInvalid);
}

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndCanBeHeldOnTheWay) {
  NavAgent& agent = AgentAt({-5, 1, -20});
  EXPECT_NEAR(agent.position().y, 0, 0.02f);
  agent.SetDestination({5, 0, -20});
  EXPECT_TRUE(agent.pathPending());
  driver().RunFrames(1);
  // Straight through the wall it would be 10. Round its end at z = 10 each leg is about 32, so 64
  // in all. The path is ready one frame after it was asked for.
  EXPECT_NEAR(agent.remainingDistance(), 64, 3);

  Run(2);
  agent.SetStopped(true);
  // A second to come to rest before the position is taken; from then on it must not change at all.
  Run(1);
  const Vec3 held = agent.position();
  const NavPath saved = agent.path();
  Run(1);
  EXPECT_EQ(agent.position(), held);
  agent.ResetPath();
  EXPECT_EQ(agent.pathStatus(), PathStatus::kComplete);
  EXPECT_EQ(agent.remainingDistance(), 0);

  agent.SetPath(saved);
  agent.SetStopped(false);
  // 64 units at 6 a second take under 11 seconds, part of them already walked, so 14 leave room
  // for starting and turning.
  ASSERT_TRUE(RunUntil([&] { return !agent.hasPath(); }, 14));
  EXPECT_LT(Distance(agent.position(), {5, 0, -20}), 0.1f);
}

TEST_F(NavigationTest, AMovedAgentChangesIslandAndADisabledOneIgnoresCalls) {
  NavAgent& agent = AgentAt({10, 0, 10});
  // Moving the object has to carry the agent over to the mesh of the far room. Were it still tied
  // to the yard, 203 could not be reached.
  agent.object().SetPosition({198, 0.4f, 0});
  agent.SetDestination({203, 0, 0});
  Run(3);
  EXPECT_LT(Distance(agent.position(), {203, 0, 0}), 0.1f);

  agent.SetEnabled(false);
  EXPECT_FALSE(agent.SetDestination({198, 0, 0}));
  agent.SetEnabled(true);
  Run(1);
  EXPECT_NEAR(agent.position().x, 203, 0.1f);
}

TEST_F(NavigationTest, TwoWhoMeetHeadOnPass) {
  NavAgent &west = AgentAt({5, 0, 0}), &east = AgentAt({25, 0, 0});
  west.SetDestination({25, 0, 0});
  east.SetDestination({5, 0, 0});
  // Each has 20 units to go, 3.3 seconds at full speed. Both are on the same line, so neither
  // arrives in time unless they give way.
  Run(6);
  EXPECT_NEAR(west.position().x, 25, 0.2f);
  EXPECT_NEAR(east.position().x, 5, 0.2f);
}

TEST_F(NavigationTest, ARunnerWorksItsWayPastAShamblingCrowd) {
  // A block of slow walkers, three abreast with a hand's breadth between, and a runner on their heels.
  std::vector<NavAgent*> crowd;
  // Integer division makes four rows 1.3 apart along x, and the remainder three files at z = 4,
  // 5.25 and 6.5. The runner starts right behind the middle file.
  for (int i = 0; i < 12; ++i) crowd.push_back(&AgentAt({8 + i / 3 * 1.3f, 0, 4 + i % 3 * 1.25f}, 1.4f));
  NavAgent& runner = AgentAt({5, 0, 5.25f}, 5);
  const Vec3 goal(28, 0, 5.25f);
  for (NavAgent* agent : crowd) agent->SetDestination(goal);
  runner.SetDestination(goal);
  float nearestPair = kInfinity;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    driver().RunFrames(1);
    for (NavAgent* walker : crowd) nearestPair = std::min(nearestPair, Distance(walker->position(), runner.position()));
  }
  float leader = 0;
  for (NavAgent* walker : crowd) leader = std::max(leader, walker->position().x);
  // In four seconds the walkers cover at most 5.6, which takes the front row from 11.9 to about
  // 17.5. A runner stuck at their pace would be near 10.6.
  EXPECT_GT(runner.position().x, leader + 1) << "at the walkers' pace it would still be behind them";
  EXPECT_GT(nearestPair, 0.9f) << "through them";
}

TEST_F(NavigationTest, APackSettlesRoundItsPreyWithoutOverlapOrJitter) {
  const Vec3 prey(15, 0, 10);
  Spawn(R"({"position": [15, 0, 10], "components": {"NavObstacle": {}}})");
  std::vector<NavAgent*> pack;
  for (int i = 0; i < 40; ++i) pack.push_back(&AgentAt({5 + i % 10 * 2, 0, -20 + i / 10 * 2}));
  // The destination is given anew every half second for 12 seconds, as in a chase, so repeated
  // orders must not keep the pack from settling.
  for (int round = 0; round < 24; ++round) {
    for (NavAgent* agent : pack) agent->SetDestination(prey);
    Run(0.5f);
  }
  float travelled = 0, nearestPair = kInfinity, nearestToPrey = kInfinity;
  for (int frame = 0; frame < 60; ++frame) {
    std::vector<Vec3> before;
    for (NavAgent* agent : pack) before.push_back(agent->position());
    driver().RunFrames(1);
    // Sums the movement of all 40 over 60 frames, one second, so agents that keep jostling in
    // place are caught even if they end where they began.
    for (size_t i = 0; i < pack.size(); ++i) travelled += Distance(before[i], pack[i]->position());
  }
  for (NavAgent* a : pack) {
    EXPECT_LT(Distance(a->position(), prey), 7);
    nearestToPrey = std::min(nearestToPrey, Distance(a->position(), prey));
    for (NavAgent* b : pack)
      nearestPair = std::min(nearestPair, a == b ? kInfinity : Distance(a->position(), b->position()));
  }
  EXPECT_GT(nearestPair, 0.8f);
  EXPECT_NEAR(nearestToPrey, 1.1f, 0.25f);
  EXPECT_LT(travelled / 40, 0.5f) << "units a second, for each";
}

TEST_F(NavigationTest, FarFromTheCameraAnAgentMovesInTurnsWhileItsStepsAreTooSmallToSee) {
  // Walks one agent and returns how many of 12 frames moved it and how long it took to arrive. The
  // target is 3.5 seconds away at any speed, so the walk outlasts the counting. Without a camera
  // it must move in each frame.
  const auto walk = [&](bool watchedFromAfar, float speed) {
    NavAgent& agent = AgentAt({5, 0, 0}, speed);
    Object* eye = watchedFromAfar ? Spawn(R"({"position": [0, 10, -105], "components": {"Camera": {}}})") : nullptr;
    const Vec3 end(5 + 3.5f * speed, 0, 0);
    agent.SetDestination(end);
    driver().RunFrames(30);  // up to speed
    int moves = 0;
    for (int frame = 0; frame < 12; ++frame) {
      const Vec3 before = agent.position();
      driver().RunFrames(1);
      moves += agent.position() != before;
    }
    const float start = Time::now();
    EXPECT_TRUE(RunUntil([&] { return !agent.hasPath(); }, 10));
    const float took = Time::now() - start;
    EXPECT_LT(Distance(agent.position(), end), 0.1f);
    if (eye) eye->SetPosition({20, 10, 0});
    agent.SetDestination({5, 0, 0});
    driver().RunFrames(2);
    const Vec3 before = agent.position();
    driver().RunFrames(1);
    EXPECT_NE(agent.position(), before) << "every frame once the camera is near";
    // Clears the agent and the camera and runs a frame, so the next walk does not meet them.
    Destroy(agent.object());
    if (eye) Destroy(*eye);
    driver().RunFrames(1);
    return std::pair(moves, took);
  };
  const auto [everyFrame, inTime] = walk(false, 1);
  const auto [inTurns, inTurnsTime] = walk(true, 1);
  EXPECT_EQ(everyFrame, 12);
  // Every fourth frame, yet arrival takes as long as before, so each turn has to make up for the
  // frames left out. At speed 6 such a step would be 0.4 units instead of 0.07, too large to go
  // unseen.
  EXPECT_EQ(inTurns, 3);
  EXPECT_NEAR(inTurnsTime, inTime, 0.1f);
  EXPECT_EQ(walk(true, 6).first, 12) << "a runner is seen to jump";
}

}  // namespace
}  // namespace rb
