#pragma once

#include <memory>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_device.h"
#include "platform/scene/system.h"

namespace rb {

class AudioSource;

// Keeps the time of everything that plays, and gives a voice of the device to whatever can be heard.
// Game code uses AudioSource and Mixer.
class AudioSystem : public System {
 public:
  enum class Role { kOwn, kOneShot };

  struct Playback {
    AudioSource* source;  // stops all its playbacks when it is switched off
    std::shared_ptr<const SoundFile> file;
    double time;  // seconds
    Role role;
    bool fresh = true;  // begun in this frame, so none of the frame's time counts
    SoundDevice::Voice voice = SoundDevice::kNoVoice;
  };

  struct Mix {
    MixerSnapshot snapshot = MixerSnapshot::kUnpaused;
    float transition = 0;  // seconds
    float pausedShare = 0;
    float listenerVolume = 1;
  };

  AudioSystem();
  // For a run that has no device of its own, before anything plays.
  SoundDevice& UseDevice(std::unique_ptr<SoundDevice> device);

  void Start(AudioSource& source, std::shared_ptr<const SoundFile> file, double time, Role role);
  Playback* FindOwn(const AudioSource& source);
  void Seek(Playback& playback, double time);
  void StopOwn(const AudioSource& source);
  void StopAll(const AudioSource& source);

  Mix mix;
  Pose listener;  // that of the last main camera

 private:
  void LateFrame() override;
  void ApplicationPaused(bool paused) override;

  void Advance(float seconds);
  void Sound();
  SoundDevice::Setting SettingOf(const Playback& playback) const;
  void Silence(Playback& playback);
  template <class Test>
  void RemoveIf(Test test);

  std::unique_ptr<SoundDevice> device_;  // null without one
  std::vector<Playback> playbacks_;
};

}  // namespace rb
