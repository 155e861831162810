#pragma once

#include <array>

#include "platform/net/workers.h"

namespace rb {

template <class T>
class Schema;

constexpr auto NamesOf(ThreadPriority) {
  return std::array{"lowest", "below normal", "normal", "above normal", "highest"};
}

}  // namespace rb

namespace rb::Quorvane::ClipGif {

// How clips are recorded and encoded.
struct GIFSettings {
  static void Describe(Schema<GIFSettings>& type);
  // Throws for a value outside its range.
  void Check() const;

  int capacity() const;  // frames

  int width = 256;  // pixels
  int framePerSecond = 15;
  int repeat = 0;        // -1 plays once, 0 loops for ever, n loops n times
  int quality = 70;      // the palette is learnt from one pixel in so many
  float bufferSize = 3;  // seconds
  ThreadPriority WorkerPriority = ThreadPriority::Highest;
};

}  // namespace rb::Quorvane::ClipGif
