/*
 * Keeps a list of playbacks, moves their times on each frame, and then makes the device's voices
 * match. The times are counted here and not asked of the device, so playbacks also run and end
 * without one. Start and RemoveIf keep each source's sounding_ equal to its entries in the list. A
 * playback may be without a voice while it is inaudible or suspended, and gets a new one at its
 * current time.
 */
#include "platform/audio/audio_system.h"

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_file.h"
#include "platform/data/journal.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"

namespace rb {
namespace {

// Room set aside at the start, not a limit.
constexpr size_t kUsualPlaybacks = 256;
// Below this a playback gives up its voice, but its time goes on.
constexpr float kInaudibleGain = 0.003f;
constexpr float kPausedMusicGain = 0.35f;
// Less than 1 keeps a sound at the listener's side from being in one ear only.
constexpr float kWidestPan = 0.8f;

bool Loops(const AudioSystem::Playback& playback) {
  return playback.role == AudioSystem::Role::kOwn && playback.source->loop;
}

// Falls with the distance as real sound does, and is bent down to reach nothing at the far limit.
float RollOff(const AudioSource& source, float distance) {
  if (distance >= source.maxDistance) return 0;
  if (distance <= source.minDistance) return 1;
  // Here the distance lies strictly between the two limits. With 8 and 60, a distance of 34 gives
  // way 0.5 and a gain of 8 / 34 * 0.75, about 0.18.
  const float way = InverseLerp(source.minDistance, source.maxDistance, distance);
  return source.minDistance / distance * (1 - way * way);
}

}  // namespace

AudioSystem::AudioSystem() {
  playbacks_.reserve(kUsualPlaybacks);
  if (!Runtime::Get().options().headless) device_ = SoundDevice::Open();
}

SoundDevice& AudioSystem::UseDevice(std::unique_ptr<SoundDevice> device) { return *(device_ = std::move(device)); }

void AudioSystem::Start(AudioSource& source, std::shared_ptr<const SoundFile> file, double time, Role role) {
  if (Journal::recording()) Journal::Note("sounds", file->name());
  // No voice is started yet; Sound does that in LateFrame. Adding may move the list, so pointers
  // from FindOwn must not be kept across a Start.
  playbacks_.push_back({&source, std::move(file), time, role});
  ++source.sounding_;
}

AudioSystem::Playback* AudioSystem::FindOwn(const AudioSource& source) {
  if (!source.isPlaying()) return nullptr;
  for (Playback& playback : playbacks_) {
    if (playback.source == &source && playback.role == Role::kOwn) return &playback;
  }
  return nullptr;
}

void AudioSystem::Seek(Playback& playback, double time) {
  // The old voice is at the wrong place. Without it, Sound starts another at the new time, and
  // `fresh` stops Advance from first adding a frame to it.
  Silence(playback);
  playback.time = time;
  playback.fresh = true;
}

template <class Test>
void AudioSystem::RemoveIf(Test test) {
  std::erase_if(playbacks_, [&](Playback& playback) {
    if (!test(playback)) return false;
    Silence(playback);
    // Keeps isPlaying() true to the list; FindOwn and StopAll rely on it to return early.
    --playback.source->sounding_;
    return true;
  });
}

void AudioSystem::StopOwn(const AudioSource& source) {
  if (const Playback* own = FindOwn(source)) RemoveIf([own](const Playback& playback) { return &playback == own; });
}

void AudioSystem::StopAll(const AudioSource& source) {
  if (source.isPlaying()) RemoveIf([&](const Playback& playback) { return playback.source == &source; });
}

void AudioSystem::Silence(Playback& playback) {
  // Voices are given out by Sound, which runs only with a device, so device_ is not touched
  // without one. Clearing the voice makes a second call do nothing.
  if (playback.voice != SoundDevice::kNoVoice) device_->Stop(std::exchange(playback.voice, SoundDevice::kNoVoice));
}

void AudioSystem::LateFrame() {
  // Sound goes on at time scale 0, but not behind whatever has suspended the game.
  const bool suspended = Time::halted() && Time::scale() > 0;
  if (suspended || Runtime::Get().applicationPaused()) {
    // Advance is not called here, so the times stand still and the sounds later resume where they
    // were.
    for (Playback& playback : playbacks_) Silence(playback);
  } else {
    Advance(Time::unscaledDelta());
    if (device_) Sound();
  }
  if (device_) device_->Update(Time::unscaledDelta());
}

void AudioSystem::ApplicationPaused(bool paused) {
  if (!paused) return;
  // Silences at once, without waiting for LateFrame. Resuming needs nothing here, as Sound starts
  // the voices again.
  for (Playback& playback : playbacks_) Silence(playback);
}

void AudioSystem::Advance(float seconds) {
  const float target = mix.snapshot == MixerSnapshot::kPaused ? 1 : 0;
  // A full change takes `transition` seconds: at 0.5, a frame of 0.1 moves the share by 0.2. At 0
  // it jumps, which also avoids dividing by zero.
  mix.pausedShare = mix.transition > 0 ? MoveTowards(mix.pausedShare, target, seconds / mix.transition) : target;
  RemoveIf([&](Playback& playback) {
    // A new or sought playback skips one step, so it is first heard at its exact start. Later,
    // pitch 2 moves it 0.2 in a frame of 0.1 seconds.
    if (!std::exchange(playback.fresh, false)) playback.time += seconds * playback.source->pitch();
    // Wrapped before the test for the end, so a loop goes on: 3.1 in a clip of 3 seconds becomes
    // 0.1.
    if (Loops(playback)) playback.time = std::fmod(playback.time, playback.file->seconds());
    if (playback.time < playback.file->seconds()) return false;
    // The device runs a little behind the frames, and still has the last of the clip to play.
    if (playback.voice != SoundDevice::kNoVoice) device_->PlayOut(std::exchange(playback.voice, SoundDevice::kNoVoice));
    // The voice was handed to PlayOut and cleared, so Silence in RemoveIf does not cut off its
    // tail.
    return true;
  });
}

void AudioSystem::Sound() {
  // Without a main camera the listener stays where it last was.
  if (const Camera* camera = Camera::Main()) listener = {camera->position(), camera->object().rotation()};
  for (Playback& playback : playbacks_) {
    const SoundDevice::Setting setting = SettingOf(playback);
    if (setting.gain < kInaudibleGain || setting.pitch <= 0) {
      Silence(playback);
    } else if (playback.voice == SoundDevice::kNoVoice || !device_->Adjust(playback.voice, setting)) {
      // Reached with no voice, or when Adjust returns false for the old one; either way the sound
      // joins at its current time.
      playback.voice = device_->Start(playback.file, playback.time, setting);
    }
  }
}

SoundDevice::Setting AudioSystem::SettingOf(const Playback& playback) const {
  const AudioSource& source = *playback.source;
  SoundDevice::Setting setting{source.volume() * mix.listenerVolume, source.pitch(), 0, Loops(playback)};
  const bool ofTheWorld = source.spatial || setting.loop || playback.file->world();
  // In the pause music is lowered, sounds of the world fall silent and the rest stay in full.
  // Halfway there, music is at Lerp(1, 0.35, 0.5) = 0.675.
  const float gainInPause = playback.file->music() ? kPausedMusicGain : ofTheWorld ? 0 : 1;
  setting.gain *= Lerp(1.f, gainInPause, mix.pausedShare);
  if (source.spatial) {
    // In the listener's own space x is the sideways part. With minDistance 8, an offset of 4 along
    // x pans 0.8 * 4 / 8 = 0.4, and one of 20 the full 0.8. The floor of 1 in the divisor prevents
    // division by zero.
    const Vec3 offset = listener.Unapply(source.position());
    const float distance = Length(offset);
    setting.gain *= RollOff(source, distance);
    // What is close, or all around, comes from the middle.
    setting.pan = kWidestPan * offset.x / std::max({distance, source.minDistance, 1.f});
  }
  return setting;
}

}  // namespace rb
