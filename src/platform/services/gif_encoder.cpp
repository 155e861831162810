/*
 * Builds the whole animation in memory and touches the disk only in Finish. The order is Start,
 * AddFrame for each picture, then Finish; a delay applies to the frames added after it is set. Any
 * failed step spoils the animation until the next Start.
 */
#include "platform/services/gif_encoder.h"

#include <gd.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/storage/files.h"

namespace rb {
namespace {

using Picture = std::unique_ptr<gdImage, decltype(&gdImageDestroy)>;

Picture Upright(const GifFrame& frame, int width, int height) {
  Picture picture(gdImageCreateTrueColor(width, height), gdImageDestroy);
  for (int y = 0; picture && y < height; ++y) {
    // Flips the picture and picks the nearest source row: for 4 rows scaled to 2, y = 0 reads row
    // 3 and y = 1 reads row 1.
    const size_t row = frame.Height - 1 - y * frame.Height / height;
    for (int x = 0; x < width; ++x) {
      const uint8_t* pixel = &frame.Data[(row * frame.Width + x * frame.Width / width) * 4];
      picture->tpixels[y][x] = gdTrueColor(pixel[0], pixel[1], pixel[2]);
    }
  }
  return picture;
}

}  // namespace

GifEncoder::GifEncoder(int repeat, int quality) : repeat(std::max(repeat, -1)), quality(std::clamp(quality, 1, 100)) {
  // The library's own handler prints to the terminal; its failures reach us as null results anyway.
  [[maybe_unused]] static const bool quiet = (gdSetErrorMethod([](int, const char*, va_list) {}), true);
}

// Halves go to the even neighbour in the default rounding mode: 25 ms becomes 2, 35 ms becomes 4.
void GifEncoder::SetDelay(int milliseconds) { delay = static_cast<int>(std::nearbyint(milliseconds / 10.0f)); }

void GifEncoder::Start(std::filesystem::path file) {
  path = std::move(file);
  bytes.clear();
  failed = false;
}

void GifEncoder::AddFrame(const GifFrame& frame) {
  const bool isFirst = bytes.empty();
  if (isFirst) {
    width = frame.Width;
    height = frame.Height;
  }
  const Picture full = Upright(frame, width, height);
  const Picture reduced(full ? gdImageNeuQuant(full.get(), gdMaxColors, quality) : nullptr, gdImageDestroy);
  failed |= !reduced;
  if (failed) return;
  int size = 0;
  if (isFirst) {
    void* header = gdImageGifAnimBeginPtr(reduced.get(), &size, /*GlobalCM=*/0, repeat);
    Append(header, size);
  }
  void* image = gdImageGifAnimAddPtr(reduced.get(), &size, /*LocalCM=*/1, 0, 0, delay, gdDisposalNone, nullptr);
  Append(image, size);
}

bool GifEncoder::Finish() {
  if (failed || bytes.empty()) return false;
  int size = 0;
  void* trailer = gdImageGifAnimEndPtr(&size);
  Append(trailer, size);
  // Tested again because the trailer itself may have failed.
  return !failed && WriteWholeFile(path, bytes);
}

// Takes ownership of a block the library allocated: copies it, then frees it. A null block marks
// the failure.
void GifEncoder::Append(void* block, int size) {
  failed |= block == nullptr;
  if (block) bytes.append(static_cast<const char*>(block), size);
  gdFree(block);
}

}  // namespace rb
