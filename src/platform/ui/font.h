#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace rb {

// kSegments is the black font with a plain stroke for "1", for gauges that are written as text.
enum class Font { kRegular, kBold, kBlack, kIcons, kSegments };
constexpr auto NamesOf(Font) { return std::array{"regular", "bold", "black", "icons", "segments"}; }

// Measuring and rasterising letters. Measures are shares of the font size and do not depend on the window.
namespace fonts {

inline constexpr float kCapHeight = 0.66f;

float Advance(Font font, char32_t letter);
// The letter of the icon font that goes by this name, such as "pause".
std::optional<char32_t> FindIcon(std::string_view name);

struct Coverage {
  glm::ivec2 size{0};
  glm::ivec2 topLeft{0};        // pixels from the pen, y up
  std::vector<uint8_t> alphas;  // top row first
};
// At a font size of `pixels`, and fattened on all sides by `outline`, a share of that size.
Coverage Rasterise(Font font, char32_t letter, int pixels, float outline);

}  // namespace fonts
}  // namespace rb
