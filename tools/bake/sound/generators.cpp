/*
 * Makes the raw wave of one hit of a layer. Generate picks the generator by the layer's source;
 * tones, throats and engines are built on a shared count of cycles, while noise, pops and rings
 * work sample by sample. Where a hit loops, the cycle count is retuned and pops wrap round the
 * end. Random draws come from the caller's dice in sequence, so one draw more or less changes all
 * that follow.
 */
#include "bake/sound/generators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/base/error.h"

namespace rb {
namespace {

using Source = SoundLayer::Source;
using Pass = Resonator::Pass;

constexpr double kTurn = 2 * std::numbers::pi;

float Progress(size_t index, const SoundHit& hit) { return static_cast<float>(index) / static_cast<float>(hit.length); }
float Fraction(double cycles) { return static_cast<float>(cycles - std::floor(cycles)); }

// Cycles completed at each sample, and at the end. A loop is retuned to end on a multiple of `period` cycles.
std::vector<double> CountCycles(const SoundLayer& layer, const SoundHit& hit, int period = 1) {
  const float seconds = static_cast<float>(hit.length) / kSampleRate;
  const double vibratoHz = hit.loops ? WholeCycles(layer.vibrato.hz, seconds) : layer.vibrato.hz;
  // One entry more than there are samples, so that callers can take `cycles[i + 1] - cycles[i]` at
  // the last sample too.
  std::vector<double> cycles(hit.length + 1);
  for (size_t i = 0; i < hit.length; ++i) {
    const double bend = 1 + layer.vibrato.depth * std::sin(kTurn * vibratoHz * static_cast<double>(i) / kSampleRate);
    cycles[i + 1] = cycles[i] + layer.hz.At(Progress(i, hit)) * hit.pitch * bend / kSampleRate;
  }
  if (hit.loops) {
    // The end of a loop must fall on the phase of its start, or the seam clicks. With a period of
    // 1, 100.4 cycles become 100; with a period of 4, 102 become 104, as 25.5 rounds to 26. At
    // least one period is kept.
    const double retune = std::max(1.0, std::round(cycles.back() / period)) * period / cycles.back();
    for (double& count : cycles) count *= retune;
  }
  return cycles;
}

// A sawtooth with its jump rounded over two samples, which keeps it from aliasing.
float Saw(double cycles, float step) {
  const float phase = Fraction(cycles);
  // Both sides of the jump are bent to meet at 0. At phase 0 the edge is -1, which gives -1 + 1 =
  // 0; just below phase 1 it is close to 1, which gives about 1 - 1 = 0.
  const float edge = phase < step ? phase / step - 1 : phase > 1 - step ? (phase - 1) / step + 1 : 0;
  return 2 * phase - 1 - edge * std::abs(edge);
}

Signal Tone(const SoundLayer& layer, const SoundHit& hit) {
  const std::vector<double> cycles = CountCycles(layer, hit);
  Signal signal(hit.length);
  Transform(signal, false, [&](size_t i, float) {
    const auto step = static_cast<float>(cycles[i + 1] - cycles[i]);
    switch (layer.source) {
      case Source::kSaw:
        return Saw(cycles[i], step);
      case Source::kSquare:
        // The slopes of two saws half a cycle apart cancel out and leave two levels: at phase 0.25
        // it is -0.5 - 0.5 = -1, at 0.75 it is 0.5 + 0.5 = 1.
        return Saw(cycles[i], step) - Saw(cycles[i] + 0.5, step);
      case Source::kTriangle:
        // The offset makes it start like a sine: 0 at the start of a cycle, 1 after a quarter, -1
        // after three quarters.
        return 4 * std::abs(Fraction(cycles[i] + 0.75) - 0.5f) - 1;
      default:
        return static_cast<float>(std::sin(kTurn * cycles[i]));
    }
  });
  return signal;
}

Signal Noise(const SoundHit& hit, Dice& dice) {
  Signal signal(hit.length);
  for (float& sample : signal) sample = dice.Signed();
  if (hit.text == "white") return signal;
  if (hit.text != "pink" && hit.text != "brown") Fail("no such noise: {}", hit.text);
  // Three smoothings a decade apart add up to a slope of about 3 dB an octave; the slowest alone gives 6.
  const bool pink = hit.text == "pink";
  float slow = 0, middle = 0, fast = 0;
  Transform(signal, hit.loops, [&](size_t, float white) {
    slow += (white - slow) * 0.008f;
    middle += (white - middle) * 0.08f;
    fast += (white - fast) * 0.6f;
    return pink ? slow * 9 + middle * 3 + fast : slow;
  });
  return signal;
}

// Pops at random moments, most of them small.
Signal Crackle(const SoundLayer& layer, const SoundHit& hit, Dice& dice) {
  constexpr size_t kPopSamples = 90;
  Signal signal(hit.length);
  for (size_t i = 0; i < hit.length; ++i) {
    // Each sample starts a pop with a chance of hz / kSampleRate, which averages hz pops a second.
    if (dice.Unit() * kSampleRate >= layer.hz.At(Progress(i, hit))) continue;
    // The cube favours small values: a draw of 0.5 gives 0.225, so half of the pops are weaker
    // than that.
    float strength = 0.1f + std::pow(dice.Unit(), 3.0f);
    // Over its 90 samples a pop fades to about 1%. A tail that passes the end continues at the
    // start of the signal.
    for (size_t k = 0; k < kPopSamples; ++k, strength *= 0.95f)
      signal[(i + k) % hit.length] += dice.Signed() * strength;
  }
  return signal;
}

// Something struck: the higher partials are weaker and die sooner.
Signal Ring(const SoundLayer& layer, const SoundHit& hit) {
  Signal signal(hit.length);
  double order = 0;
  // The points are read as separate partials here, not as a sweep over time.
  for (float hz : layer.hz.points) {
    for (size_t i = 0; i < hit.length; ++i) {
      const double wave = std::sin(kTurn * hz * hit.pitch * static_cast<double>(i) / kSampleRate);
      // The first partial has order 0 and does not fade at all. The third, of order 2, starts at 1
      // / 1.8 of its strength and falls by a factor of e² over the hit.
      signal[i] += static_cast<float>(wave * std::exp(-order * Progress(i, hit)) / (1 + order * 0.4));
    }
    ++order;
  }
  return signal;
}

std::array<float, 3> Formants(char vowel) {
  switch (vowel) {
    case 'a':
      return {760, 1200, 2550};
    case 'e':
      return {520, 1800, 2500};
    case 'i':
      return {310, 2250, 3000};
    case 'o':
      return {500, 850, 2500};
    case 'u':
      return {330, 750, 2350};
    default:
      Fail("no such vowel: {}", vowel);
  }
}

// Vocal folds through a mouth that glides between vowels. Roughness makes their beats uneven, which is a growl.
Signal Throat(const SoundLayer& layer, const SoundHit& hit, Dice& dice) {
  const std::vector<double> cycles = CountCycles(layer, hit);
  Signal folds(hit.length);
  double drift = 0;
  float strength = 1, jitter = 0;
  for (size_t i = 0; i < hit.length; ++i) {
    const double step = cycles[i + 1] - cycles[i];
    // A new beat begins where the whole part of the count changes. Strength and jitter are then
    // held until the next one, so each beat is uneven as a whole.
    if (const auto beat = static_cast<long>(cycles[i + 1]); beat != static_cast<long>(cycles[i])) {
      // At full roughness even beats have a strength of 0.5 to 1 and odd ones 0.1 to 0.6.
      strength = 1 - layer.rough * (0.5f * dice.Unit() + (beat % 2 ? 0.4f : 0));
      jitter = dice.Signed() * (0.01f + layer.rough * 0.12f);
    }
    // The drift adds up rather than being set anew, so the phase does not jump when the jitter
    // changes.
    drift += step * jitter;
    const float wave = Saw(cycles[i] + drift, static_cast<float>(step));
    const float air = dice.Signed() * (layer.breath + 0.08f + layer.rough * 0.25f * (1 + wave));
    folds[i] = (wave * (1 - layer.breath) + air) * strength;
  }
  constexpr float kFormantGain[] = {1, 1.1f, 0.7f}, kFormantQ[] = {5, 8, 10};
  Signal signal(hit.length);
  for (size_t formant = 0; formant < 3; ++formant) {
    Sweep hz;
    // Each vowel of the text gives one point of the sweep. A size of 2 halves the frequencies: the
    // first formant of `a` goes from 760 to 380 Hz.
    for (char vowel : hit.text) hz.points.push_back(Formants(vowel)[formant] / layer.size);
    Signal part = folds;
    Filter(part, hit.loops, Pass::kBand, hz, kFormantQ[formant]);
    MixInto(signal, part, 0, kFormantGain[formant]);
  }
  return signal;
}

// Cylinders firing in turn into an exhaust. Roughness makes them unequal, which gives the burble.
Signal Engine(const SoundLayer& layer, const SoundHit& hit, Dice& dice) {
  // A loop ends on a multiple of the cylinders, so that the firing order continues over the seam.
  const std::vector<double> firings = CountCycles(layer, hit, layer.cylinders);
  std::vector<float> strengths(static_cast<size_t>(layer.cylinders));
  // Drawn once for the whole hit: the same unevenness returns with each round of the cylinders.
  for (float& strength : strengths) strength = 1 - layer.rough * dice.Unit();
  Signal bangs(hit.length);
  Transform(bangs, false, [&](size_t i, float) {
    const float phase = Fraction(firings[i]);
    // Rises during the first sixtieth of a cycle, then dies away to about a thousandth before the
    // next firing.
    const float bang = std::min(1.0f, phase * 60) * std::exp(-7 * phase);
    return strengths[static_cast<size_t>(firings[i]) % strengths.size()] * bang * (1 + dice.Signed() * 0.7f);
  });
  Signal signal(hit.length);
  for (const auto& [hz, gain] : {std::pair{95.0f, 0.8f}, {215.0f, 1.2f}, {470.0f, 1.3f}, {1150.0f, 0.9f}}) {
    Signal pipe = bangs;
    Filter(pipe, hit.loops, Pass::kBand, {{hz / layer.size}}, 3);
    MixInto(signal, pipe, 0, gain);
  }
  return signal;
}

}  // namespace

// For 3.3 Hz over 2 s, 6.6 cycles round to 7, which makes 3.5 Hz. A positive frequency gets at
// least one cycle; 0 stays 0.
float WholeCycles(float hz, float seconds) { return hz > 0 ? std::max(1.0f, std::round(hz * seconds)) / seconds : 0; }

Signal Generate(const SoundLayer& layer, const SoundHit& hit, Dice& dice) {
  if (hit.length == 0) Fail("a layer outside a loop needs \"len\" or \"decay\"");
  switch (layer.source) {
    case Source::kNoise:
      return Noise(hit, dice);
    case Source::kCrackle:
      return Crackle(layer, hit, dice);
    case Source::kRing:
      return Ring(layer, hit);
    case Source::kThroat:
      return Throat(layer, hit, dice);
    case Source::kEngine:
      return Engine(layer, hit, dice);
    // Sources without a case above end up in Tone, which plays those it does not name as a sine.
    default:
      return Tone(layer, hit);
  }
}

}  // namespace rb
