/*
 * Keeps all values in one JSON object, loaded on construction and reached through static calls.
 * Set only changes memory; EndFrame writes the file once, however many values changed in that
 * frame. Record bypasses this and appends to the log at once.
 */
#include "platform/services/local_state.h"

#include <fmt/chrono.h>

#include "platform/scene/clock.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace rb {
namespace {

constexpr char kStateFile[] = "services.json";
constexpr size_t kLogLimitBytes = 256 * 1024;

}  // namespace

LocalState::LocalState() {
  const auto saved = Json::TryParse(ReadWholeFile(DataFolder() / kStateFile).value_or(""));
  // A missing, unreadable or non-object file leaves the empty object from the header.
  if (saved && saved->isObject()) values = *saved;
}

// Saves what was set after the last EndFrame.
LocalState::~LocalState() { EndFrame(); }

void LocalState::EndFrame() {
  if (std::exchange(unsaved, false)) WriteWholeFile(DataFolder() / kStateFile, values.Dump());
}

bool LocalState::Flag(std::string_view key, bool fallback) {
  const Json& value = GetSystem<LocalState>().values[key];
  return value.isBool() ? value.AsBool() : fallback;
}

int64_t LocalState::Number(std::string_view key) {
  const Json& value = GetSystem<LocalState>().values[key];
  // A value of another type counts as missing, so the text "12" reads as 0.
  return value.isInteger() ? value.AsInt64() : 0;
}

void LocalState::Set(std::string_view key, Json value) {
  LocalState& state = GetSystem<LocalState>();
  state.values.Set(key, std::move(value));
  state.unsaved = true;
}

void LocalState::Record(std::string_view service, std::string_view call) {
  AppendLine(DataFolder() / "services.log", fmt::format("{} {}: {}", LocalTimeText(), service, call), kLogLimitBytes);
}

bool LocalState::Fails(std::string_view what) { return Settings::Flag(fmt::format("failures.{}", what)); }

std::string LocalTimeText(double secondsFromNow) {
  const std::time_t moment = std::chrono::system_clock::to_time_t(WallClock::Now());
  // The cast drops fractions of a second, and a negative offset gives a past moment.
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(moment + static_cast<std::time_t>(secondsFromNow)));
}

}  // namespace rb
