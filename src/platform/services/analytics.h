#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

namespace rb {

// Named events, kept as lines of analytics.jsonl in the data folder. Nothing leaves the machine.
class Analytics {
 public:
  struct Parameter {
    std::string_view name;
    std::variant<int, double, std::string_view> value;
  };
  static constexpr std::string_view kScore = "score";

  static void Send(std::string_view name, std::initializer_list<Parameter> parameters = {});
  // Remembered from one run to the next.
  static void SetCollectionEnabled(bool enabled);
};

// No crash reporter is connected; the player's choice is kept for one.
class CrashReports {
 public:
  static void SetCollectionEnabled(bool enabled);
};

}  // namespace rb
