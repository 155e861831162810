#pragma once

#include <span>

#include "world/track/track_data.h"

namespace rb {

class EventClass {
 public:
  static void EventsTriggering(const TrackDrive& drive, int previousKey, int currentKey);
};

// Wagons that move as one, under one drive: a train, or a single follower, which is its own only wagon. All take the
// same step, so their gaps never change.
class Consist {
 public:
  enum class Input { kNeutral, kForward, kBackward };

  // There is at least one wagon.
  Consist(const CurveTrackData& data, TrackDrive& drive, std::span<Follower> wagons)
      : data(data), drive(drive), wagons(wagons) {}

  Follower& lead() const { return drive.IsForward ? wagons.back() : wagons.front(); }
  // Units a second at full throttle, where the lead is now.
  float topSpeed() const;

  // Works the throttle for a frame and gives the fraction of full speed. The opposite input brakes before it reverses.
  float InputGravity(Input input);
  void TurnRound();
  // Moves on by a distance, across forks, up to the end of the line.
  void Advance(float distance);
  static void TransformFollower(const Follower& follower);

 private:
  bool ProgressCheck(const Follower& wagon) const;
  // `ahead` is the neighbour towards the lead. False when the line ends there.
  bool AtBranchFork(Follower& wagon, const Follower* ahead);
  void BranchPicking(Follower& wagon, const Follower* ahead, const SharedNode& fork);
  int Branch_Picking_SharedNode(Follower& wagon, const SharedNode& fork, const std::vector<int>& candidates) const;
  float Overshoot(const Follower& wagon) const;

  const CurveTrackData& data;
  TrackDrive& drive;
  std::span<Follower> wagons;
};

// The branches onto which something that arrives at the fork on `fromKey` can go.
std::vector<int> OnwardBranches(const CurveTrackData& data, const SharedNode& fork, int fromKey);

}  // namespace rb
