/*
 * Turns JSON documents into whole numbers and keeps them in three maps. A fetch fills `fetched`,
 * Activate copies that over `active`, and the getters look in `active` first and then in
 * `defaults`, so a fetched value is not seen until Activate has run. The public operations post
 * their work to the main thread, where the getters read the same maps without a lock. Accept and
 * Refuse end a fetch and keep `info_` in step with the outcome they return.
 */
#include "platform/services/remote_config.h"

#include <future>
#include <optional>

#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/data/assets.h"
#include "platform/net/http.h"
#include "platform/services/local_state.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/storage/text.h"

namespace rb {
namespace {

constexpr int kTooManyRequests = 429;
constexpr double kThrottleSeconds = 60;

RemoteConfig& Service() { return GetSystem<RemoteConfig>(); }

// Servers of this kind often send every value as text.
std::optional<int64_t> ReadValue(const Json& value) {
  // A boolean widens to 0 or 1, and the text "true" below does the same, while the text "12" goes
  // through ParseInteger and gives 12.
  if (value.isBool()) return value.AsBool();
  if (value.isInteger()) return value.AsInt64();
  if (!value.isString()) return std::nullopt;
  if (value.AsString() == "true" || value.AsString() == "false") return value.AsString() == "true";
  return ParseInteger(value.AsString());
}

// Adds to what `values` holds, so a later document wins key by key. A key whose value cannot be
// read keeps the number that an earlier document gave it.
void ReadValues(const Json& document, RemoteConfig::Values& values) {
  for (const auto& [key, json] : document.members()) {
    if (const auto value = ReadValue(json)) {
      values[key] = *value;
    } else {
      Log::Warning("Remote configuration: \"{:.80}\" is neither a boolean nor a whole number, and is ignored", key);
    }
  }
}

}  // namespace

void RemoteConfig::CheckDependencies(std::function<void(Dependencies)> done) {
  MainThread::Post([done = std::move(done)] {
    const auto status =
        LocalState::Fails("configDependencies") ? Dependencies::UnavailableOther : Dependencies::Available;
    // The frame waits for the worker, which has little to do: the same seed must give the same run.
    std::async(std::launch::async, done, status).get();
  });
}

void RemoteConfig::SetDefaults(Values defaults, std::function<void()> done) {
  MainThread::Post([defaults = std::move(defaults), done = std::move(done)] {
    // Replaces the whole map: defaults from an earlier call are not merged in.
    Service().defaults = defaults;
    done();
  });
}

void RemoteConfig::Fetch(std::function<void(Outcome)> done) {
  MainThread::Post([done = std::move(done)] { Service().StartFetch(done); });
}

void RemoteConfig::Activate(std::function<void()> done) {
  MainThread::Post([done = std::move(done)] {
    // Before the first successful fetch this copies an empty map, which leaves the defaults to
    // answer.
    Service().active = Service().fetched;
    done();
  });
}

bool RemoteConfig::GetBool(std::string_view key) { return GetInteger(key) != 0; }

int64_t RemoteConfig::GetInteger(std::string_view key) {
  // With active {a: 0} and defaults {a: 3, b: 1}, a reads 0, b reads 1 and c reads 0. An active 0
  // still hides its default.
  for (const Values* values : {&Service().active, &Service().defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return 0;
}

const RemoteConfig::Info& RemoteConfig::info() { return Service().info_; }

const char* RemoteConfig::NameOf(Dependencies status) {
  return status == Dependencies::Available ? "Available" : "UnavailableOther";
}

void RemoteConfig::StartFetch(const std::function<void(Outcome)>& done) {
  LocalState::Record("configuration", "fetch");
  info_.lastFetchStatus = FetchStatus::Pending;
  if (LocalState::Fails("configFetch")) return done(Refuse(FailureReason::Error, "the settings ask for a failure"));
  const std::string address = Settings::Text("remoteConfig.address");
  // Without a local file the empty object is accepted, so the fetch succeeds with the shipped
  // values alone.
  if (address.empty()) return done(Accept(ReadWholeFile(DataFolder() / "remote_config.json").value_or("{}")));
  Http::Get(address, [done](const HttpReply& reply) {
    const auto reason = reply.status == kTooManyRequests ? FailureReason::Throttled : FailureReason::Error;
    // The error text decides between success and failure; the status only picks the reason.
    done(reply.error.empty() ? Service().Accept(reply.body) : Service().Refuse(reason, reply.error));
  });
}

RemoteConfig::Outcome RemoteConfig::Accept(std::string_view document) {
  const auto overrides = Json::TryParse(document);
  // Checked before anything is cleared, so a bad document leaves the previously fetched values in
  // place.
  if (!overrides || !overrides->isObject()) return Refuse(FailureReason::Invalid, "the document is not a JSON object");
  // Without this, a key that has gone from both documents would live on from the last fetch.
  fetched.clear();
  ReadValues(Assets::ReadRaw("config/remote_config"), fetched);
  ReadValues(*overrides, fetched);
  info_.lastFetchStatus = FetchStatus::Success;
  info_.fetchTime = LocalTimeText();
  return Outcome::Completed;
}

// The reason and `throttledUntil` stay after a later success, so they describe the last failure
// and not the last fetch.
RemoteConfig::Outcome RemoteConfig::Refuse(FailureReason reason, std::string_view why) {
  Log::Warning("Remote configuration: {}", why);
  info_.lastFetchStatus = FetchStatus::Failure;
  info_.lastFailureReason = reason;
  if (reason == FailureReason::Throttled) info_.throttledUntil = LocalTimeText(kThrottleSeconds);
  return Outcome::Faulted;
}

}  // namespace rb
