#pragma once

#include <string_view>
#include <vector>

namespace rb {

// Lettering for signs and posters: capitals five cells high, as few rectangles as will do.
struct BlockText {
  static constexpr int kHeight = 5;
  struct Bar {
    int x, y, width, height;  // cells, y down
  };

  explicit BlockText(std::string_view text);

  std::vector<Bar> bars;
  int width = 0;
};

}  // namespace rb
