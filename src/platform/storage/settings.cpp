/*
 * Builds one tree of settings by laying the data folder's overrides over the shipped JSON, then
 * answers lookups by dotted path. StorageSystem holds the tree that Read returns; Find and
 * Override reach it through that system and walk it from the root. DataFolder and Read do not go
 * through the system, so its constructor can call them.
 */
#include "platform/storage/settings.h"

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/data/assets.h"
#include "platform/scene/runtime.h"
#include "platform/storage/files.h"
#include "platform/storage/storage_system.h"

namespace rb {
namespace {

// Both values must answer all four tests alike, so a string cannot take the place of a flag or an
// integer.
bool IsSameKind(const Json& a, const Json& b) {
  return a.isObject() == b.isObject() && a.isString() == b.isString() && a.isBool() == b.isBool() &&
         a.isInteger() == b.isInteger();
}

// Values may be secrets, so no message quotes one.
void Merge(Json& settings, const Json& overrides, const std::string& prefix) {
  for (const auto& [key, value] : overrides.members()) {
    if (!settings.Has(key)) {
      Log::Warning("settings.json: there is no setting \"{}{}\"", prefix, key);
    } else if (!IsSameKind(settings[key], value)) {
      Log::Warning("settings.json: \"{}{}\" has the wrong kind of value and is ignored", prefix, key);
    } else if (value.isObject()) {
      // Going down key by key keeps the neighbours: an override that holds only "store" inside
      // "links" leaves the rest of "links" as shipped.
      Merge(settings.Edit(key), value, prefix + key + ".");
    } else {
      settings.Set(key, value);
    }
  }
}

// Cuts the first step off a path.
std::string_view NextStep(std::string_view& path) {
  // "links.store" gives "links" and leaves "store". The next call finds no dot and takes all that
  // is left; min then stops the cut at the end, and the empty path ends the callers' loops.
  const std::string_view step = path.substr(0, path.find('.'));
  path.remove_prefix(std::min(step.size() + 1, path.size()));
  return step;
}

}  // namespace

const std::filesystem::path& DataFolder() { return Runtime::Get().options().dataFolder; }

std::string Settings::Text(std::string_view name) { return Find(name).AsString(); }
int Settings::Integer(std::string_view name) { return Find(name).AsInt(); }
bool Settings::Flag(std::string_view name) { return Find(name).AsBool(); }

void Settings::Override(std::string_view name, Json value) {
  // Find throws for an unknown name, so the walk below meets only steps that exist.
  if (!IsSameKind(Find(name), value)) Fail("the setting \"{}\" takes another kind of value", name);
  Json* setting = &GetSystem<StorageSystem>().settings;
  while (!name.empty()) setting = &setting->Edit(NextStep(name));
  *setting = std::move(value);
}

Json Settings::Read() {
  Json settings = Assets::ReadRaw("config/settings");
  const auto text = ReadWholeFile(DataFolder() / "settings.json");
  if (!text) return settings;
  if (const auto overrides = Json::TryParse(*text); overrides && overrides->isObject()) {
    Merge(settings, *overrides, "");
  } else {
    Log::Warning("settings.json in {} is not a JSON object; the shipped settings are used", DataFolder().string());
  }
  return settings;
}

const Json& Settings::Find(std::string_view name) {
  const Json* setting = &GetSystem<StorageSystem>().settings;
  for (std::string_view rest = name; setting && !rest.empty();) setting = setting->Find(NextStep(rest));
  if (!setting) Fail("there is no setting \"{}\"", name);
  return *setting;
}

}  // namespace rb
