#pragma once

#include <array>

namespace rb {

// kPaused silences the world (spatial sources, loops and the world's own clips) and lowers the music; the interface
// is heard as ever.
enum class MixerSnapshot { kUnpaused, kPaused };
constexpr auto NamesOf(MixerSnapshot) { return std::array{"unpaused", "paused"}; }

// What holds for all sound at once. It outlives scene loads. The listener is the main camera.
class Mixer {
 public:
  static void TransitionTo(MixerSnapshot snapshot, float seconds = 0);
  static MixerSnapshot snapshot();

  // 0..1. At 0 clips play on, unheard.
  static void SetListenerVolume(float volume);
  static float listenerVolume();
};

}  // namespace rb
