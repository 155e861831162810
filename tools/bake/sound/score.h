#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/signal.h"

namespace rb {

// One member of a band, and what it does in a bar. docs/content/sound.md describes the patterns.
struct BandPlayer {
  int drum = 0;  // General MIDI drum key; 0 for an instrument
  int program = 0;
  int from = 48;     // the lowest key for a chord's root
  int volume = 100;  // 0..127
  float pan = 0;     // -1..1
  std::string play;
  std::string first, fill;  // in place of `play`, in the first and the last bar of a part
};

using Bands = std::map<std::string, std::vector<BandPlayer>>;

// A score with its accompaniment written out.
struct Arrangement {
  std::string abc;        // the tune
  std::string bandTrack;  // a MIDI track
  double seconds = 0;
  bool loops = true;
};

// Has each part's band follow the chord symbols of an ABC score.
Arrangement Arrange(const std::string& abc, const Bands& bands);

// Left and right. A piece that loops is cut to its exact length, and its last notes ring on into its start.
std::vector<Signal> Perform(const Arrangement& arrangement);

}  // namespace rb
