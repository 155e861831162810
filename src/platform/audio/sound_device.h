#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "platform/math/math.h"

namespace rb {

class SoundFile;

// OpenAL: a fixed number of voices, and the samples of what has been heard lately. There is one at a time.
class SoundDevice {
 public:
  // Names one playing of one sound, and is never used again.
  using Voice = uint64_t;
  static constexpr Voice kNoVoice = 0;
  static constexpr int kLoopbackRate = 44100;

  struct Setting {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  // -1 is left, 1 right
    bool loop = false;
  };

  // The system's speakers; null when there are none.
  static std::unique_ptr<SoundDevice> Open();
  // A device that plays only into Listen.
  static std::unique_ptr<SoundDevice> OpenLoopback();
  ~SoundDevice();

  // When all voices are taken, takes that of a much quieter sound. Gives kNoVoice when there is none such, and while
  // music is being decoded: ask again in the next frame.
  Voice Start(const std::shared_ptr<const SoundFile>& file, double fromSeconds, const Setting& setting);
  // False when the voice has been taken away.
  bool Adjust(Voice voice, const Setting& setting);
  void Stop(Voice voice);
  // Frees the voice once its sound has ended.
  void PlayOut(Voice voice);
  // Once a frame.
  void Update(float seconds);

  // Loopback only: the next frames of left and right.
  std::vector<Vec2> Listen(int frames);
  size_t loadedSounds() const { return buffers_.size(); }

 private:
  struct Context;
  struct Buffer {
    std::shared_future<unsigned> id;
    double usedAt = 0;  // seconds
  };
  struct Channel {
    enum class State { kFree, kPlaying, kPlayingOut, kFading };

    unsigned source = 0;
    State state = State::kFree;
    Voice voice = kNoVoice;
    Buffer* buffer = nullptr;
    float gain = 0;
    float fadeLeft = 0;  // seconds
  };

  explicit SoundDevice(std::unique_ptr<Context> context);
  Channel* Find(Voice voice);
  Channel* Claim(float gain);
  static void Free(Channel& channel);

  std::unique_ptr<Context> context_;
  std::vector<Channel> channels_;
  std::map<std::shared_ptr<const SoundFile>, Buffer> buffers_;
  Voice lastVoice_ = kNoVoice;
  double now_ = 0;  // seconds
};

}  // namespace rb
