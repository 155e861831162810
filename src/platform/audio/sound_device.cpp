/*
 * Plays sound files through a fixed pool of OpenAL sources. Start finds or makes the file's
 * buffer, claims a channel and gives it a new voice number; Adjust, Stop and PlayOut look the
 * channel up by that number and do nothing once it is gone. Update must run regularly, since it
 * alone ends fades, collects finished voices and drops buffers that have gone unused. Channels
 * point into the buffer map, whose entries stay in place while others come and go.
 */
#include "platform/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/sound_file.h"
#include "platform/base/log.h"

namespace rb {
namespace {

constexpr size_t kVoices = 48;
// OpenAL ramps a change of gain but not a stop, so a voice is turned down and given this long, or it would click.
constexpr float kFadeSeconds = 0.06f;
constexpr float kKeepMusicSeconds = 3, kKeepEffectSeconds = 60;

// Runs on a worker thread for music. That works because OpenAL's current context holds for the
// whole process, not for one thread.
ALuint Upload(const std::shared_ptr<const SoundFile>& file) {
  const std::vector<int16_t> samples = file->Decode();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, file->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), file->rate());
  return buffer;
}

bool IsBusy(const std::shared_future<unsigned>& work) {
  // Only a task still running gives a timeout. An effect's deferred task has already been run by
  // the wait in Start, so it counts as ready.
  return work.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

}  // namespace

struct SoundDevice::Context {
  Context(ALCdevice* opened, const ALCint* attributes)
      : device(opened), context(device ? alcCreateContext(device, attributes) : nullptr) {
    if (context) alcMakeContextCurrent(context);
  }
  ~Context() {
    // A context must not be current when it is destroyed, and must be gone before its device is
    // closed.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device;
  ALCcontext* context;
};

std::unique_ptr<SoundDevice> SoundDevice::Open() {
  auto context = std::make_unique<Context>(alcOpenDevice(nullptr), nullptr);
  // A missing device also leaves the context null, so this one test covers both failures.
  if (context->context) return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(context)));
  Log::Warning("There is no sound device: playing in silence.");
  return nullptr;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
  // Pairs of key and value, ended by 0. Stereo floats make one frame two floats, which is how
  // Listen fills each Vec2.
  const ALCint format[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  return std::unique_ptr<SoundDevice>(
      new SoundDevice(std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr), format)));
}

SoundDevice::SoundDevice(std::unique_ptr<Context> context) : context_(std::move(context)), channels_(kVoices) {
  // Loudness comes from gain alone; a source's position serves only to pan it.
  alDistanceModel(AL_NONE);
  for (Channel& channel : channels_) {
    alGenSources(1, &channel.source);
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo goes to the speakers as it is
  }
}

SoundDevice::~SoundDevice() {
  // Sources go first, because OpenAL refuses to delete a buffer that a source still holds. The
  // context, a member, outlives this body.
  for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
  for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer.id.get());
}

SoundDevice::Voice SoundDevice::Start(const std::shared_ptr<const SoundFile>& file, double fromSeconds,
                                      const Setting& setting) {
  Buffer& buffer = buffers_[file];
  // Marked even when no voice is given, so music that is asked for again each frame is not dropped
  // while it waits.
  buffer.usedAt = now_;
  if (!buffer.id.valid()) {
    // Music decodes on its own thread, and Start gives kNoVoice until it is done. An effect is
    // decoded here, within the wait, and can sound at once.
    buffer.id = std::async(file->music() ? std::launch::async : std::launch::deferred, Upload, file);
    if (!file->music()) buffer.id.wait();
  }
  Channel* channel = IsBusy(buffer.id) ? nullptr : Claim(setting.gain);
  if (!channel) return kNoVoice;
  *channel = {channel->source, Channel::State::kPlaying, ++lastVoice_, &buffer};
  alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer.id.get()));
  alSourcef(channel->source, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
  // Finds the channel by its voice, so the number must have been assigned before this call.
  Adjust(channel->voice, setting);
  alSourcePlay(channel->source);
  return channel->voice;
}

