#pragma once

#include <string_view>
#include <vector>

#include "platform/data/json.h"

// Reading the short texts and the files that clips and state machines are written in.
namespace rb::animation {

// The pieces between any of the separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
std::string_view Trim(std::string_view text);
float ParseNumber(std::string_view text);

// "people/walk" is the key "walk" of animations/people.json, with its parameters set from `with`.
Json ReadEntry(std::string_view name, const Json& with = {});

}  // namespace rb::animation
