#pragma once

#include <string_view>

#include "platform/data/json.h"

namespace rb {

// What the game told the outside ("analytics", "ads", "sounds", "links"), kept only while a driver is watching.
class Journal {
 public:
  static bool recording();
  static void Note(std::string_view topic, Json entry);

  static void SetRecording(bool on);
  // Topic -> entries, since the last call.
  static Json Take();
};

}  // namespace rb
