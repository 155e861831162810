#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rb {

// Stores booleans and arrays in the preferences. A value that cannot be decoded is reported and reads as empty.
class PrefArrays {
 public:
  static bool SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool fallback = false);

  static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
  // A missing key gives `size` copies of `fallback`.
  static std::vector<bool> GetBoolArray(std::string_view key, bool fallback = false, int size = 0);

  // Refuses, storing nothing, when a string is longer than 255 16-bit text units.
  static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);
  static std::vector<std::string> GetStringArray(std::string_view key, std::string_view fallback = "", int size = 0);
};

}  // namespace rb
