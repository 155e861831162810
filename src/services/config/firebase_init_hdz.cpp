/*
 * Runs the start sequence for the remote service: check dependencies, set defaults, raise the
 * shared start flag, fetch, activate, and copy the values into the preferences. Each asynchronous
 * step continues in a callback, and a failed dependency check ends the chain with a warning. The
 * static flag is what LogEvent tests, while the member flag only shows that the defaults were
 * taken.
 */
#include "services/config/firebase_init_hdz.h"

#include "platform/base/log.h"
#include "platform/scene/schema.h"
#include "platform/services/remote_config.h"
#include "services/config/remote_keys.h"

namespace rb {
namespace {

void ApplyFetchedValues() {
  Set_Remote_Config_Settings();
  Log::Info("Remote data loaded and ready (last fetch time {0}).", RemoteConfig::info().fetchTime);
}

// The outcome passed in is only logged. What happens next depends on the service's own status
// record, and only a successful fetch leads to activation; otherwise the mirrors keep their
// earlier values.
void FetchComplete(RemoteConfig::Outcome fetchTask) {
  Log::Info("The fetch has ended.");
  if (fetchTask == RemoteConfig::Outcome::Canceled) Log::Info("Fetch canceled.");
  if (fetchTask == RemoteConfig::Outcome::Faulted) Log::Info("Fetch encountered an error.");

  const RemoteConfig::Info& info = RemoteConfig::info();
  if (info.lastFetchStatus == RemoteConfig::FetchStatus::Success) {
    // The copy waits for the activation callback because it reads the active values, not the ones
    // just fetched.
    RemoteConfig::Activate(ApplyFetchedValues);
  } else if (info.lastFetchStatus == RemoteConfig::FetchStatus::Pending) {
    Log::Info("Latest Fetch call still pending.");
  } else if (info.lastFailureReason == RemoteConfig::FailureReason::Throttled) {
    Log::Info("Fetch throttled until {}", info.throttledUntil);
  } else if (info.lastFailureReason == RemoteConfig::FailureReason::Error) {
    Log::Info("Fetch failed for unknown reason");
  }
}

}  // namespace

// The start flag is static and outlives the component, so it is lowered explicitly for a new run.
void firebase_init_hdz::Describe(Schema<firebase_init_hdz>& type) {
  type.Shown("isFirebaseInit", [](const firebase_init_hdz&) { return isFirebaseInit.load(); })
      .Shown("isFirebaseInitialized", &firebase_init_hdz::isFirebaseInitialized)
      .AtNewRun([] { isFirebaseInit = false; });
}

void firebase_init_hdz::OnStart() {
  RemoteConfig::CheckDependencies([self = Ref(this)](RemoteConfig::Dependencies dependencyStatus) {
    if (dependencyStatus == RemoteConfig::Dependencies::Available) return InitializeFirebase(self);
    Log::Warning("Could not resolve all Firebase dependencies: {}", RemoteConfig::NameOf(dependencyStatus));
  });
}

void firebase_init_hdz::InitializeFirebase(Ref<firebase_init_hdz> self) {
  RemoteConfig::SetDefaults(RemoteDefaults(), [self] {
    Log::Info("RemoteConfig configured and ready!");
    // The component may be gone by the time this callback runs, so the handle is tested before the
    // write.
    if (self) self->isFirebaseInitialized = true;
  });
  // The release store pairs with the acquire load in IsStarted: a thread that sees true also sees
  // what this thread wrote before it. The flag does not wait for the callback above.
  isFirebaseInit.store(true, std::memory_order_release);
  FetchDataAsync();
}

void firebase_init_hdz::FetchDataAsync() {
  Log::Info("Fetching data...");
  RemoteConfig::Fetch(FetchComplete);
}

}  // namespace rb
