/*
 * Ties a track's data to the scene: loading builds the branch dictionary, the start wakes
 * followers and prepares paths, and a frame moves followers and then trains. The metro readouts
 * are copied after the trains have moved, so they belong to the same frame. The registered
 * operations act on the follower or train at the selected index, and paths found between branches
 * are kept for later calls.
 */
#include "world/track/curve_track.h"

#include "platform/scene/schema.h"
#include "world/track/track_geometry.h"

namespace rb {
namespace {

constexpr float kSpeedReadoutScale = 40;

}  // namespace

void CurveTrack::Describe(Schema<CurveTrack>& type) {
  type.Field("CurveTrackData", &CurveTrack::data)
      .Shown("metroPosTrack", &CurveTrack::metroPosTrack)
      .Shown("metroSpeedTrack", &CurveTrack::metroSpeedTrack)
      .Static("KeyboardInputValue", CurveTrackData::KeyboardInputValue)
      .Operation("SelectFollower", &CurveTrack::SelectFollower)
      .Operation("SetSpeed", &CurveTrack::SetSpeed)
      .Operation("SetProgress", &CurveTrack::SetProgress)
      .Operation("GoToNewBranch", &CurveTrack::GoToNewBranch);
}

void CurveTrack::OnLoaded() {
  data.parent = object();
  // Keys and Values are parallel lists; an entry without its partner is left out, and a repeated
  // key keeps its last branch.
  for (size_t i = 0; i < std::min(data.Keys.size(), data.Values.size()); ++i) {
    for (const Node& node : data.Values[i].Nodes) {
      if (node._Type == NodeType::Smooth && !(node.Point1 && node.Point2))
        Fail("the smooth node {} lacks a handle", node.Point->name());
    }
    data.DictBranches[data.Keys[i]] = data.Values[i];
  }
}

void CurveTrack::OnStart() {
  selected = 0;
  for (size_t i = 0; i < data.Followers.size(); ++i) {
    if (data.Followers[i].IsActive) Run(WakeFollower(i));
  }
  for (const PathFindingFollower& follower : data.PFFollowers) {
    follower.Goal.OnAwakeEvent.Fire();
    for (const Follower& agent : follower.Agents) agent.OnAwakeEvent.Fire();
  }
  SplineCreationClass::UpdateAllBranches(data);
  // Comes after the update of the branches, because the search reads their lengths and tangents.
  if (data.FollowerType == FollowerType::PathFinding) PFFindAllShortestPaths();
}

Sequence CurveTrack::WakeFollower(size_t index) {
  // Follow skips the follower while it waits.
  data.Followers[index].IsActive = false;
  co_await Seconds(data.Followers[index].OnAwakeDelayTime);
  // The list may have shrunk during the wait. For the same reason the follower is looked up by
  // index and not held by reference.
  if (index >= data.Followers.size()) co_return;
  data.Followers[index].IsActive = true;
  data.Followers[index].OnAwakeEvent.Fire();
}

void CurveTrack::OnFrame() {
  FollowerClass::Follow(data);
  trains.Follow(data);
  metroPosTrack = trains.metroPos;
  metroSpeedTrack = trains.metroSpeed * kSpeedReadoutScale;
}

std::span<Follower> CurveTrack::selectedWagons() {
  if (data.FollowerType == FollowerType::Train) return data.Trains.at(selected).Wagons;
  return {&data.Followers.at(selected), 1};
}

void CurveTrack::SetSpeed(float speed) {
  (data.FollowerType == FollowerType::Train ? data.Trains.at(selected).Speed : data.Followers.at(selected).Speed) =
      speed;
}

void CurveTrack::SetProgress(float progress) {
  const std::span<Follower> wagons = selectedWagons();
  // The last wagon is changed last, so the shift is the same for all: 10, 20 and 30 sent to 100
  // become 80, 90 and 100.
  for (Follower& wagon : wagons) wagon.Progress += progress - wagons.back().Progress;
}

void CurveTrack::GoToNewBranch(int branchKey) {
  // Called for its check alone: an unknown key fails here, before a wagon has been touched.
  data.branch(branchKey);
  const std::span<Follower> wagons = selectedWagons();
  // Copied because the loop changes the first wagon first. Wagons at 10, 20 and 30 land at 0, 10
  // and 20.
  const float start = wagons.empty() ? 0 : wagons.front().Progress;
  for (Follower& wagon : wagons) {
    wagon._BranchKey = branchKey;
    wagon.Progress -= start;
  }
}

const std::vector<int>& CurveTrack::PFFindPath(int fromKey, int toKey) {
  const auto [entry, isNew] = paths.try_emplace({fromKey, toKey});
  // An empty result is stored too, so a pair without a way is not searched again.
  if (isNew) entry->second = ShortestPath(data, fromKey, toKey);
  return entry->second;
}

void CurveTrack::PFFindAllShortestPaths() {
  // Drops paths found earlier, and with them the references that PFFindPath handed out.
  paths.clear();
  for (const auto& from : data.DictBranches) {
    for (const auto& to : data.DictBranches) PFFindPath(from.first, to.first);
  }
}

}  // namespace rb
