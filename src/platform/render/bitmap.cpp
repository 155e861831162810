/*
 * Draws into a plain array of pixels and saves it as a PNG. Write and Paste put their pixels down
 * through Fill, which does the clipping for all three; at() checks nothing, so code that calls it
 * directly must stay inside the picture. Nothing is blended: a new pixel replaces the old one,
 * alpha included.
 */
#include "platform/render/bitmap.h"

#include <fmt/format.h>
#include <gd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include "platform/base/error.h"

#include "platform/render/block_font.h"

namespace rb {

Pixel ToPixel(Color color) {
  // Adding 0.5 before the cut to an integer rounds to the nearest step, so 0.5 gives 128.
  const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Bitmap::Fill(int x, int y, int columns, int rows, Pixel pixel) {
  // Starting at row -2 with 5 rows fills rows 0 to 2; a rectangle wholly outside runs no loop.
  for (int row = std::max(y, 0); row < std::min(y + rows, height); ++row) {
    for (int column = std::max(x, 0); column < std::min(x + columns, width); ++column) at(column, row) = pixel;
  }
}

void Bitmap::Write(std::string_view text, int middle, int top, int cellSize, Pixel pixel) {
  const BlockText block(text);
  // "HI" is 5 cells wide, so at cell size 2 it takes 10 pixels and starts 5 to the left of
  // `middle`.
  const int left = middle - block.width * cellSize / 2;
  for (const BlockText::Bar& bar : block.bars) {
    Fill(left + bar.x * cellSize, top + bar.y * cellSize, bar.width * cellSize, bar.height * cellSize, pixel);
  }
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  for (int row = 0; row < other.height; ++row) {
    for (int column = 0; column < other.width; ++column) Fill(x + column, y + row, 1, 1, other.at(column, row));
  }
}

void Bitmap::FlipRows() {
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width, &at(0, height - 1 - y));
}

Bitmap Bitmap::Halved() const {
  // An odd last column or row is dropped: 5 x 5 becomes 2 x 2.
  Bitmap half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // Weighted by alpha, so that what cannot be seen does not colour an edge.
      int sum[4] = {};
      for (int i = 0; i < 4; ++i) {
        const Pixel& pixel = at(x * 2 + i % 2, y * 2 + i / 2);
        for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * pixel[3];
        sum[3] += pixel[3];
      }
      // Four clear pixels keep the zeros from the constructor, and the division below never meets
      // a zero sum. One opaque red pixel among three clear ones gives full red with alpha 63.
      if (sum[3] == 0) continue;
      for (int channel = 0; channel < 3; ++channel)
        half.at(x, y)[channel] = static_cast<uint8_t>(sum[channel] / sum[3]);
      half.at(x, y)[3] = static_cast<uint8_t>(sum[3] / 4);
    }
  }
  return half;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  const std::unique_ptr<gdImage, decltype(&gdImageDestroy)> picture(gdImageCreateTrueColor(width, height),
                                                                    gdImageDestroy);
  if (!picture) Fail("{}: there is no picture to save", file.string());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture->tpixels[y][x] = gdTrueColor(at(x, y)[0], at(x, y)[1], at(x, y)[2]);
  }
  constexpr int kCompression = 3;
  int size = 0;
  const std::unique_ptr<void, decltype(&gdFree)> bytes(gdImagePngPtrEx(picture.get(), &size, kCompression), gdFree);
  std::ofstream out(file, std::ios::binary);
  // The flush comes before the test, so that an error in writing out the buffer is noticed too.
  if (!bytes || !out.write(static_cast<const char*>(bytes.get()), size).flush()) {
    Fail("{}: cannot be written", file.string());
  }
}

}  // namespace rb
