#pragma once

#include <random>
#include <string>

#include "bake/sound/recipe.h"

namespace rb {

// Chance that falls the same way with every standard library.
struct Dice {
  float Unit() { return static_cast<float>(engine() >> 8) / (1 << 24); }
  float Signed() { return Unit() * 2 - 1; }

  std::mt19937 engine;
};

// What one hit of a layer is to be.
struct SoundHit {
  std::string text;
  size_t length = 0;  // samples
  float pitch = 1;    // factor
  bool loops = false;
};

// The frequency nearest to `hz` that fits a whole number of cycles into `seconds`.
float WholeCycles(float hz, float seconds);

// The raw wave of a layer that is made from nothing: a tone, noise, a ring, a throat or an engine.
Signal Generate(const SoundLayer& layer, const SoundHit& hit, Dice& dice);

}  // namespace rb
