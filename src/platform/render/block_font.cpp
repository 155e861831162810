#include "platform/render/block_font.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace rb {
namespace {

struct Glyph {
  char letter;
  std::string_view rows;  // from the top, a space between them
};

constexpr Glyph kGlyphs[] = {{'A', "### #.# ### #.# #.#"},
                             {'B', "##. #.# ##. #.# ##."},
                             {'C', "### #.. #.. #.. ###"},
                             {'D', "##. #.# #.# #.# ##."},
                             {'E', "### #.. ##. #.. ###"},
                             {'F', "### #.. ##. #.. #.."},
                             {'G', "#### #... #.## #..# ####"},
                             {'H', "#.# #.# ### #.# #.#"},
                             {'I', "# # # # #"},
                             {'J', "..# ..# ..# #.# ###"},
                             {'K', "#..# #.#. ##.. #.#. #..#"},
                             {'L', "#.. #.. #.. #.. ###"},
                             {'M', "#...# ##.## #.#.# #...# #...#"},
                             {'N', "#..# ##.# #.## #..# #..#"},
                             {'O', "### #.# #.# #.# ###"},
                             {'P', "### #.# ### #.. #.."},
                             {'Q', "###. #.#. #.#. #.#. ####"},
                             {'R', "### #.# ##. #.# #.#"},
                             {'S', "### #.. ### ..# ###"},
                             {'T', "### .#. .#. .#. .#."},
                             {'U', "#.# #.# #.# #.# ###"},
                             {'V', "#.# #.# #.# #.# .#."},
                             {'W', "#...# #...# #.#.# #.#.# .#.#."},
                             {'X', "#.# #.# .#. #.# #.#"},
                             {'Y', "#.# #.# ### .#. .#."},
                             {'Z', "### ..# .#. #.. ###"},
                             {'0', "### #.# #.# #.# ###"},
                             {'1', "## .# .# .# .#"},
                             {'2', "### ..# ### #.. ###"},
                             {'3', "### ..# .## ..# ###"},
                             {'4', "#.# #.# ### ..# ..#"},
                             {'5', "### #.. ### ..# ##."},
                             {'6', "### #.. ### #.# ###"},
                             {'7', "### ..# ..# .#. .#."},
                             {'8', "### #.# ### #.# ###"},
                             {'9', "### #.# ### ..# ###"},
                             {'!', "# # # . #"},
                             {'?', "### ..# .## ... .#."},
                             {'.', ". . . . #"},
                             {',', ". . . # #"},
                             {':', ". # . # ."},
                             {'-', ".. .. ## .. .."},
                             {'+', "... .#. ### .#. ..."},
                             {'/', "..# ..# .#. #.. #.."},
                             {'\'', "# # . . ."},
                             {'<', "..# .#. #.. .#. ..#"},
                             {'>', "#.. .#. ..# .#. #.."},
                             {'_', "... ... ... ... ###"},
                             {'$', ".### #.#. .##. .#.# ###."},
                             {'&', ".#.. #.#. .#.# #.#. .#.#"},
                             {'%', "#.# ..# .#. #.. #.#"}};
constexpr int kSpaceWidth = 2;

// Covers the glyph's cells with bars, the largest first, and returns its width.
int AddBars(std::string_view rows, int left, std::vector<BlockText::Bar>& bars) {
  const int width = static_cast<int>(rows.find(' '));
  std::string open(rows);
  const auto cell = [&](int x, int y) -> char& { return open[y * (width + 1) + x]; };
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < BlockText::kHeight; ++y) {
      if (cell(x, y) != '#') continue;
      int across = 1, down = 1;
      while (x + across < width && cell(x + across, y) == '#') ++across;
      while (y + down < BlockText::kHeight && cell(x, y + down) == '#') ++down;
      (down >= across ? across : down) = 1;
      for (int i = 0; i < across * down; ++i) cell(x + i % across, y + i / across) = '.';
      bars.push_back({left + x, y, across, down});
    }
  }
  return width;
}

}  // namespace

BlockText::BlockText(std::string_view text) {
  for (const unsigned char letter : text) {
    const Glyph* glyph = std::ranges::find(kGlyphs, std::toupper(letter), &Glyph::letter);
    width += glyph == std::end(kGlyphs) ? kSpaceWidth : AddBars(glyph->rows, width, bars) + 1;
  }
  width = std::max(width - 1, 0);
}

}  // namespace rb
