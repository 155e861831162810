/*
 * Edits a track's branches and rebuilds what is derived from them. An edit changes the node lists
 * in DictBranches; Refresh then finds the shared nodes from the branch ends and samples the curves
 * anew. Nodes are copied by value, and copies that hold the same Point count as one node, so
 * branches join by sharing a Point and not by lying close together. CurveTrackAPI makes the points
 * and handles and leans on BranchesClass to add and cut branches.
 */
#include "world/track/track_editing.h"

#include "platform/scene/schema.h"
#include "world/track/curve_track.h"
#include "world/track/track_geometry.h"

namespace rb {
namespace {

constexpr float kSamePlace = 1e-3f;

Ref<Object> NewPoint(const char* name, Object* parent, Vec3 position) {
  const Ref<Object> point = CreateObject(name, parent);
  point->SetPosition(position);
  return point;
}

// Each branch has handles of its own at a node that it shares, so that shaping one leaves the others alone.
void GiveHandles(Node& node, Vec3 towardsNext) {
  // Point1 lies behind the node and Point2 ahead, equally far, so the curve passes through without
  // a kink. New objects replace those that this copy of the node held, while copies in other
  // branches keep theirs.
  node.Point1 = NewPoint("p1", node.Point, node.Point->position() - towardsNext);
  node.Point2 = NewPoint("p2", node.Point, node.Point->position() + towardsNext);
}

Node NewNode(const CurveTrackData& data, Vec3 position) {
  Node node;
  node.Point = NewPoint("p", data.parent, position);
  node._Type = data.NodeType;
  return node;
}

// Searches only nodes that a branch holds, in key order. The pointer leads into that branch's
// list, so copy the node before the list changes.
const Node* FindNodeAt(const CurveTrackData& data, Vec3 position) {
  for (const auto& [key, branch] : data.DictBranches) {
    for (const Node& node : branch.Nodes) {
      if (Distance(node.Point->position(), position) < kSamePlace) return &node;
    }
  }
  return nullptr;
}

void Refresh(CurveTrackData& data) {
  BranchesClass::RefreshSharedNodes(data);
  SplineCreationClass::UpdateAllBranches(data);
}

}  // namespace

int BranchesClass::AddBranch(CurveTrackData& data, std::vector<Node> nodes) {
  // One past the highest key, so gaps are not filled: keys 0 and 2 are followed by 3.
  const int key = data.DictBranches.empty() ? 0 : data.DictBranches.rbegin()->first + 1;
  data.DictBranches[key].Nodes = std::move(nodes);
  Refresh(data);
  return key;
}

int BranchesClass::BreakBranch(CurveTrackData& data, int key, int nodeIndex) {
  std::vector<Node>& nodes = data.branch(key).Nodes;
  if (nodeIndex < 1 || nodeIndex + 1 >= std::ssize(nodes)) Fail("branch {} has no inner node {}", key, nodeIndex);
  std::vector<Node> rest(nodes.begin() + nodeIndex, nodes.end());
  // The cut node stays in both lists: five nodes cut at 2 become 0, 1, 2 and 2, 3, 4. Shortening
  // comes before AddBranch, whose refresh then sees both halves and makes the cut a shared node.
  nodes.resize(nodeIndex + 1);
  return AddBranch(data, std::move(rest));
}

bool BranchesClass::WeldBranches(CurveTrackData& data, int key, int otherKey) {
  std::vector<Node>&nodes = data.branch(key).Nodes, &others = data.branch(otherKey).Nodes;
  if (key == otherKey || nodes.empty() || others.empty()) return false;
  const auto meets = [&](const Node& node) { return node == others.front() || node == others.back(); };
  if (!meets(nodes.back()) && !meets(nodes.front())) return false;
  // Turns the branches until the first one's end meets the second one's start: A-B and C-B become
  // A-B and B-C. Both references survive, because the reversal works in place and map entries do
  // not move.
  if (!meets(nodes.back())) ReverseBranch(data, key);
  if (nodes.back() != others.front()) ReverseBranch(data, otherKey);
  // The meeting node is kept once, with its backward handle from the first branch and its forward
  // handle from the second, so both curves keep their shape.
  nodes.back().Point2 = others.front().Point2;
  nodes.insert(nodes.end(), others.begin() + 1, others.end());
  DeleteBranch(data, otherKey);
  return true;
}

void BranchesClass::DeleteBranch(CurveTrackData& data, int key) {
  data.DictBranches.erase(key);
  Refresh(data);
}

void BranchesClass::ReverseBranch(CurveTrackData& data, int key) {
  std::ranges::reverse(data.branch(key).Nodes);
  // Point1 faces the node before, which after the turn is the one that used to come after.
  for (Node& node : data.branch(key).Nodes) std::swap(node.Point1, node.Point2);
  Refresh(data);
}

void BranchesClass::FlipHandles(CurveTrackData& data, int key, int nodeIndex) {
  Node& node = data.branch(key).Nodes.at(nodeIndex);
  std::swap(node.Point1, node.Point2);
  Refresh(data);
}

void BranchesClass::RenumberBranches(CurveTrackData& data) {
  std::map<int, int> newKeys;
  for (auto& [key, branch] : std::exchange(data.DictBranches, {})) {
    // Keys arrive in ascending order and the count so far is the new key, so 0, 3, 7 become 0, 1,
    // 2.
    const int next = static_cast<int>(newKeys.size());
    data.DictBranches[newKeys[key] = next] = std::move(branch);
  }
  // A key with no branch behind it becomes kNoBranch.
  const auto renumber = [&](int& key) { key = newKeys.contains(key) ? newKeys[key] : kNoBranch; };
  for (SharedNode& fork : data.SharedNodes) {
    for (int* way : {&fork._Left, &fork._Right, &fork._Forward, &fork._Backward}) renumber(*way);
  }
  for (Follower& follower : data.Followers) renumber(follower._BranchKey);
  for (Train& train : data.Trains) {
    for (Follower& wagon : train.Wagons) renumber(wagon._BranchKey);
  }
  // ConnectedBranches still holds the old keys at this point. The samples moved along with their
  // branches and need no update.
  RefreshSharedNodes(data);
}

// A fork that is still one keeps its routing.
void BranchesClass::RefreshSharedNodes(CurveTrackData& data) {
  for (SharedNode& fork : data.SharedNodes) fork.ConnectedBranches.clear();
  for (const auto& [key, branch] : data.DictBranches) {
    // SmoothSharedPathPoint counts on this: a branch listed at a fork has a neighbour node to look
    // towards.
    if (branch.Nodes.size() < 2) continue;
    for (const Node& end : {branch.Nodes.front(), branch.Nodes.back()}) {
      if (!data.FindShared(end)) data.SharedNodes.push_back({end});
      std::ranges::find(data.SharedNodes, end, &SharedNode::Node)->ConnectedBranches.push_back(key);
    }
  }
  // Ends that only one branch uses were added above as well and go here. A closed branch lists its
  // key twice at its joint, so that one stays.
  std::erase_if(data.SharedNodes, [](const SharedNode& fork) { return fork.ConnectedBranches.size() < 2; });
}

Ref<CurveTrack> CurveTrackAPI::CreateCurveTrack(Vec3 position) {
  const Ref<CurveTrack> track = NewPoint("CurveTrack", nullptr, position)->Add<CurveTrack>();
  track->data.parent = track->object();
  return track;
}

Node CurveTrackAPI::CreateNode(CurveTrackData& data, Vec3 position) {
  // A node is found only once a branch holds it, so two calls at one empty spot give two separate
  // points.
  if (const Node* existing = FindNodeAt(data, position)) return *existing;
  Node node = NewNode(data, position);
  GiveHandles(node, Vec3(0));
  return node;
}

int CurveTrackAPI::ConnectTwoNodes(CurveTrackData& data, Node a, Node b) {
  // Handles at one third and two thirds of the way give a straight, even curve: between 0 and 9
  // they stand at 3 and 6.
  const Vec3 third = (b.Point->position() - a.Point->position()) / 3.f;
  GiveHandles(a, third);
  GiveHandles(b, third);
  return BranchesClass::AddBranch(data, {a, b});
}

void CurveTrackAPI::SmoothSharedPathPoint(CurveTrackData& data, const Node& node, float radius) {
  const SharedNode* fork = data.FindShared(node);
  if (!fork) return;
  struct Arm {
    Node* end;
    bool starts;
    Vec3 outward;
  };
  std::vector<Arm> arms;
  for (int key : fork->ConnectedBranches) {
    std::vector<Node>& nodes = data.branch(key).Nodes;
    const bool starts = nodes.front() == node;
    const Node& neighbour = starts ? nodes[1] : nodes[nodes.size() - 2];
    arms.push_back({starts ? &nodes.front() : &nodes.back(), starts,
                    Normalized(neighbour.Point->position() - node.Point->position())});
  }
  // The line runs in along the first arm and out along the mean of the others.
  Vec3 out(0);
  for (size_t i = 1; i < arms.size(); ++i) out += arms[i].outward;
  // Outward arms (-1, 0) and (0, 1) give (1, 1), which is then scaled to the length of the radius.
  const Vec3 line = Normalized(Normalized(out) - arms.front().outward) * radius;
  for (const Arm& arm : arms) {
    // Each arm takes the half of the line on its own side. GiveHandles wants the direction towards
    // the next node, which is outward for a branch that starts here and inward for one that ends
    // here.
    const Vec3 outward = glm::dot(arm.outward, line) > 0 ? line : -line;
    arm.end->_Type = NodeType::Smooth;
    GiveHandles(*arm.end, arm.starts ? outward : -outward);
  }
  // Refresh would not do here: SmoothAllSharedNodes is walking SharedNodes, and rebuilding that
  // list could invalidate its loop.
  SplineCreationClass::UpdateAllBranches(data);
}

void CurveTrackAPI::SmoothAllSharedNodes(CurveTrackData& data, float radius) {
  data.SmoothRadius = radius;
  for (const SharedNode& fork : data.SharedNodes) SmoothSharedPathPoint(data, fork.Node, radius);
}

Node CurveTrackAPI::DuplicatePathPoint(CurveTrackData& data, const Node& node) {
  Node copy = node;
  // With a new Point the copy is a different node to operator==, so it does not join the
  // original's branches.
  copy.Point = NewPoint("p", data.parent, node.Point->position());
  if (node.Point1) copy.Point1 = NewPoint("p1", copy.Point, node.Point1->position());
  if (node.Point2) copy.Point2 = NewPoint("p2", copy.Point, node.Point2->position());
  return copy;
}

int CurveTrackAPI::AddNewBranchAtPathPoint(CurveTrackData& data, Node node, Vec3 position) {
  for (const auto& [key, branch] : data.DictBranches) {
    const int index = node.LocalIndex(data, key);
    // The cut adds a branch with a higher key, which this loop also reaches. Map iterators survive
    // that, and the node has index 0 there, so it is not cut again.
    if (index > 0 && index + 1 < std::ssize(branch.Nodes)) BranchesClass::BreakBranch(data, key, index);
  }
  return ConnectTwoNodes(data, node, CreateNode(data, position));
}

Node CurveTrackAPI::AddPathPointAtEndOfBranch(CurveTrackData& data, int key, Vec3 position) {
  std::vector<Node>& nodes = data.branch(key).Nodes;
  Node node = CreateNode(data, position);
  GiveHandles(node, nodes.empty() ? Vec3(0) : (position - nodes.back().Point->position()) / 3.f);
  nodes.push_back(node);
  Refresh(data);
  return node;
}

void CurveTrackAPI::Attach(CurveTrackData& data, CurveTrackData& other) {
  for (auto& [key, branch] : std::exchange(other.DictBranches, {})) {
    for (Node& node : branch.Nodes) {
      node.Point->SetParent(data.parent);
      // Takes over the point already there, so that AddBranch's refresh sees one shared node.
      // Branches moved earlier in this loop count too.
      if (const Node* existing = FindNodeAt(data, node.Point->position())) node.Point = existing->Point;
    }
    BranchesClass::AddBranch(data, std::move(branch.Nodes));
  }
  // These forks name keys that the other track no longer has; AddBranch has already found the
  // joins on this side.
  other.SharedNodes.clear();
}

}  // namespace rb
