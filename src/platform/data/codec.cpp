/*
 * Turns Json into plain field types and back. Read and Write each choose one branch by T at
 * compile time, so a type without a branch of its own falls to the last one and must convert to or
 * from Json by itself. Colours can also draw on the palette asset, and FindChoice serves
 * enumerations, whose values are positions in a list of names.
 */
#include "platform/data/codec.h"

#include <charconv>

namespace rb {
namespace {

// 0.1f should show as 0.1, not as the double nearest to it.
Json Shortest(float value) {
  // JSON has no infinity or NaN, so these become null.
  if (!std::isfinite(value)) return {};
  char text[32];
  double wide = 0;
  // Without a precision, to_chars writes the fewest digits that still read back as the same float.
  // So 0.1f passes through "0.1" and not 0.10000000149.
  std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
  return wide;
}

Color ReadColor(const Json& json) {
  if (json.isArray()) {
    return {json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat(), json.size() > 3 ? json[3].AsFloat() : 1};
  }
  const std::string_view text = json.AsString();
  const size_t slash = text.find('/');
  // Without a slash the position is npos, and substr then takes the whole text.
  const std::string_view name = text.substr(0, slash);
  // Hex is tried first, so a palette name that also reads as hex is not looked up.
  std::optional<Color> color = Color::FromHex(name);
  if (!color) {
    const Json palette = Assets::ReadRaw("config/palette");
    if (const Json* entry = palette.Find(name)) color = Color::FromHex(entry->AsString());
  }
  if (!color) Fail("unknown colour \"{}\"", name);
  // The part after the slash replaces the colour's own alpha: "red/0.5" has alpha 0.5.
  if (slash != std::string_view::npos) color->a = Json::Parse(text.substr(slash + 1)).AsFloat();
  return *color;
}

template <class T>
constexpr bool kIsVector = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>;

}  // namespace

template <class T>
void PlainCodec<T>::Read(const Json& json, T& value) {
  if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::same_as<T, int>) {
    value = json.AsInt();
  } else if constexpr (std::same_as<T, int64_t>) {
    value = json.AsInt64();
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(json.AsDouble());
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else if constexpr (kIsVector<T>) {
    if (!json.isNumber() && json.size() != size_t{T::length()})
      Fail("expected {} numbers, found {}", T::length(), json.Dump());
    for (int i = 0; i < T::length(); ++i) value[i] = (json.isNumber() ? json : json[i]).AsFloat();
  } else if constexpr (std::same_as<T, Quat>) {
    // The number must be caught here: read as a Vec3, 90 would turn all three angles instead of
    // the second alone.
    value = json.isNumber() ? Euler(0, json.AsFloat(), 0) : Euler(FromJson<Vec3>(json));
  } else if constexpr (std::same_as<T, Color>) {
    value = ReadColor(json);
  } else {
    value = json;
  }
}

template <class T>
Json PlainCodec<T>::Write(const T& value) {
  if constexpr (std::same_as<T, float>) {
    return Shortest(value);
  } else if constexpr (kIsVector<T>) {
    Json list;
    for (int i = 0; i < T::length(); ++i) list.Push(Shortest(value[i]));
    return list;
  } else if constexpr (std::same_as<T, Quat>) {
    return ToJson(EulerAngles(value));
  } else if constexpr (std::same_as<T, Color>) {
    return ToJson(value.rgba());
  } else {
    return value;
  }
}

// The bodies above are visible in this file only, so each type that the header gives to PlainCodec
// needs its line here, or linking fails.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<int64_t>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;
template struct PlainCodec<Json>;

// With the names left, centre and right, "centre" gives 1. The match is exact.
size_t FindChoice(const Json& json, std::span<const char* const> names) {
  const auto found = std::find(names.begin(), names.end(), json.AsString());
  if (found == names.end()) Fail("\"{}\" is none of {}", json.AsString(), fmt::join(names, ", "));
  return found - names.begin();
}

}  // namespace rb
