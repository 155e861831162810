#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/sound/signal.h"

namespace rb {

// A slow wave laid over a layer's pitch or volume.
struct Wobble {
  float hz = 0;
  float depth = 0;  // share of the value
};

// One voice of a sound, or a mix of other layers. docs/content/sound.md describes the fields.
struct SoundLayer {
  enum class Source {
    kMix,
    kUse,
    kSine,
    kTriangle,
    kSaw,
    kSquare,
    kNoise,
    kCrackle,
    kRing,
    kThroat,
    kEngine,
    kSay,
    kTune
  };

  Source source = Source::kMix;
  std::vector<SoundLayer> layers;  // of a mix; of a `use`, the one sound used
  std::vector<std::string> texts;  // colour, vowels, words or notes; variants take them in turn
  Sweep hz;                        // for a ring its partials, for a crackle the pops a second
  float rough = 0, breath = 0;     // 0..1
  float size = 1;                  // of the throat or the exhaust: bigger is darker
  int cylinders = 4;
  std::string voice = "en";
  int pitch = 50, pace = 155;    // of speech: 0..99, words a minute
  int program = 0, tempo = 140;  // of a tune: General MIDI instrument, beats a minute

  float loop = 0;                                // seconds; only on a whole sound
  float at = 0, len = 0, attack = 0, decay = 0;  // seconds
  Sweep shape, swell;                            // volume over one hit, and over all the repeats
  float gain = 1, speed = 1;
  std::vector<float> steps{0};  // semitones, one for each repeat
  float every = 0;              // seconds between repeats
  float scatter = 0;            // 0..1: how much the repeats stray in time, pitch and volume

  Wobble vibrato, tremolo;
  Sweep low, band, high;  // filter frequencies
  float q = 1;            // sharpness of `band`
  float drive = 0;
  float echoSeconds = 0, echoFeedback = 0;
  float reverbSeconds = 0, reverbWet = 0;
};

// Everything that goes into one baked clip.
struct SoundRecipe {
  std::string name;  // "weapons/smg"
  std::string category;
  float level = 0;             // dB above the category's loudness
  std::optional<int> variant;  // from 0
  SoundLayer sound;
  std::string fingerprint;  // changes when the recipe or one that it uses does
};

}  // namespace rb
