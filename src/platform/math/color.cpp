/*
 * Reads the hex digits into one 32-bit word with red in the top byte, then splits it into
 * channels.
 */
#include "platform/math/color.h"

#include <charconv>

namespace rb {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // A character that is no hex digit stops the parse short of the end.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get full alpha: "#ff8000" becomes 0xff8000ff, or about 1, 0.5, 0, 1.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace rb
