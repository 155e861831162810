/*
 * Checks how marked-up text becomes placed letters, each with a pen position, a size and perhaps a
 * colour. Most tests go through Set, which lays text out at size 30 and also requires the result
 * to fit its box. PlainText is checked separately for what counts as a tag.
 */
#include "platform/ui/text_layout.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

std::vector<PlacedLetter> Set(std::string_view text, Vec2 box = {1000, 200}, bool wrap = false) {
  std::vector<PlacedLetter> letters;
  const Vec2 size = LayOutText(text, {.size = 30, .align = {0, 1}, .wrap = wrap}, box, letters);
  EXPECT_TRUE(size.x <= box.x && size.y <= box.y) << text;
  return letters;
}

TEST(TextLayout, TagsWorkInEitherCaseAndNest) {
  const auto letters = Set("a<size=55><COLOR=#FF0000>b</COLOR>c</size>d");
  ASSERT_EQ(letters.size(), 4u);
  EXPECT_EQ(letters[1].color, colors::kRed);
  // Closing the colour leaves the enclosing size in force, so c has no colour but is still 55; d
  // is back at 30.
  EXPECT_FALSE(letters[2].color);
  EXPECT_EQ(letters[2].size, 55);
  EXPECT_EQ(letters[3].size, 30);
}

TEST(TextLayout, WhatIsNoTagStaysText) {
  // The last text ends two bytes into a three-byte UTF-8 sequence, and even that must come back
  // unchanged.
  for (const char* text : {"1 < 2 > 0", "<size=big>", "<color=nonsense>", "<3", "caf\xC3\xA9", "cut \xE2\x82"}) {
    EXPECT_EQ(PlainText(text), text);
  }
  EXPECT_EQ(PlainText("</size></color><icon=pause><b>GO</b>"), "GO");
}

TEST(TextLayout, WrapsBetweenWordsAndShrinksOnlyWhenItMust) {
  const auto wrapped = Set("aaaa bbbb", {100, 200}, true);
  EXPECT_EQ(wrapped[4].pen.x, 0);
  // The pen's y grows upward, so a later line has a smaller y.
  EXPECT_LT(wrapped[4].pen.y, wrapped[3].pen.y);
  EXPECT_EQ(wrapped[4].size, 30);
  EXPECT_LT(Set("aaaa bbbb", {100, 200})[0].size, 30);
  EXPECT_LT(Set("aaaa bbbb", {100, 30}, true)[0].size, 30);
}

TEST(TextLayout, AWebAddressBreaksAtItsPathsButKeepsItsSchemeWhole) {
  constexpr std::string_view kAddress = "https://rotborough.example/privacy";
  const auto letters = Set(kAddress, {300, 200}, true);
  // Byte offsets serve as letter indices only because the address is plain ASCII without tags or
  // spaces.
  const auto lineOf = [&](std::string_view part) { return letters[kAddress.find(part)].pen.y; };
  EXPECT_EQ(lineOf("https"), lineOf("://"));
  EXPECT_EQ(lineOf("://"), lineOf("rotborough"));
  EXPECT_LT(lineOf("/privacy"), lineOf("rotborough"));
  EXPECT_EQ(letters[kAddress.find("/privacy")].pen.x, 0);
}

}  // namespace
}  // namespace rb
