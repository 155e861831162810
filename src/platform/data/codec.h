#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/error.h"
#include "platform/data/assets.h"
#include "platform/data/json.h"
#include "platform/math/color.h"

namespace rb {

// How a type is read from data and shown to the driver. Specialise it to teach the loader a new kind of field:
//   static void Read(const Json&, T&);   static Json Write(const T&);
//   static constexpr bool kRequired = true;   // only for references: data must then give the field
template <class T>
struct Codec;

template <class T>
T FromJson(const Json& json) {
  T value{};
  Codec<T>::Read(json, value);
  return value;
}

template <class T>
Json ToJson(const T& value) {
  return Codec<T>::Write(value);
}

// Reads a member into `value` when it is there.
template <class T>
void ReadMember(const Json& object, std::string_view key, T& value) {
  if (const Json* member = object.Find(key)) InContext(key, [&] { Codec<T>::Read(*member, value); });
}

template <class T>
struct PlainCodec {
  static void Read(const Json& json, T& value);
  static Json Write(const T& value);
};

// A single number fills a whole vector; a rotation is its Euler angles.
template <class T>
requires(std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, int64_t> || std::same_as<T, float> ||
         std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
         std::same_as<T, Vec4> || std::same_as<T, Quat> || std::same_as<T, Color> ||
         std::same_as<T, Json>) struct Codec<T> : PlainCodec<T> {
};

size_t FindChoice(const Json& json, std::span<const char* const> names);

// An enumeration that counts from 0 is read by name, given beside it:
//   constexpr auto NamesOf(Align) { return std::array{"left", "centre", "right"}; }
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(const Json& json, T& value) { value = static_cast<T>(FindChoice(json, NamesOf(T{}))); }
  static Json Write(T value) { return NamesOf(T{}).at(static_cast<size_t>(value)); }
};

template <class List>
struct ListCodec {
  using Item = typename List::value_type;

  static void Read(const Json& json, List& list) {
    const Json::Items& items = json.items();
    if constexpr (requires { list.clear(); }) {
      list.clear();
      list.resize(items.size());
    } else if (items.size() != list.size()) {
      Fail("expected a list of {}, found {}", list.size(), items.size());
    }
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].isNull()) continue;
      InContext([i] { return fmt::format("item {}", i); }, [&] { list[i] = FromJson<Item>(items[i]); });
    }
  }
  static Json Write(const List& list) {
    Json json = Json::MakeArray();
    for (const auto& item : list) json.Push(Codec<Item>::Write(item));
    return json;
  }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};

template <class T, size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {
  static constexpr bool kRequired = requires { requires Codec<T>::kRequired; };
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
  static void Read(const Json& json, std::map<std::string, T, Less>& map) {
    map.clear();
    for (const auto& member : json.members()) ReadMember(json, member.first, map[member.first]);
  }
  static Json Write(const std::map<std::string, T, Less>& map) {
    Json json = Json::MakeObject();
    for (const auto& [key, value] : map) json.Set(key, ToJson(value));
    return json;
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Json& json, std::optional<T>& value) { value = FromJson<T>(json); }
  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct Codec<Asset<T>> {
  static constexpr bool kRequired = true;
  static void Read(const Json& json, Asset<T>& asset) { asset = Asset<T>(json.AsString()); }
  static Json Write(const Asset<T>& asset) { return asset ? Json(asset.name()) : Json(); }
};

}  // namespace rb
