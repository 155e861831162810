/*
 * Renders a recipe as a tree of layers. Synthesize turns the variant into a pitch, Sound folds a
 * finished layer into its loop, Layer lays out the repeats and their room, and Hit makes one
 * repeat, going back to Layer or Sound for the layers within. They all draw on one Dice seeded
 * from the recipe's name, so the samples depend on the order and number of draws. A hit is brought
 * to a peak of 1 and a layer to its gain, so the loudness of the raw source does not matter.
 */
#include "bake/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/generators.h"
#include "bake/sound/programs.h"

namespace rb {
namespace {

using Source = SoundLayer::Source;

constexpr float kFlatQ = 0.707f;
constexpr float kDecayRate = 6.9f;  // e to the minus this is -60 dB

// Mixes the layers of one clip.
class Synth {
 public:
  explicit Synth(const SoundRecipe& recipe) : variant_(static_cast<size_t>(recipe.variant.value_or(0))) {
    std::seed_seq seed(recipe.name.begin(), recipe.name.end());
    dice_.engine.seed(seed);
  }

  Signal Sound(const SoundLayer& sound, float pitch) {
    const size_t loop = SampleCount(sound.loop);
    Signal signal = Layer(sound, pitch, loop);
    if (loop) Wrap(signal, loop);
    return signal;
  }

 private:
  // All the repeats of a layer, in their room. `loop` is the length of the loop it is part of, or 0.
  Signal Layer(const SoundLayer& layer, float pitch, size_t loop) {
    constexpr float kScatterSemitones = 6;
    Signal signal;
    for (size_t i = 0; i < layer.steps.size(); ++i) {
      const float semitones = layer.steps[i] + dice_.Signed() * layer.scatter * kScatterSemitones;
      // The first repeat stays at 0, since a shift to before it would give a negative offset.
      const float late = i == 0 ? 0 : dice_.Signed() * layer.scatter / 2;
      float gain = 1 - dice_.Unit() * layer.scatter * 0.6f;
      if (layer.swell) gain *= layer.swell.At(static_cast<float>(i) / static_cast<float>(layer.steps.size()));
      MixInto(signal, Hit(layer, pitch * layer.speed * std::exp2(semitones / 12), loop),
              SampleCount((static_cast<float>(i) + late) * layer.every), gain);
    }
    // Echo comes first so that the room answers the echoes too; the gain then sets the peak of the
    // whole, tails included.
    if (layer.echoSeconds > 0) AddEcho(signal, layer.echoSeconds, layer.echoFeedback);
    if (layer.reverbSeconds > 0) AddReverb(signal, layer.reverbSeconds, layer.reverbWet);
    ScaleToPeak(signal, layer.gain);
    return signal;
  }

  Signal Hit(const SoundLayer& layer, float pitch, size_t loop) {
    const std::string text = layer.texts.empty() ? "" : layer.texts[variant_ % layer.texts.size()];
    // With no len, attack or decay the length is 0, which marks a sound that lasts as long as the
    // loop.
    const size_t length = SampleCount(layer.len > 0 ? layer.len : layer.attack + layer.decay);
    Signal signal;
    bool loops = false;
    switch (layer.source) {
      case Source::kMix:
        for (const SoundLayer& part : layer.layers) MixInto(signal, Layer(part, pitch, loop), SampleCount(part.at));
        loops = loop > 0;
        // Folded before the filters, which run over a loop twice and need its final length.
        if (loops) Wrap(signal, loop);
        break;
      case Source::kUse:
        // Sound has already wrapped the inner loop, so speeding it up shortens it: 1 s at pitch 2
        // becomes 0.5 s.
        signal = Resample(Sound(layer.layers.front(), 1), pitch);
        loops = layer.layers.front().loop > 0;
        break;
      case Source::kSay:
        signal = Speak(text, layer.voice, layer.pitch, layer.pace);
        break;
      case Source::kTune:
        signal = PlayTune(text, layer.program, layer.tempo);
        break;
      default:
        loops = length == 0;
        signal = Generate(layer, {text, loops ? loop : length, pitch, loops}, dice_);
    }
    if (layer.low) Filter(signal, loops, Resonator::Pass::kLow, layer.low, kFlatQ);
    if (layer.band) Filter(signal, loops, Resonator::Pass::kBand, layer.band, layer.q);
    if (layer.high) Filter(signal, loops, Resonator::Pass::kHigh, layer.high, kFlatQ);
    // Shaped before the drive, so that quiet stretches are distorted less than loud ones.
    Shape(signal, layer, loops);
    if (layer.drive > 0) Overdrive(signal, layer.drive);
    ScaleToPeak(signal, 1);
    return signal;
  }

  static void Shape(Signal& signal, const SoundLayer& layer, bool loops) {
    // Even a sudden sound takes a moment to start and stop, or it clicks.
    constexpr float kShortestAttack = 0.0005f, kRelease = 0.008f;
    const float seconds = static_cast<float>(signal.size()) / kSampleRate;
    // A tremolo cut off in mid-cycle would jump where the loop meets itself.
    const float tremoloHz = loops ? WholeCycles(layer.tremolo.hz, seconds) : layer.tremolo.hz;
    Transform(signal, false, [&](size_t i, float sample) {
      const float time = static_cast<float>(i) / kSampleRate;
      if (layer.shape) sample *= layer.shape.At(time / seconds);
      // Reaches -60 dB at attack + decay, just where Hit ends the sound when no len is given.
      if (layer.decay > 0) sample *= std::exp(-kDecayRate * std::max(0.0f, time - layer.attack) / layer.decay);
      if (tremoloHz > 0) {
        sample *= 1 - layer.tremolo.depth * (0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * tremoloHz * time));
      }
      // Fades at the ends would leave a dip at each turn of the loop.
      if (loops) return sample;
      return sample * std::min({1.0f, time / std::max(layer.attack, kShortestAttack), (seconds - time) / kRelease});
    });
  }

  size_t variant_;
  Dice dice_;
};

}  // namespace

Signal Synthesize(const SoundRecipe& recipe) {
  // In semitones: variant 1 plays at 2^(1.7 / 12), about 1.10 times the pitch. Variant 6 starts
  // over at 0.
  constexpr float kVariantSemitones[] = {0, 1.7f, -1.6f, 3, -2.8f, 0.8f};
  const float semitones =
      kVariantSemitones[static_cast<size_t>(recipe.variant.value_or(0)) % std::size(kVariantSemitones)];
  return Synth(recipe).Sound(recipe.sound, std::exp2(semitones / 12));
}

}  // namespace rb
