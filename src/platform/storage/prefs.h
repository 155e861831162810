#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace rb {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The saved game: a key-value store that is read from memory and written to disk once a frame. Main thread only.
// A key that is missing, or holds another type, reads as the default.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();
  static const PrefMap& all();

  // When set, hears each key that is read or looked for: a test can then damage every key the game uses.
  static inline void (*watcher)(std::string_view key) = nullptr;
};

}  // namespace rb
