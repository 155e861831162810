/*
 * Checks how BlockText cuts glyphs into bars. Single characters are tested for the number of bars
 * and the smallest one; a long text for bars that leave the grid or overlap; and a short one for
 * its width and its number of cells.
 */
#include "platform/render/block_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace rb {
namespace {

int Smallest(const BlockText& text) {
  int smallest = 1 << 20;
  for (const BlockText::Bar& bar : text.bars) smallest = std::min(smallest, bar.width * bar.height);
  return smallest;
}

// Distant faces below a few pixels are left out, so a letter's thinnest bar decides when it starts to read wrongly.
TEST(BlockText, GlyphsAreCutIntoEvenBars) {
  // The 12 cells of "0" make four bars of 3. Two full sides of 5 with two caps of 1 would be four
  // bars as well, but with a smallest of 1.
  const struct {
    const char* text;
    int smallest, bars;
  } kCases[] = {{"0", 3, 4}, {"1", 2, 2}, {"I", 5, 1}, {"-", 2, 1}};
  for (const auto& one : kCases) {
    const BlockText text(one.text);
    EXPECT_EQ(Smallest(text), one.smallest) << one.text;
    EXPECT_EQ(text.bars.size(), one.bars) << one.text;
  }
}

TEST(BlockText, BarsCoverEachCellOnce) {
  const BlockText text("ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789!?.,:-+/'<>_$&%");
  std::vector<int> covered(text.width * BlockText::kHeight);
  for (const BlockText::Bar& bar : text.bars) {
    ASSERT_GE(bar.x, 0);
    ASSERT_LE(bar.x + bar.width, text.width);
    ASSERT_LE(bar.y + bar.height, BlockText::kHeight);
    for (int i = 0; i < bar.width * bar.height; ++i)
      ++covered[(bar.y + i / bar.width) * text.width + bar.x + i % bar.width];
  }
  EXPECT_TRUE(std::ranges::all_of(covered, [](int times) { return times <= 1; }));
  // "8": 13 cells, "0": 12, "I": 5.
  EXPECT_EQ(BlockText("80I").width, 3 + 1 + 3 + 1 + 1);
  // The counts above find overlaps; this sum finds cells left out.
  int cells = 0;
  for (const BlockText::Bar& bar : BlockText("80I").bars) cells += bar.width * bar.height;
  EXPECT_EQ(cells, 13 + 12 + 5);
}

}  // namespace
}  // namespace rb
