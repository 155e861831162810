#pragma once

#include <chrono>
#include <cstdint>

namespace rb {

// Game time, in seconds.
class Time {
 public:
  static constexpr float kStep = 0.02f;

  // The length of this frame; inside the physics step, the step's.
  static float delta() { return state_.inStep ? kStep : state_.delta; }
  // Since the run began.
  static float now() { return static_cast<float>(exactNow()); }
  static double exactNow() { return state_.now; }
  static float sinceSceneLoad() { return static_cast<float>(state_.now - state_.sceneLoadedAt); }
  // These two ignore the scale and any suspension.
  static float unscaledDelta() { return state_.unscaledDelta; }
  static double unscaledNow() { return state_.unscaledNow; }
  static int frame() { return state_.frame; }
  static int64_t step() { return state_.step; }
  static bool inStep() { return state_.inStep; }
  // How far the picture is from the last step but one (0) to the last step (1).
  static float stepBlend() { return static_cast<float>(state_.unstepped) / kStep; }

  // At 0 there are no steps, and sequences and delayed calls stand still; frame steps go on with a delta of 0.
  static float scale() { return state_.scale; }
  static void SetScale(float scale) { state_.scale = scale; }
  // Stops time as scale 0 does, without touching the game's own scale: for whatever covers the game, such as an ad.
  static void SetSuspended(bool suspended) { state_.suspended = suspended; }
  static bool halted() { return state_.suspended || state_.inBackground || state_.scale <= 0; }

 private:
  friend class Runtime;
  struct State {
    double now = 0, unscaledNow = 0, sceneLoadedAt = 0, unstepped = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    int frame = 0;
    int64_t step = 0;
    bool inStep = false, suspended = false, inBackground = false;
  };
  static State state_;
};

// The date and the time of day. In a driven run it starts from a set moment and moves only with the frames.
class WallClock {
 public:
  using Moment = std::chrono::system_clock::time_point;

  static Moment Now();
  static void Set(Moment moment);
  static void Advance(double seconds);
  static void UseSystemClock();
};

}  // namespace rb
