/*
 * Holds a source's settings and passes its commands to the AudioSystem, which keeps the playbacks.
 * While the own clip plays, its position lives in its playback; otherwise startAt_ holds it for
 * the next Play. Code that stops the own clip but needs its position must therefore read time()
 * first.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/sound_file.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

AudioSystem& Audio() { return GetSystem<AudioSystem>(); }

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& type) {
  type.Property("clip", &AudioSource::clip, &AudioSource::SetClip)
      .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
      .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("spatial", &AudioSource::spatial)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Shown("isPlaying", &AudioSource::isPlaying)
      .Shown("time", &AudioSource::time)
      .Operation("Play", &AudioSource::Play)
      .Operation("PlayClip", &AudioSource::PlayClip)
      .Operation("PlayOneShot", &AudioSource::PlayOneShot)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("Pause", &AudioSource::Pause);
}

void AudioSource::Play() {
  if (!running() || !file_) return;
  // A clip that is playing starts over, unless it was sought only just now.
  if (soughtInFrame_ == Time::frame()) startAt_ = time();
  // This removes the old playback, so a sought position had to be copied to startAt_ before it.
  Audio().StopOwn(*this);
  Audio().Start(*this, file_, startAt_, AudioSystem::Role::kOwn);
  // Both are used up here, so a second Play in the same frame starts from the beginning.
  startAt_ = 0;
  soughtInFrame_ = -1;
}

void AudioSource::PlayClip(const Asset<AudioClip>& clip) {
  // Setting the same clip again changes nothing, so one that was paused resumes from where it was.
  SetClip(clip);
  Play();
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip) {
  // The role keeps it apart from the own clip: FindOwn passes over it, it does not loop, and Pause
  // leaves it sounding.
  if (running()) Audio().Start(*this, clip->file(), 0, AudioSystem::Role::kOneShot);
}

void AudioSource::Stop() {
  Audio().StopAll(*this);
  startAt_ = 0;
}

void AudioSource::Pause() {
  // Read before StopOwn, after which time() would return the old startAt_.
  startAt_ = time();
  Audio().StopOwn(*this);
}

void AudioSource::SetClip(const Asset<AudioClip>& clip) {
  clip_ = clip;
  SetFile(clip ? clip->file() : nullptr);
}

void AudioSource::SetLooseClip(const AudioClip& clip) {
  clip_ = {};
  SetFile(clip.file());
}

void AudioSource::SetFile(std::shared_ptr<const SoundFile> file) {
  // The same file again neither interrupts the clip nor loses a paused position.
  if (file == file_) return;
  if (isPlaying()) Audio().StopOwn(*this);
  file_ = std::move(file);
  startAt_ = 0;
}

std::string_view AudioSource::clipName() const { return file_ ? std::string_view(file_->name()) : std::string_view(); }

float AudioSource::time() const {
  const AudioSystem::Playback* own = Audio().FindOwn(*this);
  return own ? static_cast<float>(own->time) : startAt_;
}

void AudioSource::SetTime(float seconds) {
  // Kept within the clip: 12 in a clip of 10 seconds becomes 10. Without a file it is 0.
  const float position = file_ ? std::clamp(seconds, 0.f, static_cast<float>(file_->seconds())) : 0;
  if (AudioSystem::Playback* own = Audio().FindOwn(*this)) {
    Audio().Seek(*own, position);
    // Lets a Play later in this frame keep the new position instead of starting over.
    soughtInFrame_ = Time::frame();
  } else {
    startAt_ = position;
  }
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace rb
