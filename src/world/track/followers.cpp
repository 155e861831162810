/*
 * Runs trains and single followers for a frame. For an active one the chosen animation moves it
 * through a Consist, then DataExtraction turns its progress into a place and TransformFollower
 * poses its object; that order keeps the pose up to date. Clicked followers are given a path by
 * HeadFor, which WalkPath and the forks then use up. ShortestPath finds these paths by length,
 * under the same rules for crossing a fork as the movement itself.
 */
#include "world/track/followers.h"

#include <set>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "world/metro/subway_controller.h"
#include "world/track/consist.h"
#include "world/track/track_geometry.h"

namespace rb {
namespace {

using Input = Consist::Input;

Input InputOf(bool forward, bool backward) {
  // Forward wins when both are held.
  return forward ? Input::kForward : backward ? Input::kBackward : Input::kNeutral;
}

void DriveByKeys(Consist consist, const Follower& follower) {
  if (input::KeyPressed("Up") || input::KeyPressed("Down")) follower.OnMoveEvent.Fire();
  if (input::KeyReleased("Up") || input::KeyReleased("Down")) follower.IDLEEvent.Fire();
  if (input::KeyPressed("Space")) follower.SpaceEvent.Fire();
  // Has to come before topSpeed and Advance, since it may turn the consist round and so change
  // which wagon leads.
  const float throttle = consist.InputGravity(InputOf(input::KeyHeld("Up"), input::KeyHeld("Down")));
  consist.Advance(throttle * consist.topSpeed() * Time::delta());
}

// To the sample that lies nearest to the line of sight through the pointer.
void HeadForPointer(const CurveTrackData& data, Follower& follower) {
  const Ray sight = Camera::Main()->ScreenRay(input::PointerPosition());
  // Tuples compare in order: the miss first, then on a tie the lower key, then the smaller
  // progress. Without a single sample the key stays kNoBranch and the follower keeps its course.
  std::tuple<float, int, float> nearest{kInfinity, kNoBranch, 0};
  for (const auto& [key, branch] : data.DictBranches) {
    for (size_t i = 0; i < branch.Vertices.size(); ++i) {
      nearest = std::min(nearest, {Length(glm::cross(branch.Vertices[i] - sight.origin, sight.direction)), key,
                                   branch.VertexDistance[i]});
    }
  }
  if (const auto [miss, key, progress] = nearest; key != kNoBranch)
    FollowerClass::HeadFor(data, follower, key, progress);
}

void WalkPath(Consist consist, Follower& follower) {
  if (follower.PathFindingPath.empty()) return;
  float step = consist.topSpeed() * Time::delta();
  // The last branch is the one with the goal. Before it the follower takes full steps, and the
  // forks shorten the path as it passes them.
  if (follower.PathFindingPath.size() == 1) {
    const float toGo = follower.goalProgress - follower.Progress;
    // A goal at 20 seen from 35 gives -15, so the follower must run in reverse. With a step of 2
    // it reaches 21, where the path is cleared and the step cut to 1, to land on 20.
    if (follower.Reverse != (toGo < 0)) consist.TurnRound();
    if (std::abs(toGo) <= step) follower.PathFindingPath.clear();
    step = std::min(step, std::abs(toGo));
  }
  consist.Advance(step);
}

void AutoAnimated(Consist consist) { consist.Advance(consist.topSpeed() * Time::delta()); }

}  // namespace

void TrainClass::Follow(CurveTrackData& data) {
  for (Train& train : data.Trains) {
    // A Consist takes its lead from the wagons, so it must not be made without one.
    if (!train.IsActive || train.Wagons.empty()) continue;
    AnimationType(data, train);
    for (Follower& wagon : train.Wagons) {
      DistanceDataClass::DataExtraction(data, train, wagon);
      Consist::TransformFollower(wagon);
    }
  }
}

void TrainClass::AnimationType(const CurveTrackData& data, Train& train) {
  if (train._FollowerAnimation == FollowerAnimation::AutoAnimated) AutoAnimated({data, train, train.Wagons});
  if (train._FollowerAnimation == FollowerAnimation::KeyboardInput) KeyboardAnimationType(data, train);
}

void TrainClass::KeyboardAnimationType(const CurveTrackData& data, Train& train) {
  const Input input = InputOf(subwayController::isTrainAccelerating, subwayController::isTrainReversing);
  if (input != Input::kNeutral) {
    for (const Follower& wagon : train.Wagons) wagon.OnMoveEvent.Fire();
  }
  Consist consist(data, train, train.Wagons);
  // A reference to a static, so the value set here is shared by all tracks and can be read without
  // one.
  float& throttle = CurveTrackData::KeyboardInputValue;
  throttle = consist.InputGravity(input);
  consist.Advance(throttle * consist.topSpeed() * Time::delta());
  // Advance may just have met the end of the line; the speed below then reads 0 in the same frame.
  if (train.IsEndRoad) throttle = 0;
  metroPos = train.Wagons.back().Progress;
  metroSpeed = Time::kStep * throttle * consist.topSpeed();
}

void FollowerClass::Follow(CurveTrackData& data) {
  for (Follower& follower : data.Followers) {
    if (!follower.IsActive || !follower.FollowerGO) continue;
    // It holds references and a span, so the copies passed on below still move this follower.
    const Consist consist(data, follower, {&follower, 1});
    switch (follower._FollowerAnimation) {
      case FollowerAnimation::AutoAnimated:
        AutoAnimated(consist);
        break;
      case FollowerAnimation::KeyboardInput:
        DriveByKeys(consist, follower);
        break;
      case FollowerAnimation::SceneClick:
        // Done before WalkPath, so that a click takes effect in the same frame.
        if (input::PointerPressed() && Camera::Main()) HeadForPointer(data, follower);
        WalkPath(consist, follower);
        break;
    }
    DistanceDataClass::DataExtraction(data, follower);
    Consist::TransformFollower(follower);
  }
}

bool FollowerClass::HeadFor(const CurveTrackData& data, Follower& follower, int branchKey, float progress) {
  // Replaces any earlier path, even with an empty one, which makes WalkPath stand still.
  const std::vector<int>& path = follower.PathFindingPath = ShortestPath(data, follower._BranchKey, branchKey);
  follower.goalProgress = progress;
  // On a path of one branch WalkPath itself turns the follower towards the goal.
  if (path.size() > 1) {
    const bool leavesByEnd = data.branch(path[0]).Nodes.back().LocalIndex(data, path[1]) >= 0;
    // Leaving by the last node needs Reverse to be false, and by the first node true; equal values
    // mean it faces the wrong way.
    if (follower.Reverse == leavesByEnd) Consist(data, follower, {&follower, 1}).TurnRound();
  }
  return !path.empty();
}

std::vector<int> ShortestPath(const CurveTrackData& data, int fromKey, int toKey) {
  // A way is its length, its branches, and whether it leaves the last of them by that one's end.
  std::set<std::tuple<float, std::vector<int>, bool>> open{{0, {fromKey}, false}, {0, {fromKey}, true}};
  // A branch is settled once for each end, because the two ends lead to different forks.
  std::set<std::pair<int, bool>> settled;
  while (!open.empty()) {
    // The set is ordered by length, so the first way taken out that ends at toKey is the shortest.
    // If 4 is reached through 2 for 40 in all or through 3 for 30, the result is 1, 3, 4.
    const auto [length, path, byEnd] = open.extract(open.begin()).value();
    if (path.back() == toKey) return path;
    const std::vector<Node>& nodes = data.branch(path.back()).Nodes;
    if (nodes.empty() || !settled.emplace(path.back(), byEnd).second) continue;
    const SharedNode* fork = data.FindShared(byEnd ? nodes.back() : nodes.front());
    for (int key : fork ? OnwardBranches(data, *fork, path.back()) : std::vector<int>()) {
      std::vector<int> longer = path;
      longer.push_back(key);
      // The length of the first branch is not counted, as it is common to all ways. A branch
      // entered by its first node is left by its last.
      open.emplace(length + data.branch(key).BranchDistance, std::move(longer),
                   data.branch(key).Nodes.front() == fork->Node);
    }
  }
  return {};
}

}  // namespace rb
