/*
 * Builds small tracks in code or JSON, puts trains or single followers on them and compares where
 * they end up with positions worked out by hand. Connect lays straight branches, whose keys count
 * up from 0 in the order they are laid, and AddTrain and AtACrossing add the movers. Progress is a
 * distance along a branch from its first node, so it says where something is only together with
 * the branch key and the direction in which the branch was laid. The last test edits a branch with
 * no mover on it.
 */
#include "world/track/curve_track.h"

#include "support/game_test.h"
#include "world/metro/subway_controller.h"
#include "world/track/track_editing.h"
#include "world/track/track_geometry.h"

namespace rb {
namespace {

class CurveTrackTest : public GameTest {
 protected:
  void SetUp() override {
    StartEmpty();
    track = CurveTrackAPI::CreateCurveTrack(Vec3(0));
  }

  CurveTrackData& data() { return track->data; }
  // Makes two new nodes each time, even where one already stands; branches meet because their ends
  // share a position. Returns the new branch's key.
  int Connect(Vec3 from, Vec3 to) {
    const Node first = CurveTrackAPI::CreateNode(data(), from);
    return CurveTrackAPI::ConnectTwoNodes(data(), first, CurveTrackAPI::CreateNode(data(), to));
  }
  Train& AddTrain(FollowerAnimation animation, std::initializer_list<float> progresses) {
    Train& train = data().Trains.emplace_back();
    train._FollowerAnimation = animation;
    train.Speed = 10;
    train.Acceleration = 2;
    train.BrakesForce = 4;
    // The progresses run from the rear of the train to its front, as the tests list them in rising
    // order.
    for (float progress : progresses) {
      train.Wagons.emplace_back().Progress = progress;
      train.Wagons.back().FollowerGO = CreateObject("Wagon");
    }
    return train;
  }
  // In from the south to a crossing at the origin; the western arm points towards it. Keys 0 south, 1 west, 2 north, 3
  // east.
  Follower& AtACrossing(FollowerAnimation animation) {
    data().NodeType = NodeType::Free;
    Connect({0, 0, -10}, Vec3(0));
    Connect({-10, 0, 0}, Vec3(0));
    Connect(Vec3(0), {0, 0, 10});
    Connect(Vec3(0), {10, 0, 0});
    Follower& follower = data().Followers.emplace_back();
    follower._FollowerAnimation = animation;
    follower.Speed = 10;
    follower.FollowerGO = CreateObject("Trolley");
    return follower;
  }

  Ref<CurveTrack> track;
};

TEST_F(CurveTrackTest, CurvesHaveTheirKnownLengthsAndALoopHasNoEnd) {
  // Handles of 0.5523 radii make a circle.
  track =
      Spawn(
          R"json({"components": {"CurveTrack": {"CurveTrackData": {"IsLooped": true, "Keys": [0], "Values": [{"Nodes": [
      {"repeat": 4, "Point": "N${i}", "Point1": "N${i}/In", "Point2": "N${i}/Out"}]}]}}},
    "children": [{"repeat": 4, "name": "N${i}", "position": ["=-10 * cos(90 * i)", 0, "=10 * sin(90 * i)"], "rotation": "=90 * i",
      "children": [{"name": "In", "position": [0, 0, -5.523]}, {"name": "Out", "position": [0, 0, 5.523]}]}]})json")
          ->Get<CurveTrack>();
  const Train& train = AddTrain(FollowerAnimation::AutoAnimated, {0});
  // At speed 10 this covers 25 pi on a circle 20 pi round, so 1.25 laps. From (-10, 0, 0), heading
  // along +z, the quarter lap left over ends at (0, 0, 10), heading right.
  Run(kPi * 2.5f);
  // The first segment has 20 points; the other three leave out the one they share with the segment
  // before, which makes 77.
  EXPECT_EQ(data().branch(0).Vertices.size(), 20u + 3 * 19);
  EXPECT_NEAR(data().branch(0).BranchDistance, 20 * kPi, 0.05f);
  EXPECT_LT(Distance(train.Wagons[0].FollowerGO->position(), {0, 0, 10}), 0.2f) << "a lap and a quarter";
  EXPECT_LT(Angle(train.Wagons[0].FollowerGO->forward(), kRight), 2);
}

