/*
 * Makes clips around a shared SoundFile, from a baked file or from bytes in memory. Load reports a
 * missing sound through Fail, while LoadAsync and FromBytes log an Error and hand back an empty
 * result.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/sound_file.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"

namespace rb {

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  const std::string file = BakedSoundFile(name);
  if (!Assets::Exists(file)) Fail("there is no sound \"{}\"", name);
  return std::make_unique<AudioClip>(std::make_shared<SoundFile>(name, Assets::Path(file), ""));
}

void AudioClip::LoadAsync(std::string name, std::function<void(Asset<AudioClip>)> done) {
  // The clip is loaded inside the posted task, so its cost falls there and not on the caller.
  MainThread::Post([name = std::move(name), done = std::move(done)] {
    Asset<AudioClip> clip;
    try {
      clip = Asset<AudioClip>(name);
    } catch (const Error& error) {
      Log::Warning("{}", error.what());
    }
    // Outside the try, so an Error thrown by `done` is not taken for a failed load.
    done(clip);
  });
}

std::unique_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes) {
  try {
    return std::make_unique<AudioClip>(std::make_shared<SoundFile>(std::move(name), "", std::move(bytes)));
  } catch (const Error& error) {
    Log::Warning("{}", error.what());
    return nullptr;
  }
}

const std::string& AudioClip::name() const { return file_->name(); }

float AudioClip::length() const { return static_cast<float>(file_->seconds()); }

}  // namespace rb
