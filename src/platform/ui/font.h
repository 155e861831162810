#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/math/math.h"

namespace rb {

class Texture;

enum class Font { kRegular, kBold, kBlack, kIcons };
constexpr auto NamesOf(Font) { return std::array{"regular", "bold", "black", "icons"}; }

// Measuring and rasterising letters. Measures are shares of the font size and do not depend on the window.
namespace fonts {

inline constexpr float kCapHeight = 0.66f;

// A letter's picture in the shared atlas.
struct Glyph {
  Vec2 low{0}, high{0};  // from the pen's place on the baseline, in shares of the font size
  Vec2 uvLow{0}, uvHigh{0};
};

float Advance(Font font, char32_t letter);
// The letter of the icon font that goes by this name, such as "pause".
std::optional<char32_t> FindIcon(std::string_view name);

// Drawn for a font size of about `pixels`, and fattened on all sides by `outline`, a share of that size.
const Glyph& Rasterise(Font font, char32_t letter, float pixels, float outline = 0);
const Texture& Atlas();
// Call before painting a picture: makes room in an atlas that has filled up.
void RecycleAtlas();

}  // namespace fonts
}  // namespace rb
