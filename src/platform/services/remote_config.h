#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/system.h"

namespace rb {

// Values that tune the game from outside: the shipped remote_config.json, overridden key by key by the data folder's
// or, when the setting names an address, by the document fetched from there.
// Any thread may start an operation; it answers later on the main thread, except CheckDependencies.
class RemoteConfig : public System {
 public:
  using Values = std::map<std::string, int64_t, std::less<>>;  // a boolean is 0 or 1

  enum class Dependencies { Available, UnavailableOther };
  enum class Outcome { Completed, Canceled, Faulted };
  enum class FetchStatus { Success, Failure, Pending };
  enum class FailureReason { Invalid, Throttled, Error };

  struct Info {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    FailureReason lastFailureReason = FailureReason::Invalid;
    std::string throttledUntil;  // local date and time
    std::string fetchTime;       // local date and time
  };

  // Answers on a worker thread.
  static void CheckDependencies(std::function<void(Dependencies)> done);
  static void SetDefaults(Values defaults, std::function<void()> done);
  // Nothing is cached: every fetch reads its source again.
  static void Fetch(std::function<void(Outcome)> done);
  // Makes the fetched values the ones that are read.
  static void Activate(std::function<void()> done);

  // Main thread only. The active value, else the default, else false or 0.
  static bool GetBool(std::string_view key);
  static int64_t GetInteger(std::string_view key);
  static const Info& info();

  static const char* NameOf(Dependencies status);

 private:
  void StartFetch(const std::function<void(Outcome)>& done);
  Outcome Accept(std::string_view document);
  Outcome Refuse(FailureReason reason, std::string_view why);

  Values defaults, fetched, active;
  Info info_;
};

}  // namespace rb
