#include "bake/sound/master.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sndfile.hh>

#include "platform/base/error.h"

namespace rb {
namespace {

// dB. Set so that a source at volume 1 sits right in the mix, where mono sounds are shared between two speakers and
// music is not.
const std::map<std::string, float> kCategoryLoudness = {{"weapon", -17},    {"effect", -19},  {"voice", -18},
                                                        {"interface", -21}, {"engine", -23},  {"music", -24},
                                                        {"step", -31},      {"ambience", -29}};

constexpr float kSilence = -80;   // dB
constexpr float kCeiling = 0.7f;  // leaves 3 dB for a recipe's own level

float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

// Rounds off the few peaks that stand above the rest.
float Soften(float sample) {
  constexpr float kKnee = 0.45f, kRoom = kCeiling - kKnee;
  if (std::abs(sample) <= kKnee) return sample;
  return std::copysign(kKnee + kRoom * std::tanh((std::abs(sample) - kKnee) / kRoom), sample);
}

}  // namespace

float Loudness(const std::vector<Signal>& channels) {
  const size_t window = SampleCount(0.2);
  Signal power;
  for (Signal channel : channels) {
    Filter(channel, false, Resonator::Pass::kHigh, {{90}}, 0.5f);
    for (float& sample : channel) sample *= sample;
    MixInto(power, channel, 0, 1 / static_cast<float>(channels.size()));
  }
  double sum = 0, loudest = 1e-20;
  for (size_t i = 0; i < power.size(); ++i) {
    sum += power[i] - (i < window ? 0.0 : power[i - window]);
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

void Master(std::vector<Signal>& channels, const std::string& category, float level, bool loops) {
  const auto target = kCategoryLoudness.find(category);
  if (target == kCategoryLoudness.end()) Fail("no such category: {}", category);
  size_t length = 0;
  for (Signal& channel : channels) {
    Filter(channel, loops, Resonator::Pass::kHigh, {{22}}, 0.7f);  // takes out any offset from zero
    length = std::max(length, loops ? channel.size() : AudibleLength(channel));
  }
  const float loudness = Loudness(channels);
  if (!(loudness > kSilence)) Fail("the sound is silent");
  for (Signal& channel : channels) {
    channel.resize(length);
    Scale(channel, FromDecibels(target->second + std::min(level, 0.0f) - loudness));
    for (float& sample : channel) sample = Soften(sample);
    Scale(channel, FromDecibels(std::max(level, 0.0f)));
    if (Peak(channel) >= 1) Fail("the sound clips: lower its \"level\"");
  }
}

void WriteSound(const std::filesystem::path& file, const std::vector<Signal>& channels, bool compressed) {
  const int format = compressed ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SndfileHandle out(file.string(), SFM_WRITE, format, static_cast<int>(channels.size()), kSampleRate);
  // In blocks, because the Vorbis encoder keeps what it is given on the stack.
  constexpr size_t kBlock = 4096;
  const size_t length = channels.front().size();
  Signal block;
  for (size_t start = 0; start < length; start += kBlock) {
    block.clear();
    for (size_t i = start; i < std::min(start + kBlock, length); ++i) {
      for (const Signal& channel : channels) block.push_back(channel[i]);
    }
    const auto count = static_cast<sf_count_t>(block.size());
    if (out.write(block.data(), count) != count) {
      Fail("cannot write {}: {}", file.string(), out.strError());
    }
  }
}

}  // namespace rb
