/*
 * Converts bytes, integers and addresses to and from text, and measures UTF-8 in 16-bit units.
 * DecodeBase64 and ParseInteger answer nullopt for text they refuse, while UnescapeUrl copies what
 * it cannot decode.
 */
#include "platform/storage/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace rb {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A character is counted at its first byte; the four-byte ones need a surrogate pair.
size_t UnitsOf(unsigned char byte) { return (byte & 0xc0) == 0x80 ? 0 : byte >= 0xf0 ? 2 : 1; }

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
  std::string text;
  for (size_t at = 0; at < bytes.size(); at += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - at);
    uint32_t group = 0;
    // The first byte takes the top 8 of 24 bits, and missing bytes stay zero.
    for (size_t i = 0; i < count; ++i) group |= bytes[at + i] << (16 - 8 * i);
    // `count` bytes need count + 1 digits and "=" fills the rest: the single byte 0xFF becomes
    // "/w==".
    for (size_t i = 0; i < 4; ++i) text += i <= count ? kBase64Digits[group >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two fills are cut; a third reaches the digit search and is refused.
  for (int fill = 0; fill < 2 && text.ends_with('='); ++fill) text.remove_suffix(1);
  std::vector<uint8_t> bytes;
  uint32_t group = 0;
  int bits = 0;
  for (const char digit : text) {
    const size_t value = kBase64Digits.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    // Spent bits are never cleared. They move up and off the top, and the cast below keeps just
    // the newest whole byte.
    group = group << 6 | static_cast<uint32_t>(value);
    bits += 6;
    if (bits < 8) continue;
    bits -= 8;
    bytes.push_back(static_cast<uint8_t>(group >> bits));
  }
  return bytes;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "12x" fails on `end`; empty text
  // and overflow fail on `error`.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

size_t CountTextUnits(std::string_view text) {
  size_t units = 0;
  for (const char byte : text) units += UnitsOf(byte);
  return units;
}

std::string_view FirstTextUnits(std::string_view text, size_t units) {
  size_t length = 0;
  // Later bytes of a character cost 0 and so always follow their first byte. With 1 unit left, a
  // four-byte character costs 2 and ends the loop before the subtraction could wrap.
  for (; length < text.size() && UnitsOf(text[length]) <= units; ++length) units -= UnitsOf(text[length]);
  return text.substr(0, length);
}

std::string SpacesToUnderscores(std::string_view text) {
  std::string result(text);
  std::ranges::replace(result, ' ', '_');
  return result;
}

std::string EscapeUrl(std::string_view text) {
  std::string result;
  // isalnum is undefined for negative values, hence the unsigned char.
  for (const unsigned char c : text) {
    const bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.';
    result += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return result;
}

std::string UnescapeUrl(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned value = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must lie inside the text and both must be read, so "100%" and "%4g" stay as they
    // are.
    const bool escape = text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(digits[0])) &&
                        std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2;
    result += escape ? static_cast<char>(value) : text[i];
    if (escape) i += 2;
  }
  return result;
}

}  // namespace rb
