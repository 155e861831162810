#pragma once

#include "world/track/track_data.h"

namespace rb {

class CurveTrack;

// Changes to a track's branches. Each leaves the shared nodes and the samples up to date.
class BranchesClass {
 public:
  // Gives the new branch's key.
  static int AddBranch(CurveTrackData& data, std::vector<Node> nodes);
  // Cuts at an inner node, which the two halves then share. Gives the second half's key.
  static int BreakBranch(CurveTrackData& data, int key, int nodeIndex);
  // Joins two that share an end into the first. False when they share none.
  static bool WeldBranches(CurveTrackData& data, int key, int otherKey);
  static void DeleteBranch(CurveTrackData& data, int key);
  // The same curve, run from its other end.
  static void ReverseBranch(CurveTrackData& data, int key);
  static void FlipHandles(CurveTrackData& data, int key, int nodeIndex);
  // Makes the keys 0, 1, 2... again, in forks and followers too.
  static void RenumberBranches(CurveTrackData& data);
  static void RefreshSharedNodes(CurveTrackData& data);
};

// Building a track from code.
class CurveTrackAPI {
 public:
  static Ref<CurveTrack> CreateCurveTrack(Vec3 position);
  // The node that already stands there, if one does.
  static Node CreateNode(CurveTrackData& data, Vec3 position);
  // A new branch, straight until its handles are moved. Gives its key.
  static int ConnectTwoNodes(CurveTrackData& data, Node a, Node b);

  static bool IsSharedPathPoint(const CurveTrackData& data, const Node& node) {
    return data.FindShared(node) != nullptr;
  }
  // Lays the handles of all branches that meet there along one line, `radius` long.
  static void SmoothSharedPathPoint(CurveTrackData& data, const Node& node, float radius);
  static void SmoothAllSharedNodes(CurveTrackData& data, float radius);
  // A node of its own at the same place, with the same handles.
  static Node DuplicatePathPoint(CurveTrackData& data, const Node& node);
  // A branch from a node to a new one. One that the node lay inside is cut there. Gives the new branch's key.
  static int AddNewBranchAtPathPoint(CurveTrackData& data, Node node, Vec3 position);
  static Node AddPathPointAtEndOfBranch(CurveTrackData& data, int key, Vec3 position);
  // Moves the other track's branches into this one. Nodes at the same place become one.
  static void Attach(CurveTrackData& data, CurveTrackData& other);
};

}  // namespace rb
