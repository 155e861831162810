#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"

namespace rb {

// A small texture painted from a recipe in config/textures.json.
struct Pattern {
  static constexpr int kSize = 64;  // pixels

  std::string name;
  int layer = 0;   // in the renderer's texture array, from 1
  float tile = 4;  // the units that one repeat covers
  Bitmap image;
};

class Patterns {
 public:
  static const std::vector<Pattern>& All();
  static const Pattern& Get(std::string_view name);  // throws for an unknown name
};

}  // namespace rb
