#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/data/assets.h"

namespace rb {

class SoundFile;

// A baked sound, named as in docs/content/sound.md: "weapons/smg", "music/menu". Loading one reads only its length.
// Its samples are read when it is heard (music's in the background) and released once it has fallen silent.
class AudioClip {
 public:
  explicit AudioClip(std::shared_ptr<const SoundFile> file) : file_(std::move(file)) {}

  static std::unique_ptr<AudioClip> Load(const std::string& name);
  // Calls `done` at the start of the next frame, with an empty asset when the clip cannot be loaded.
  static void LoadAsync(std::string name, std::function<void(Asset<AudioClip>)> done);
  // From the bytes of an Ogg Vorbis or WAV file, such as a download. Null when they are not one.
  static std::unique_ptr<AudioClip> FromBytes(std::string name, std::string bytes);

  const std::string& name() const;
  float length() const;  // seconds
  const std::shared_ptr<const SoundFile>& file() const { return file_; }

 private:
  std::shared_ptr<const SoundFile> file_;
};

}  // namespace rb