TEST_F(CurveTrackTest, TheThrottleRisesCoastsAndBrakesBeforeItReverses) {
  // Starting at 100 on a branch of 500 keeps both ends out of reach, so only the throttle changes
  // the speed.
  Connect(Vec3(0), {0, 0, 500});
  const Train& train = AddTrain(FollowerAnimation::KeyboardInput, {100});
  subwayController::isTrainAccelerating = true;
  Run(2.1f);
  EXPECT_FLOAT_EQ(track->metroSpeedTrack, 8);
  subwayController::isTrainAccelerating = false;
  Run(1);
  EXPECT_NEAR(track->metroSpeedTrack, 4, 0.01f);
  subwayController::isTrainReversing = true;
  Run(0.2f);
  // Coasting has left a speed of 4, which must be braked away before the direction can change: the
  // train still counts as forward after 0.2 seconds and has reversed by 0.4.
  EXPECT_TRUE(train.IsForward);
  Run(0.2f);
  EXPECT_FALSE(train.IsForward);
  EXPECT_LT(Angle(train.Wagons[0].FollowerGO->forward(), kForward), 0.1f) << "it backs up without turning round";
}

TEST_F(CurveTrackTest, WagonsKeepTheirGapsAtBothEndsOfTheLine) {
  Connect(Vec3(0), {0, 0, 60});
  const Train& train = AddTrain(FollowerAnimation::KeyboardInput, {10, 22, 34});
  for (int trip = 0; trip < 6; ++trip) {
    subwayController::isTrainAccelerating = trip % 2 == 0;
    subwayController::isTrainReversing = trip % 2 == 1;
    Run(6);
    EXPECT_TRUE(train.IsEndRoad);
    EXPECT_EQ(track->metroSpeedTrack, 0);
    // The wagons stand 12 apart, so the train is 24 long. On even trips the front stops at 60,
    // with the wagons at 36, 48 and 60; on odd trips the rear stops at 0, with the others at 12
    // and 24.
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(train.Wagons[i].FollowerGO->position().z, (trip % 2 ? 0 : 36) + 12 * i, 0.01f);
  }
}

TEST_F(CurveTrackTest, ADefinedForkGoesStraightOnUnlessAKeyIsHeld) {
  Follower& follower = AtACrossing(FollowerAnimation::AutoAnimated);
  SharedNode& fork = data().SharedNodes.at(0);
  // Gives the branch key for each direction as seen from the southern road. Q is bound to none of
  // them, so that case takes the forward branch, 2.
  fork = {fork.Node,   fork.ConnectedBranches, SharedNodeType::Defined, /*left=*/1,
          /*right=*/3, /*forward=*/2,          /*backward=*/0};
  int leftTurns = 0;
  // Meant for the passage from branch 0 to branch 1, so of the three cases only the left turn
  // raises the count.
  follower.Events.emplace_back().Conditions = {"0;1"};
  follower.Events[0].MyEvents.Add(track, [&] { ++leftTurns; });

  const std::pair<const char*, Vec3> cases[] = {{"Q", {0, 0, 10}}, {"Left", {-10, 0, 0}}, {"Right", {10, 0, 0}}};
  for (const auto& [key, end] : cases) {
    // Back to the southern road for each case. The western arm is laid towards the crossing, so a
    // follower going out along it runs against its direction; Reverse is cleared so that nothing
    // carries over into the next case.
    track->GoToNewBranch(0);
    follower.Reverse = false;
    Do(fmt::format("key {} down", key));
    Run(3);
    Do(fmt::format("key {} up", key));
    EXPECT_LT(Distance(follower.FollowerGO->position(), end), 0.01f) << key;
  }
  EXPECT_EQ(leftTurns, 1);
}

