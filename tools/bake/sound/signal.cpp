/*
 * Shapes whole signals of one channel, in place except for Resample, which returns a new one.
 * Filter runs a Resonator over the samples through Transform, whose extra pass lets a loop meet
 * itself. Echo and reverb lengthen the signal first so that their tails have room, and both reckon
 * with kInaudible as the level at which a sound is gone.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rb {
namespace {

constexpr float kInaudible = 0.001f;  // -60 dB

}  // namespace

// Needs at least one point, so test the sweep as a bool first. Points 100, 400, 200 at 0.75 stand
// at position 1.5, halfway from 400 to 200: 300.
float Sweep::At(float progress) const {
  const float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
  const auto index = static_cast<size_t>(position);
  if (index + 1 >= points.size()) return points.back();
  return points[index] + (points[index + 1] - points[index]) * (position - static_cast<float>(index));
}

void Resonator::Tune(float hz, float q) {
  // tan runs off to infinity at half the sample rate, so the frequency stops at 0.45 of the rate,
  // 19845 Hz.
  gain_ = std::tan(std::numbers::pi_v<float> * std::min(hz / kSampleRate, 0.45f));
  damping_ = 1 / q;
}

float Resonator::Step(float input, Pass pass) {
  const float high = (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (damping_ + gain_));
  const float band = band_ + gain_ * high;
  const float low = low_ + gain_ * band;
  band_ = band + gain_ * high;
  low_ = low + gain_ * band;
  // The band output would peak at q; the damping brings that to 1.
  return pass == Pass::kLow ? low : pass == Pass::kHigh ? high : band * damping_;
}

float Peak(const Signal& signal) {
  float peak = 0;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Scale(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

void ScaleToPeak(Signal& signal, float peak) {
  if (const float now = Peak(signal); now > 0) Scale(signal, peak / now);
}

void MixInto(Signal& mix, const Signal& part, size_t offset, float gain) {
  mix.resize(std::max(mix.size(), offset + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i] * gain;
}

// `length` must be above 0. A tail longer than the loop goes round more than once: with length 4,
// samples 4 and 8 both land on 0. A shorter signal is filled up with silence.
void Wrap(Signal& signal, size_t length) {
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

Signal Resample(const Signal& signal, double speed) {
  if (speed == 1 || signal.empty()) return signal;
  Signal result(static_cast<size_t>(std::round(static_cast<double>(signal.size()) / speed)));
  const auto at = [&](size_t index) { return signal[std::min(index, signal.size() - 1)]; };
  for (size_t i = 0; i < result.size(); ++i) {
    // In double, as a float cannot tell neighbouring samples apart beyond 2^24, about 380 s.
    const double position = static_cast<double>(i) * speed;
    const auto index = static_cast<size_t>(position);
    result[i] = at(index) + (at(index + 1) - at(index)) * static_cast<float>(position - static_cast<double>(index));
  }
  return result;
}

size_t AudibleLength(const Signal& signal) {
  const float floor = Peak(signal) * kInaudible * 2;
  size_t length = signal.size();
  while (length > 0 && std::abs(signal[length - 1]) <= floor) --length;
  return length;
}

void Filter(Signal& signal, bool loops, Resonator::Pass pass, const Sweep& hz, float q) {
  constexpr size_t kRetuneEvery = 32;  // samples
  Resonator filter;
  Transform(signal, loops, [&](size_t i, float sample) {
    if (i % kRetuneEvery == 0) filter.Tune(hz.At(static_cast<float>(i) / static_cast<float>(signal.size())), q);
    return filter.Step(sample, pass);
  });
}

void Overdrive(Signal& signal, float amount) {
  // The peak that goes into tanh sets the distortion: 0.3 stays nearly straight, 3 is pressed flat
  // close to 1.
  ScaleToPeak(signal, amount);
  for (float& sample : signal) sample = std::tanh(sample);
}

void AddEcho(Signal& signal, float delaySeconds, float feedback) {
  const size_t delay = SampleCount(delaySeconds);
  // Enough repeats to fall below kInaudible: a feedback of 0.5 gives 9.97 + 1, cut to 10. The
  // feedback must be below 1.
  signal.resize(signal.size() + delay * static_cast<size_t>(std::log(kInaudible) / std::log(feedback) + 1));
  for (size_t i = delay; i < signal.size(); ++i) signal[i] += signal[i - delay] * feedback;
}

// Damped delay lines side by side, then all-pass stages that smear their echoes. The lengths share no factor.
void AddReverb(Signal& signal, float decaySeconds, float wet) {
  signal.resize(signal.size() + SampleCount(decaySeconds));
  Signal room(signal.size());
  for (size_t delay : {1201u, 1361u, 1543u, 1733u, 1951u, 2179u}) {
    // Chosen so that each line falls to kInaudible after decaySeconds, whatever its length: 2179
    // samples at 1 s give about 0.71.
    const float feedback = std::pow(kInaudible, static_cast<float>(delay) / kSampleRate / decaySeconds);
    Signal line(delay);
    float damped = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
      float& slot = line[i % delay];
      room[i] += slot;
      damped += (slot - damped) * 0.55f;
      slot = signal[i] + damped * feedback;
    }
  }
  for (size_t delay : {523u, 337u, 131u}) {
    Signal line(delay);
    Transform(room, false, [&](size_t i, float sample) {
      const float delayed = line[i % delay];
      line[i % delay] = sample + delayed * 0.6f;
      return delayed - line[i % delay] * 0.6f;
    });
  }
  MixInto(signal, room, 0, wet * 0.4f);
}

}  // namespace rb
