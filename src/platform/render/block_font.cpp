/*
 * Turns text into rectangles on a grid of cells. BlockText looks each letter up in a table of
 * glyphs, has Cover find the bars for it by an exhaustive search with backtracking, and moves
 * those bars to the right by the width used so far. Cover works on its own copy of the glyph,
 * marking cells as taken and free again while it tries one bar after another.
 */
#include "platform/render/block_font.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace rb {
namespace {

struct Glyph {
  char letter;
  std::string_view rows;  // from the top, a space between them
};

// Every glyph needs five rows of equal width, since the first space gives the width and the cells
// are found by counting from it. Letters stand here as capitals because the lookup raises the case
// of the text first.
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

// The bars that cover a glyph, chosen so that the smallest is as large as can be, and then as few as will do: faces too
// small for the picture are left out, and a letter that loses one thin bar first reads as another ("0" as "11").
class Cover {
 public:
  // The search runs to its end here, so `best_` is final once the constructor returns. The members
  // it uses are set by then, those with default values included.
  explicit Cover(std::string_view rows) : width_(static_cast<int>(rows.find(' '))), open_(rows) { Search(); }

  int width() const { return width_; }
  const std::vector<BlockText::Bar>& bars() const { return best_; }

 private:
  // The rows stay in one string, so a step down is the width plus one for the space. In "A", three
  // wide, cell (2, 1) is character 6.
  char& Cell(int x, int y) { return open_[y * (width_ + 1) + x]; }
  static int Area(const BlockText::Bar& bar) { return bar.width * bar.height; }

  // Each uncovered cell met in reading order is the top left corner of the bar that takes it.
  void Search() {
    // The first free cell has no free cell above it or to its left in its row, so some bar must
    // start there. Trying just the bars from this corner therefore misses no cover and meets none
    // twice in another order.
    const size_t first = open_.find('#');
    if (first == std::string::npos) {
      // No cell is left, so `bars_` is a whole cover. For "L", a 1 x 5 bar with a 2 x 1 bar has a
      // smallest area of 2; a 1 x 4 bar with a 3 x 1 bar has 3 and wins.
      if (smallest_ > bestSmallest_ || best_.empty() || bars_.size() < best_.size()) {
        best_ = bars_;
        bestSmallest_ = smallest_;
      }
      return;
    }
    const int x = static_cast<int>(first) % (width_ + 1), y = static_cast<int>(first) / (width_ + 1);
    int widest = width_ - x;
    // Each further row can only narrow the bar, as every row of it must be filled from the left
    // edge on. After a row with no run `widest` is 0 and the remaining turns place nothing.
    for (int down = 1; y + down <= BlockText::kHeight; ++down) {
      int run = 0;
      while (run < widest && Cell(x + run, y + down - 1) == '#') ++run;
      widest = run;
      for (int across = 1; across <= widest; ++across) Place({x, y, across, down});
    }
  }

  // Tries one bar and everything that can follow it, then puts the cells, the list and `smallest_`
  // back as they were. The loops in Search rely on that, for they go on reading the same cells
  // afterwards.
  void Place(const BlockText::Bar& bar) {
    // More bars can only lower the smallest area and raise the count, so a branch that is no
    // better now can be dropped. Ties are dropped too: of equal covers the first one found stays.
    const int smallest = std::min(smallest_, Area(bar));
    // Worse than the best already found, whatever follows.
    if (!best_.empty() &&
        (smallest < bestSmallest_ || (smallest == bestSmallest_ && bars_.size() + 1 >= best_.size()))) {
      return;
    }
    Fill(bar, '.');
    bars_.push_back(bar);
    const int before = std::exchange(smallest_, smallest);
    Search();
    smallest_ = before;
    bars_.pop_back();
    Fill(bar, '#');
  }

  void Fill(const BlockText::Bar& bar, char mark) {
    for (int i = 0; i < Area(bar); ++i) Cell(bar.x + i % bar.width, bar.y + i / bar.width) = mark;
  }

  int width_;
  std::string open_;
  std::vector<BlockText::Bar> bars_, best_;
  // The largest int lets the first bar set the smallest area, whatever its size.
  int smallest_ = std::numeric_limits<int>::max(), bestSmallest_ = 0;
};

}  // namespace

BlockText::BlockText(std::string_view text) {
  for (const unsigned char letter : text) {
    // The letter is unsigned because toupper is undefined for negative values other than EOF,
    // which a plain char may hold.
    const Glyph* glyph = std::ranges::find(kGlyphs, std::toupper(letter), &Glyph::letter);
    // A space, like any character without a glyph, just moves on. With the gap that follows a
    // letter, "A B" has three empty cells between its letters.
    if (glyph == std::end(kGlyphs)) {
      width += kSpaceWidth;
      continue;
    }
    const Cover cover(glyph->rows);
    for (BlockText::Bar bar : cover.bars()) {
      bar.x += width;
      bars.push_back(bar);
    }
    width += cover.width() + 1;
  }
  // Takes off the gap after the last letter: "A B" adds up to 10 and ends as 9. Empty text would
  // give -1, hence the floor at 0.
  width = std::max(width - 1, 0);
}

}  // namespace rb