TEST_F(CurveTrackTest, WagonsFollowTheLeadOverSmoothPointsAndNeverDoubleBack) {
  Connect({0, 0, -40}, Vec3(0));
  Connect(Vec3(0), {-20, 0, 40});
  Connect({20, 0, 40}, Vec3(0));
  CurveTrackAPI::SmoothAllSharedNodes(data(), 10);
  EXPECT_EQ(track->PFFindPath(1, 0), (std::vector{1, 0}));
  // Branches 1 and 2 both leave the origin northwards, about 53 degrees apart, so going from one
  // to the other would mean doubling back. The search refuses that even though they share a node.
  EXPECT_TRUE(track->PFFindPath(1, 2).empty());

  const Train& train = AddTrain(FollowerAnimation::AutoAnimated, {0, 5, 10, 15});
  Run(10);
  for (const Follower& wagon : train.Wagons) EXPECT_EQ(wagon._BranchKey, train.Wagons.back()._BranchKey);
  EXPECT_NE(train.Wagons[0]._BranchKey, 0);
  // Three gaps of 5 must survive the change of branch. The absolute value is needed because
  // progress can rise or fall in the direction of travel, depending on how the branch was laid.
  EXPECT_NEAR(std::abs(train.Wagons[3].Progress - train.Wagons[0].Progress), 15, 0.01f);
}

TEST_F(CurveTrackTest, AFollowerFindsItsWayToAPoint) {
  Follower& follower = AtACrossing(FollowerAnimation::SceneClick);
  follower._BranchKey = 3;
  follower.Progress = 5;
  // From (5, 0, 0) on the eastern arm to 4 along the western one, which begins at x = -10 and so
  // puts the goal at x = -6. That is 11 units, just over a second at speed 10.
  ASSERT_TRUE(FollowerClass::HeadFor(data(), follower, 1, 4));
  Run(3);
  EXPECT_LT(Distance(follower.FollowerGO->position(), {-6, 0, 0}), 0.01f);
}

TEST_F(CurveTrackTest, EditingKeepsTheShapeAndProjectionLaysItOnTheGround) {
  const int key = Connect({0, 5, 0}, {0, 5, 10});
  CurveTrackAPI::AddPathPointAtEndOfBranch(data(), key, {0, 5, 30});
  // Cuts at point 1, the one at z = 10: `key` keeps the first 10 units, `rest` gets the other 20,
  // and the cut becomes a shared node.
  const int rest = BranchesClass::BreakBranch(data(), key, 1);
  EXPECT_NEAR(data().branch(rest).BranchDistance, 20, 0.01f);
  EXPECT_EQ(data().SharedNodes.size(), 1u);
  // Now both branches begin at the cut, so the weld has to join them start to start and still give
  // 10 + 20 = 30, with the shared node gone.
  BranchesClass::ReverseBranch(data(), key);
  ASSERT_TRUE(BranchesClass::WeldBranches(data(), rest, key));
  // Gives the one branch left the key 0, which the checks below rely on.
  BranchesClass::RenumberBranches(data());
  EXPECT_NEAR(data().branch(0).BranchDistance, 30, 0.01f);
  EXPECT_TRUE(data().SharedNodes.empty());

  Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [100, 1, 100]}}})");
  data().SplineProjection = data().HandlesProjection = true;
  data().Offset = 1;
  SplineCreationClass::UpdateAllBranches(data());
  // The box is 1 thick and centred at -0.5, so its top is at 0. The track was drawn at height 5;
  // projected, it lies at the ground plus the Offset of 1.
  EXPECT_NEAR(DistanceDataClass::DataExtraction(data().branch(0), 12).Position.y, 1, 0.01f);
}

}  // namespace
}  // namespace rb
