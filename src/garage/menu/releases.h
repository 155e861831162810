#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/storage/prefs.h"

namespace rb {

// Each release leaves a marker such as "V1.04" in the save, and some rules spare the players of earlier ones.
inline bool PlayedAnyRelease(std::initializer_list<std::string_view> markers) {
  return std::ranges::any_of(markers, Prefs::Has);
}

}  // namespace rb
