#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rb {

struct GifFrame {
  int Width = 0;              // pixels
  int Height = 0;             // pixels
  std::vector<uint8_t> Data;  // RGBA, bottom row first; alpha is ignored
};

// Writes an animated GIF89a with a palette of its own for each frame. Any one thread may use it.
class GifEncoder {
 public:
  // `repeat`: -1 plays once, 0 loops for ever, n loops n times. `quality`: every how-manieth pixel the palette is
  // learnt from, 1..100.
  GifEncoder(int repeat, int quality);

  void SetDelay(int milliseconds);
  void Start(std::filesystem::path path);
  // The first frame sets the size of the picture; a frame of another size is scaled to it.
  void AddFrame(const GifFrame& frame);
  // The file appears whole or not at all. False when it could not be made.
  bool Finish();

 private:
  void Append(void* block, int size);

  int repeat;
  int quality;
  int delay = 0;  // hundredths of a second
  int width = 0;
  int height = 0;
  bool failed = false;
  std::filesystem::path path;
  std::string bytes;
};

}  // namespace rb
