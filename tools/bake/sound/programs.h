#pragma once

#include <string>
#include <vector>

#include "bake/sound/signal.h"

// The outside programs of the sound bake: espeak-ng, abc2midi and fluidsynth. Each call throws when its program fails.
namespace rb {

Signal Speak(const std::string& words, const std::string& voice, int pitch, int wordsPerMinute);

// The bytes of a MIDI file. A bar of the wrong length is an error.
std::string AbcToMidi(const std::string& abc);

// Left and right.
std::vector<Signal> PlayMidi(const std::string& midi);

// A few ABC notes, counted in sixteenths, on one instrument.
Signal PlayTune(const std::string& notes, int program, int beatsPerMinute);

}  // namespace rb
