#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace rb {

using Pixel = std::array<uint8_t, 4>;  // red, green, blue, alpha (not premultiplied)

Pixel ToPixel(Color color);

// A picture in memory, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = {}) : width(columns), height(rows), pixels(columns * rows, fill) {}

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

  // These three cut off what falls outside.
  void Fill(int x, int y, int columns, int rows, Pixel pixel);
  void Write(std::string_view text, int middle, int top, int cellSize, Pixel pixel);
  void Paste(const Bitmap& other, int x, int y);

  void FlipRows();
  Bitmap Halved() const;
  void SavePng(const std::filesystem::path& file) const;  // without alpha; throws on failure

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace rb
