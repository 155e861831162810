#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound/signal.h"

namespace rb {

// In dB below full scale: the power of the loudest 0.2 s, not counting the deep bass that small speakers lose.
float Loudness(const std::vector<Signal>& channels);

// Brings a sound to the loudness of its category plus `level` dB. Throws if it is silent, or if the level makes it
// clip.
void Master(std::vector<Signal>& channels, const std::string& category, float level, bool loops);

// Writes Ogg Vorbis or 16-bit WAV.
void WriteSound(const std::filesystem::path& file, const std::vector<Signal>& channels, bool compressed);

}  // namespace rb
