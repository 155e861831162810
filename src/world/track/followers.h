#pragma once

#include "world/track/track_data.h"

namespace rb {

// Runs a track's trains for a frame. Those driven by hand take the metro's two buttons.
class TrainClass {
 public:
  void Follow(CurveTrackData& data);

  float metroPos = 0;    // the last wagon's progress
  float metroSpeed = 0;  // units a physics step

 private:
  void AnimationType(const CurveTrackData& data, Train& train);
  void KeyboardAnimationType(const CurveTrackData& data, Train& train);
};

// Runs a track's single followers for a frame: by themselves, by the arrow keys, or to a clicked point.
class FollowerClass {
 public:
  static void Follow(CurveTrackData& data);
  // Sends it by the shortest way. False when there is none.
  static bool HeadFor(const CurveTrackData& data, Follower& follower, int branchKey, float progress);
};

// The branches from one to another, both included, over the least distance; empty when there is no way.
std::vector<int> ShortestPath(const CurveTrackData& data, int fromKey, int toKey);

}  // namespace rb
