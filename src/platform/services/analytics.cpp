/*
 * Builds one JSON object per event and appends it as a line to a size-limited file, unless the
 * stored collecting flag, which counts as on until it is set, is off.
 */
#include "platform/services/analytics.h"

#include "platform/data/journal.h"
#include "platform/services/local_state.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace rb {
namespace {

constexpr char kCollecting[] = "analytics.collecting";

}  // namespace

void Analytics::Send(std::string_view name, std::initializer_list<Parameter> parameters) {
  if (!LocalState::Flag(kCollecting, true)) return;
  Json params = Json::MakeObject();
  for (const Parameter& parameter : parameters) {
    // Visiting passes the value on in its own type, so numbers are not turned into text.
    std::visit([&](auto value) { params.Set(parameter.name, value); }, parameter.value);
  }
  Json event = Json::MakeObject({{"name", name}, {"params", std::move(params)}});
  // Noted before the time is added, so only the line in the file carries it.
  Journal::Note("analytics", event);
  event.Set("time", LocalTimeText());
  AppendLine(DataFolder() / "analytics.jsonl", event.Dump(), Settings::Integer("analytics.fileLimitBytes"));
}

void Analytics::SetCollectionEnabled(bool enabled) { LocalState::Set(kCollecting, enabled); }

void CrashReports::SetCollectionEnabled(bool enabled) { LocalState::Set("crashReports.collecting", enabled); }

}  // namespace rb
