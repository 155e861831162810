/*
 * Reads sounds with libsndfile, from a path or from bytes held in memory. The constructor opens
 * the file only for its header and keeps the channels, rate and length; Decode opens it afresh for
 * the samples. No handle or read position is shared between calls, so several threads can decode
 * one SoundFile.
 */
#include "platform/audio/sound_file.h"

#include <algorithm>
#include <sndfile.hh>

#include "platform/base/error.h"

namespace rb {
namespace {

// Lets libsndfile read from memory.
struct ByteReader {
  static ByteReader& Of(void* self) { return *static_cast<ByteReader*>(self); }
  static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t from = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Size(self) : 0;
    // Kept within the bytes: of 100, a seek to 10 before the end gives 90, and 20 further on gives
    // 100. Read depends on this, as copy() throws when the position lies past the end.
    return Of(self).position = std::clamp<sf_count_t>(from + offset, 0, Size(self));
  }
  static sf_count_t Read(void* out, sf_count_t count, void* self) {
    const auto copied = static_cast<sf_count_t>(
        Of(self).bytes.copy(static_cast<char*>(out), static_cast<size_t>(count), static_cast<size_t>(Tell(self))));
    Of(self).position += copied;
    return copied;
  }

  std::string_view bytes;
  sf_count_t position = 0;
  // The order is libsndfile's: length, seek, read, write, tell. Write is null because files are
  // only read.
  SF_VIRTUAL_IO calls{Size, Seek, Read, nullptr, Tell};
};

SndfileHandle Open(const std::filesystem::path& path, ByteReader& memory) {
  // The handle keeps a pointer to `memory`, so callers declare the reader first and it outlives
  // the handle.
  return path.empty() ? SndfileHandle(memory.calls, &memory) : SndfileHandle(path.string());
}

}  // namespace

std::string BakedSoundFile(std::string_view clipName) {
  // "music/theme" becomes "baked/sounds/music/theme.ogg", and "world/thunder" becomes
  // "baked/sounds/world/thunder.wav".
  return fmt::format("baked/sounds/{}.{}", clipName, IsMusic(clipName) ? "ogg" : "wav");
}

SoundFile::SoundFile(std::string name, std::filesystem::path path, std::string bytes)
    : name_(std::move(name)), path_(std::move(path)), bytes_(std::move(bytes)) {
  ByteReader memory{bytes_};
  const SndfileHandle file = Open(path_, memory);
  if (file.error() || file.frames() <= 0 || file.channels() > 2) Fail("the sound \"{}\" cannot be read", name_);
  channels_ = file.channels();
  rate_ = file.samplerate();
  seconds_ = static_cast<double>(file.frames()) / rate_;
}

std::vector<int16_t> SoundFile::Decode() const {
  ByteReader memory{bytes_};
  SndfileHandle file = Open(path_, memory);
  std::vector<int16_t> samples;
  if (file.error()) return samples;
  // A download's header may claim any length.
  constexpr sf_count_t kMostSamples = 64'000'000;
  // The frames are capped before they are multiplied, so a huge claim cannot overflow. Stereo
  // stops at 32 million frames, which is 64 million samples.
  samples.resize(static_cast<size_t>(std::min(file.frames(), kMostSamples / channels_) * channels_));
  // Cut to what was really read.
  samples.resize(static_cast<size_t>(file.read(samples.data(), std::ssize(samples))));
  return samples;
}

}  // namespace rb
