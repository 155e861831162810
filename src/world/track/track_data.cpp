/*
 * Lists the track's fields for the schema and answers the lookups that movement and path search
 * rest on. Followers and trains share one list of drive fields and add their own. Branches are
 * found by key and forks by node: a missing branch is an error, while a missing fork is an
 * ordinary answer that callers must test for.
 */
#include "world/track/track_data.h"

#include "platform/scene/schema.h"

namespace rb {
namespace {

// Takes the concrete type, so one list serves both Follower and Train. A field added here must
// exist in both.
template <class T>
void DescribeDrive(Schema<T>& type) {
  type.Field("_FollowerAnimation", &T::_FollowerAnimation)
      .Field("Speed", &T::Speed)
      .Field("KeyGravity", &T::KeyGravity)
      .Field("Acceleration", &T::Acceleration)
      .Field("BrakesForce", &T::BrakesForce)
      .Field("OnAwakeDelayTime", &T::OnAwakeDelayTime)
      .Field("IsActive", &T::IsActive)
      .Field("IsForward", &T::IsForward)
      .Field("IsEndRoad", &T::IsEndRoad)
      .Field("OnMoveEvent", &T::OnMoveEvent)
      .Field("IDLEEvent", &T::IDLEEvent)
      .Field("SpaceEvent", &T::SpaceEvent)
      .Field("OnAwakeEvent", &T::OnAwakeEvent)
      .Field("Events", &T::Events);
}

}  // namespace

void Node::Describe(Schema<Node>& type) {
  // The two handles are optional because a free node does without them; CurveTrack::OnLoaded fails
  // when a smooth node lacks either.
  type.Field("Point", &Node::Point)
      .Field("_Type", &Node::_Type)
      .Field("SpeedFactor", &Node::SpeedFactor)
      .Field("NormalFactor", &Node::NormalFactor)
      .Optional("Point1", &Node::Point1)
      .Optional("Point2", &Node::Point2);
}

// The sampled values, such as Vertices, Tangents and BranchDistance, are not listed here. Code
// that needs them must run after the branches have been updated.
void Branch::Describe(Schema<Branch>& type) { type.Field("Nodes", &Branch::Nodes); }

void SharedNode::Describe(Schema<SharedNode>& type) {
  // The four ways hold branch keys and steer the choice at a fork. A key must also stand in
  // ConnectedBranches, or the choice passes over it.
  type.Field("Node", &SharedNode::Node)
      .Field("ConnectedBranches", &SharedNode::ConnectedBranches)
      .Field("_Type", &SharedNode::_Type)
      .Field("_Left", &SharedNode::_Left)
      .Field("_Right", &SharedNode::_Right)
      .Field("_Forward", &SharedNode::_Forward)
      .Field("_Backward", &SharedNode::_Backward);
}

void CurveTrackEvent::Describe(Schema<CurveTrackEvent>& type) {
  // A condition is written as the old key, a semicolon and the new key, without spaces, as in
  // "3;5". The event fires once for a matching change, even if the condition is listed twice.
  type.Field("EventName", &CurveTrackEvent::EventName)
      .Field("MyEvents", &CurveTrackEvent::MyEvents)
      .Field("Conditions", &CurveTrackEvent::Conditions);
}

void Follower::Describe(Schema<Follower>& type) {
  DescribeDrive(type);
  // The path and goalProgress of a clicked follower are not listed; HeadFor sets them. FollowerGO
  // may be absent: a single follower is then skipped, while a wagon still moves with its train but
  // poses nothing.
  type.Field("_BranchKey", &Follower::_BranchKey)
      .Field("Progress", &Follower::Progress)
      .Field("Position", &Follower::Position)
      .Field("Rotation", &Follower::Rotation)
      .Field("Reverse", &Follower::Reverse)
      .Field("Rot", &Follower::Rot)
      .Field("FlipDirection", &Follower::FlipDirection)
      .Optional("FollowerGO", &Follower::FollowerGO)
      .Optional("LookAtGO", &Follower::LookAtGO);
}

void Train::Describe(Schema<Train>& type) {
  DescribeDrive(type);
  // The order of the wagons matters: the last one leads when the train goes forward, the first one
  // when it goes back.
  type.Field("Name", &Train::Name).Field("Wagons", &Train::Wagons);
}

void PathFindingFollower::Describe(Schema<PathFindingFollower>& type) {
  type.Field("Goal", &PathFindingFollower::Goal).Field("Agents", &PathFindingFollower::Agents);
}

void CurveTrackData::Describe(Schema<CurveTrackData>& type) {
  // Keys and Values stand in for DictBranches, which is not listed: CurveTrack::OnLoaded pairs
  // them by position to fill it. Lookups by key therefore work only after loading.
  type.Field("Keys", &CurveTrackData::Keys)
      .Field("Values", &CurveTrackData::Values)
      .Field("SharedNodes", &CurveTrackData::SharedNodes)
      .Field("Followers", &CurveTrackData::Followers)
      .Field("Trains", &CurveTrackData::Trains)
      .Field("PFFollowers", &CurveTrackData::PFFollowers)
      .Field("FollowerType", &CurveTrackData::FollowerType)
      .Field("NodeType", &CurveTrackData::NodeType)
      .Field("ReferenceAxis", &CurveTrackData::ReferenceAxis)
      .Field("Smoothness", &CurveTrackData::Smoothness)
      .Field("SmoothRadius", &CurveTrackData::SmoothRadius)
      .Field("InterpolateRotation", &CurveTrackData::InterpolateRotation)
      .Field("ConstantSpeed", &CurveTrackData::ConstantSpeed)
      .Field("IsLooped", &CurveTrackData::IsLooped)
      .Field("Is2D", &CurveTrackData::Is2D)
      .Field("SplineProjection", &CurveTrackData::SplineProjection)
      .Field("HandlesProjection", &CurveTrackData::HandlesProjection)
      .Field("MeshOrientation", &CurveTrackData::MeshOrientation)
      .Field("Offset", &CurveTrackData::Offset)
      .Field("RaycastLength", &CurveTrackData::RaycastLength);
}

int Node::LocalIndex(const CurveTrackData& data, int branchKey) const {
  // An unknown branch fails here, whereas a node that is not on the branch gives -1. In a branch
  // of nodes A, B and C, C gives 2.
  const std::vector<Node>& nodes = data.branch(branchKey).Nodes;
  const auto found = std::ranges::find(nodes, *this);
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

Branch& CurveTrackData::branch(int key) {
  // Uses find and not the index operator, which would quietly add an empty branch for an unknown
  // key.
  const auto found = DictBranches.find(key);
  if (found == DictBranches.end()) Fail("the track has no branch {}", key);
  return found->second;
}

const SharedNode* CurveTrackData::FindShared(const Node& node) const {
  const auto found = std::ranges::find(SharedNodes, node, &SharedNode::Node);
  // The pointer leads into SharedNodes, so it holds only until that list changes. Null means that
  // no branch joins here, which AtBranchFork takes as the end of the line.
  return found == SharedNodes.end() ? nullptr : &*found;
}

}  // namespace rb
