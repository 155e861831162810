#pragma once

#include <fmt/format.h>

#include <string_view>

#include "platform/data/json.h"
#include "platform/scene/system.h"

namespace rb {

// What the local services remember (services.json) and what they were asked (services.log), in the data folder.
// It is apart from the saved game, as a real service's records would be: wiping the save does not touch it.
class LocalState : public System {
 public:
  LocalState();
  ~LocalState() override;
  void EndFrame() override;

  static bool Flag(std::string_view key, bool fallback);
  static int64_t Number(std::string_view key);
  static void Set(std::string_view key, Json value);

  static void Record(std::string_view service, std::string_view call);
  // Whether the setting "failures.`what`" asks for this to fail.
  static bool Fails(std::string_view what);

 private:
  Json values = Json::MakeObject();
  bool unsaved = false;
};

// A moment of the wall clock as local date and time.
std::string LocalTimeText(double secondsFromNow = 0);

}  // namespace rb
