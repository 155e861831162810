#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace rb {

// Plays its own clip, and any number of one-shots over it. What it reports follows the frames, not the sound device,
// so a run is the same with or without one. While disabled or inactive it is silent and cannot be started.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& type);

  // The own clip: from its start, or from where it was paused or sought to. Without a clip, nothing.
  void Play();
  void PlayClip(const Asset<AudioClip>& clip);
  void PlayOneShot(const Asset<AudioClip>& clip);
  // Ends the one-shots too.
  void Stop();
  // Keeps the own clip's position, and reads as not playing.
  void Pause();
  // The own clip or a one-shot.
  bool isPlaying() const { return sounding_ > 0; }

  const Asset<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the old one.
  void SetClip(const Asset<AudioClip>& clip);
  // For a clip that is no asset; clip() is then empty.
  void SetLooseClip(const AudioClip& clip);
  std::string_view clipName() const;

  // Seconds into the own clip; 0 once it has ended or been stopped.
  float time() const;
  void SetTime(float seconds);
  float volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = Clamp01(volume); }
  // A speed: at 2 a clip is an octave up and over in half the time.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = std::clamp(pitch, 0.f, kHighestPitch); }

  bool loop = false;
  bool playOnEnable = false;
  // Heard from the object's place: in full within minDistance of the listener, not at all beyond maxDistance.
  bool spatial = false;
  float minDistance = 8;   // units
  float maxDistance = 60;  // units

 private:
  friend class AudioSystem;
  static constexpr float kHighestPitch = 10;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void SetFile(std::shared_ptr<const SoundFile> file);

  Asset<AudioClip> clip_;
  std::shared_ptr<const SoundFile> file_;
  float volume_ = 1;
  float pitch_ = 1;
  float startAt_ = 0;  // seconds: where Play will begin
  int soughtInFrame_ = -1;
  int sounding_ = 0;  // playbacks, counted by the system
};

}  // namespace rb
