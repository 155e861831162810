#pragma once

#include <span>
#include <string>
#include <vector>

namespace rb {

// A stretch of play, in the driver's language.
struct Scenario {
  std::string name;
  std::string about;  // for --help
  std::string scene;
  std::string prefs;               // a JSON object
  std::vector<std::string> setUp;  // not measured
  std::vector<std::string> measured;
};

std::span<const Scenario> Scenarios();

}  // namespace rb
