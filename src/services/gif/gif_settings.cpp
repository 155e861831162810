/*
 * Describes the clip settings to the scene schema and rejects values outside their ranges, which
 * the recorder relies on when it divides by the frame rate and sizes its buffer.
 */
#include "services/gif/gif_settings.h"

#include "platform/scene/schema.h"

namespace rb::Quorvane::ClipGif {
namespace {

template <class T>
void CheckRange(const char* name, T value, T low, T high) {
  if (value < low || value > high) Fail("gifSettings: {} must lie between {} and {}", name, low, high);
}

}  // namespace

void GIFSettings::Describe(Schema<GIFSettings>& type) {
  type.Field("width", &GIFSettings::width)
      .Field("framePerSecond", &GIFSettings::framePerSecond)
      .Field("repeat", &GIFSettings::repeat)
      .Field("quality", &GIFSettings::quality)
      .Field("bufferSize", &GIFSettings::bufferSize)
      .Field("WorkerPriority", &GIFSettings::WorkerPriority);
}

void GIFSettings::Check() const {
  CheckRange("width", width, 8, 4096);
  CheckRange("framePerSecond", framePerSecond, 1, 30);
  CheckRange("repeat", repeat, -1, 10);
  CheckRange("quality", quality, 1, 100);
  CheckRange("bufferSize", bufferSize, 0.1f, 10.f);
  // Values can pass one by one and still fail together: 0.1 s at 4 frames a second is 0.4, which
  // rounds to no frame at all.
  if (capacity() < 1) Fail("gifSettings: the buffer is too short to hold a frame");
}

// 3 s at 15 gives 45; the ranges allow at most 300.
int GIFSettings::capacity() const { return RoundToInt(bufferSize * static_cast<float>(framePerSecond)); }

}  // namespace rb::Quorvane::ClipGif