bool SoundDevice::Adjust(Voice voice, const Setting& setting) {
  Channel* channel = Find(voice);
  if (!channel) return false;
  channel->gain = setting.gain;
  alSourcef(channel->source, AL_GAIN, setting.gain);
  alSourcef(channel->source, AL_PITCH, setting.pitch);
  alSourcei(channel->source, AL_LOOPING, setting.loop);
  // The listener stays at the origin, looking along -z.
  alSource3f(channel->source, AL_POSITION, setting.pan, 0, -std::sqrt(1 - setting.pan * setting.pan));
  return true;
}

void SoundDevice::Stop(Voice voice) {
  Channel* channel = Find(voice);
  if (!channel) return;
  alSourcef(channel->source, AL_GAIN, 0);
  // The channel keeps its voice and buffer until Update has counted the fade down. At 60 frames a
  // second, 0.06 s ends in the fourth update.
  channel->state = Channel::State::kFading;
  channel->gain = 0;
  channel->fadeLeft = kFadeSeconds;
}

void SoundDevice::PlayOut(Voice voice) {
  Channel* channel = Find(voice);
  if (!channel) return;
  alSourcei(channel->source, AL_LOOPING, AL_FALSE);
  channel->state = Channel::State::kPlayingOut;
  // Only the rank used by Claim changes; OpenAL's own gain is left alone, so the sound keeps its
  // loudness.
  channel->gain = 0;  // the first to give way
}

void SoundDevice::Update(float seconds) {
  now_ += seconds;
  for (Channel& channel : channels_) {
    // Comes before any Free below, so a buffer's idle time counts from the last frame in which a
    // channel held it. This also keeps the sweep from deleting a buffer in use.
    if (channel.buffer) channel.buffer->usedAt = now_;
    if (channel.state == Channel::State::kFading && (channel.fadeLeft -= seconds) <= 0) Free(channel);
    if (channel.state == Channel::State::kPlayingOut) {
      ALint state = 0;
      alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING) Free(channel);
    }
  }
  std::erase_if(buffers_, [this](const auto& entry) {
    const auto& [file, buffer] = entry;
    const double unusedFor = now_ - buffer.usedAt;
    // A buffer still being decoded stays, since get() would hold up the frame until it was done.
    if (unusedFor < (file->music() ? kKeepMusicSeconds : kKeepEffectSeconds) || IsBusy(buffer.id)) return false;
    alDeleteBuffers(1, &buffer.id.get());
    return true;
  });
}

std::vector<Vec2> SoundDevice::Listen(int frames) {
  // Nothing hurries this device, so it waits for the music, and hears the same on any machine.
  for (const auto& [file, buffer] : buffers_) buffer.id.wait();
  std::vector<Vec2> heard(static_cast<size_t>(frames));
  alcRenderSamplesSOFT(context_->device, heard.data(), frames);
  return heard;
}

SoundDevice::Channel* SoundDevice::Find(Voice voice) {
  const auto found = std::ranges::find(channels_, voice, &Channel::voice);
  return found == channels_.end() ? nullptr : &*found;
}

SoundDevice::Channel* SoundDevice::Claim(float gain) {
  // Free channels carry kNoVoice, so looking for that finds one.
  if (Channel* unused = Find(kNoVoice)) return unused;
  // The margin keeps two sounds of about one loudness from taking a voice from each other frame after frame.
  Channel& quietest = *std::ranges::min_element(channels_, {}, &Channel::gain);
  // With the quietest at 0.4 the bar is 0.6: a sound of 0.5 is refused, one of 0.7 takes the
  // channel. Fading and playing-out channels stand at 0 and yield to any audible sound.
  if (quietest.gain * 1.5f >= gain) return nullptr;
  Free(quietest);
  return &quietest;
}

void SoundDevice::Free(Channel& channel) {
  alSourceStop(channel.source);
  // Lets go of the buffer, which could not be deleted otherwise.
  alSourcei(channel.source, AL_BUFFER, 0);
  channel = {channel.source};
}

}  // namespace rb
