#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/ui/font.h"

namespace rb {

struct PlacedLetter {
  char32_t letter = 0;
  Font font = Font::kBold;
  float size = 0;              // canvas units
  std::optional<Color> color;  // from a tag; otherwise the text's own
  Vec2 pen{0};                 // on the baseline, from the bottom left corner of the box
};

struct TextStyle {
  Font font = Font::kBold;
  float size = 32;    // canvas units
  Vec2 align{0.5f};   // 0 left or bottom, 1 right or top
  bool wrap = false;  // break lines between words
  bool operator==(const TextStyle&) const = default;
};

// Sets a text in a box, smaller than asked if it would not fit. Understands <size=N>, <color=#RRGGBB>, <b> and
// <icon=NAME> in either letter case; anything else in angle brackets is plain text. Returns the size it takes.
Vec2 LayOutText(std::string_view text, const TextStyle& style, Vec2 box, std::vector<PlacedLetter>& letters);

// The text as it reads, without its tags.
std::string PlainText(std::string_view text);

}  // namespace rb
