#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

// Music is long: it is baked compressed and decoded in the background.
inline bool IsMusic(std::string_view clipName) { return clipName.starts_with("music/"); }
// The world's own sounds, such as thunder, belong to it wherever they are played from.
inline bool IsWorldSound(std::string_view clipName) { return clipName.starts_with("world/"); }

// Where the bake puts a clip, within the assets.
std::string BakedSoundFile(std::string_view clipName);

// An encoded sound, on disk or in memory. Safe on any thread.
class SoundFile {
 public:
  // Reads the header from `path` or, when that is empty, from `bytes`. Throws when it is not a mono or stereo sound.
  SoundFile(std::string name, std::filesystem::path path, std::string bytes);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  double seconds() const { return seconds_; }
  bool music() const { return path_.empty() || IsMusic(name_); }
  bool world() const { return IsWorldSound(name_); }

  // Channels interleaved. Shorter than promised, or empty, when the file has been damaged since.
  std::vector<int16_t> Decode() const;

 private:
  std::string name_;
  std::filesystem::path path_;
  std::string bytes_;
  int channels_ = 0;
  int rate_ = 0;  // Hz
  double seconds_ = 0;
};

}  // namespace rb
