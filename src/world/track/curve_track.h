#pragma once

#include "world/track/followers.h"

namespace rb {

// A line of curves with what runs on it: the metro's.
class CurveTrack : public Component {
 public:
  static void Describe(Schema<CurveTrack>& type);

  // The next three act on the single follower, or on a track of trains the train, chosen here.
  void SelectFollower(int index) { selected = index; }
  void SetSpeed(float speed);
  // A train's last wagon goes there, and the others keep their gaps to it.
  void SetProgress(float progress);
  void GoToNewBranch(int branchKey);

  // The branches from one to the other; empty when there is no way.
  const std::vector<int>& PFFindPath(int fromKey, int toKey);
  void PFFindAllShortestPaths();

  CurveTrackData data;
  float metroPosTrack = 0;  // units along the line
  float metroSpeedTrack = 0;

 private:
  void OnLoaded() override;
  void OnStart() override;
  void OnFrame() override;
  Sequence WakeFollower(size_t index);
  std::span<Follower> selectedWagons();

  TrainClass trains;
  std::map<std::pair<int, int>, std::vector<int>> paths;
  int selected = 0;
};

}  // namespace rb
