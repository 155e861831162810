/*
 * Moves a row of wagons along branches that meet at forks. For a driven consist InputGravity works
 * the throttle and may turn the row round; Advance then shifts all wagons alike and settles them
 * one by one from the lead back. A wagon past the end of its branch is carried over a fork by
 * AtBranchFork and BranchPicking, or else the row is pulled back and IsEndRoad is set.
 * TransformFollower comes last and poses an object from its DistanceData.
 */
#include "world/track/consist.h"

#include <fmt/format.h>

#include "platform/input/input.h"
#include "platform/math/random.h"

namespace rb {
namespace {

// The way in which a branch leaves one of its ends; zero when the node is neither.
Vec3 Leaving(const Branch& branch, const Node& node) {
  // Tangents point from the first node towards the last, hence the minus sign at the far end.
  if (branch.Tangents.empty()) return Vec3(0);
  return branch.Nodes.front() == node  ? branch.Tangents.front()
         : branch.Nodes.back() == node ? -branch.Tangents.back()
                                       : Vec3(0);
}

}  // namespace

std::vector<int> OnwardBranches(const CurveTrackData& data, const SharedNode& fork, int fromKey) {
  std::vector<int> keys;
  // This points from the fork back along the branch of arrival. A way on must point against it:
  // with back (0,0,-1), a branch leaving along (0,0,1) gives -1 and passes. A branch without
  // tangents gives 0 and fails, so smooth forks need their tangents first.
  const Vec3 back = Leaving(data.branch(fromKey), fork.Node);
  for (int key : fork.ConnectedBranches) {
    // Over smooth points there is no doubling back.
    const bool valid = fork.Node._Type == NodeType::Free || glm::dot(Leaving(data.branch(key), fork.Node), back) < 0;
    if (key != fromKey && valid) keys.push_back(key);
  }
  return keys;
}

void EventClass::EventsTriggering(const TrackDrive& drive, int previousKey, int currentKey) {
  // Conditions are matched as text and have a direction: going from 3 to 5 gives "3;5", which a
  // condition "5;3" does not match.
  const std::string change = fmt::format("{};{}", previousKey, currentKey);
  for (const CurveTrackEvent& event : drive.Events) {
    if (std::ranges::count(event.Conditions, change) > 0) event.MyEvents.Fire();
  }
}

float Consist::topSpeed() const {
  const std::vector<float>& percents = data.branch(lead()._BranchKey).SpeedFactor;
  const auto index = static_cast<size_t>(lead().DistanceData.Index);
  // The factors are percentages by sample: a Speed of 10 at a factor of 50 gives 5. An index past
  // the list falls back to the full Speed.
  return data.ConstantSpeed || index >= percents.size() ? drive.Speed : drive.Speed * percents[index] / 100;
}

void Consist::TurnRound() {
  drive.IsForward = !drive.IsForward;
  // The end that stopped the wagons now lies behind them.
  drive.IsEndRoad = false;
  for (Follower& wagon : wagons) wagon.Reverse = !wagon.Reverse;
}

float Consist::InputGravity(Input input) {
  float& throttle = drive.KeyGravity;
  const float wanted = input == Input::kForward ? 1 : input == Input::kBackward ? -1 : 0;
  // Opposite signs mean the input works against the motion. The throttle then only falls to 0, and
  // a later frame takes the other branch and turns round.
  if (throttle * wanted < 0) {
    throttle = MoveTowards(throttle, 0, drive.BrakesForce * Time::delta());
  } else {
    if (wanted != 0 && drive.IsForward != (wanted > 0)) TurnRound();
    // The throttle gains 1 a second, so Acceleration is the number of seconds to full speed. With
    // 4, one second gives a throttle of 1 and a result of 0.25.
    throttle = MoveTowards(throttle, wanted * drive.Acceleration, Time::delta());
  }
  if (drive.IsEndRoad) throttle = 0;
  return InverseLerp(0, drive.IsForward ? drive.Acceleration : -drive.Acceleration, throttle);
}

bool Consist::ProgressCheck(const Follower& wagon) const { return Overshoot(wagon) > 0; }

float Consist::Overshoot(const Follower& wagon) const {
  // Positive once the wagon is past the end it travels towards. On a branch of 50, progress 52
  // going forward and -2 in reverse both give 2.
  return wagon.Reverse ? -wagon.Progress : wagon.Progress - data.branch(wagon._BranchKey).BranchDistance;
}

void Consist::Advance(float distance) {
  if (Overshoot(lead()) < 0) drive.IsEndRoad = false;
  if (drive.IsEndRoad) return;
  const auto move = [&](float step) {
    for (Follower& wagon : wagons) wagon.Progress += wagon.Reverse ? -step : step;
  };
  move(distance);

  const Follower* ahead = nullptr;
  for (size_t i = 0; i < wagons.size(); ++i) {
    // The lead goes first, so that those behind it can copy the branch it has taken.
    Follower& wagon = wagons[drive.IsForward ? wagons.size() - 1 - i : i];
    if (ProgressCheck(wagon) && !AtBranchFork(wagon, ahead)) {
      drive.IsEndRoad = true;
      drive.KeyGravity = 0;
      // The whole row goes back by the same amount, which keeps the gaps.
      move(-Overshoot(wagon));
      // Set exactly, because a rounding error short of the end would make the next Advance clear
      // IsEndRoad.
      wagon.Progress = wagon.Reverse ? 0 : data.branch(wagon._BranchKey).BranchDistance;
    }
    ahead = &wagon;
  }
}

bool Consist::AtBranchFork(Follower& wagon, const Follower* ahead) {
  const Branch& branch = data.branch(wagon._BranchKey);
  if (data.IsLooped) {
    // A looped track wraps on the same branch: at length 50, 52 becomes 2, and -2 in reverse
    // becomes 48.
    wagon.Progress += wagon.Reverse ? branch.BranchDistance : -branch.BranchDistance;
    return true;
  }
  const SharedNode* fork =
      branch.Nodes.empty() ? nullptr : data.FindShared(wagon.Reverse ? branch.Nodes.front() : branch.Nodes.back());
  if (!fork || OnwardBranches(data, *fork, wagon._BranchKey).empty()) return false;
  BranchPicking(wagon, ahead, *fork);
  return true;
}

void Consist::BranchPicking(Follower& wagon, const Follower* ahead, const SharedNode& fork) {
  // Must be measured before _BranchKey changes, since it depends on the old branch's length.
  const float overshoot = Overshoot(wagon);
  const int previous = wagon._BranchKey;
  const std::vector<int> candidates = OnwardBranches(data, fork, previous);
  // Copying the wagon ahead keeps a random or steered choice from splitting the train.
  const bool follows = ahead && std::ranges::count(candidates, ahead->_BranchKey) > 0;
  wagon._BranchKey = follows ? ahead->_BranchKey : Branch_Picking_SharedNode(wagon, fork, candidates);

  const Branch& onward = data.branch(wagon._BranchKey);
  // A branch entered by its last node is run backwards. With a length of 30 and an overshoot of 2,
  // progress becomes 28, or 2 when entered by the first node.
  wagon.Reverse = onward.Nodes.front() != fork.Node;
  wagon.Progress = wagon.Reverse ? onward.BranchDistance - overshoot : overshoot;
  if (!ahead) EventClass::EventsTriggering(drive, previous, wagon._BranchKey);
}

int Consist::Branch_Picking_SharedNode(Follower& wagon, const SharedNode& fork,
                                       const std::vector<int>& candidates) const {
  const auto valid = [&](int key) { return std::ranges::count(candidates, key) > 0; };
  // The path begins with the branch being left, so the next one is at 1; dropping the first keeps
  // it that way.
  if (std::vector<int>& path = wagon.PathFindingPath; path.size() > 1 && valid(path[1])) {
    path.erase(path.begin());
    return path.front();
  }
  // Clockwise: from any of them the next is to the left, and the one after that is straight on.
  const std::array ways{fork._Backward, fork._Left, fork._Forward, fork._Right};
  const size_t from = std::ranges::find(ways, wagon._BranchKey) - ways.begin();
  if (fork._Type == SharedNodeType::Random || from == ways.size()) return Random().Pick(candidates);

  // Coming from _Backward, at 0, no key gives 2, _Forward; Left gives 1, _Left; Right gives 3,
  // _Right. The remainder wraps the count for the other ways.
  const int choice = ways[(from + (input::KeyHeld("Left") ? 1 : input::KeyHeld("Right") ? 3 : 2)) % ways.size()];
  if (choice != kNoBranch) {
    for (int key : {choice, fork._Left, fork._Right, fork._Backward, fork._Forward}) {
      if (valid(key)) return key;
    }
  }
  return Random().Pick(candidates);
}

void Consist::TransformFollower(const Follower& follower) {
  if (!follower.FollowerGO) return;
  const DistanceData& place = follower.DistanceData;
  const Quat heading = !follower.Rot       ? Euler(follower.Rotation)
                       : follower.LookAtGO ? LookRotation(follower.LookAtGO->position() - place.Position)
                                           : place.Rotation;
  follower.FollowerGO->SetPose(place.Position, heading);
}

}  // namespace rb
