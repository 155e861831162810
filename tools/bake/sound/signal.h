#pragma once

#include <cstddef>
#include <vector>

namespace rb {

inline constexpr int kSampleRate = 44100;

// Samples of one channel; full scale is 1.
using Signal = std::vector<float>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

// A value that moves through evenly spaced points over the length of a sound.
struct Sweep {
  float At(float progress) const;
  explicit operator bool() const { return !points.empty(); }

  std::vector<float> points;
};

// A resonant two-pole filter that stays stable while its frequency moves.
class Resonator {
 public:
  enum class Pass { kLow, kBand, kHigh };

  void Tune(float hz, float q);
  float Step(float input, Pass pass);

 private:
  float gain_ = 0, damping_ = 1, band_ = 0, low_ = 0;
};

// Replaces each sample by `step(index, sample)`. A loop is run through once beforehand, so that whatever `step`
// remembers is the same at its start as at its end.
template <class Step>
void Transform(Signal& signal, bool loops, Step step) {
  for (size_t i = 0; loops && i < signal.size(); ++i) step(i, signal[i]);
  for (size_t i = 0; i < signal.size(); ++i) signal[i] = step(i, signal[i]);
}

float Peak(const Signal& signal);
void Scale(Signal& signal, float gain);
void ScaleToPeak(Signal& signal, float peak);
void MixInto(Signal& mix, const Signal& part, size_t offset, float gain = 1);
// Makes a loop of `length` samples: what rings on past the end is added to the start.
void Wrap(Signal& signal, size_t length);
// The signal played `speed` times as fast.
Signal Resample(const Signal& signal, double speed);
// How many samples come before the silence at the end.
size_t AudibleLength(const Signal& signal);

void Filter(Signal& signal, bool loops, Resonator::Pass pass, const Sweep& hz, float q);
void Overdrive(Signal& signal, float amount);
void AddEcho(Signal& signal, float delaySeconds, float feedback);
void AddReverb(Signal& signal, float decaySeconds, float wet);

}  // namespace rb
