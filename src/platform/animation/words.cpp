/*
 * Text helpers for the animation data: they cut strings into pieces, read numbers strictly, and
 * fetch a named entry from a file with its parameters expanded.
 */
#include "platform/animation/words.h"

#include <charconv>
#include <cmath>

#include "platform/base/error.h"
#include "platform/data/assets.h"
#include "platform/data/expand.h"

namespace rb::animation {

// Each character of `separators` cuts by itself, so "Idle, Run" cut at ", " gives "Idle" and
// "Run". The pieces point into `text`, whose storage must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of(separators), text.size());
    if (const std::string_view piece = Trim(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

std::string_view Trim(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

float ParseNumber(std::string_view text) {
  text = Trim(text);
  float value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "1.5x" fails. from_chars also accepts "inf" and "nan",
  // which isfinite turns away.
  if (fault != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    Fail("\"{}\" is not a number", text);
  }
  return value;
}

Json ReadEntry(std::string_view name, const Json& with) {
  // The last slash divides file from key: "a/b/walk" is "walk" in animations/a/b.
  const size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) Fail("\"{}\" is not of the form \"file/name\"", name);
  const std::string file = fmt::format("animations/{}", name.substr(0, slash));
  const Json entry = Assets::ReadRaw(file)[name.substr(slash + 1)];
  if (entry.isNull()) Fail("{}.json has no \"{}\"", file, name.substr(slash + 1));
  return Expand(entry, with);
}

}  // namespace rb::animation
