#pragma once

#include "world/track/track_data.h"

namespace rb {

// Turns a branch's curves into a line of samples.
class SplineCreationClass {
 public:
  // Lays the nodes on the ground first, when the track asks for that.
  static void UpdateAllBranches(CurveTrackData& data);
  static void UpdateBranch(const CurveTrackData& data, Branch& branch);

  static Vec3 CalculateCubicBezier(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
  static Vec3 CalculateTangent(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

 private:
  static void CubicBezier(const CurveTrackData& data, Branch& branch, Node& start, Node& end);
};

class ProjectionClass {
 public:
  // Drops each node, and its handles if the track asks, on what lies under it.
  static void Raycasts(const CurveTrackData& data, Branch& branch);
};

// Finds the place that a progress stands for.
class DistanceDataClass {
 public:
  // These two store it in the follower, with its offsets and its direction.
  static void DataExtraction(const CurveTrackData& data, Follower& follower);
  static void DataExtraction(const CurveTrackData& data, const Train& train, Follower& wagon);
  static DistanceData DataExtraction(const Branch& branch, float progress);
};

}  // namespace rb
