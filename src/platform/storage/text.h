#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

// The text forms of saved values, event names and addresses.

std::string EncodeBase64(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

// A whole decimal number and nothing else, blanks around it aside.
std::optional<int64_t> ParseInteger(std::string_view text);

// The length that UTF-8 text would have in 16-bit units.
size_t CountTextUnits(std::string_view text);
// The longest start of `text` that has at most `units` 16-bit units and cuts no character.
std::string_view FirstTextUnits(std::string_view text, size_t units);

std::string SpacesToUnderscores(std::string_view text);
// Percent-encodes text for an address; a space becomes %20.
std::string EscapeUrl(std::string_view text);
// Undoes EscapeUrl, and any other percent escapes; a "%" that starts none stands.
std::string UnescapeUrl(std::string_view text);

}  // namespace rb
