/*
 * Gives typed access to the map that StorageSystem holds in memory. Reads go through Find, and
 * changes go to the store, where `unsaved` keeps the keys of deleted entries.
 */
#include "platform/storage/prefs.h"

#include "platform/storage/storage_system.h"

namespace rb {
namespace {

StorageSystem& Store() { return GetSystem<StorageSystem>(); }

template <class T>
const T* Find(std::string_view key) {
  // Called before the lookup, so it hears of missing keys too.
  if (Prefs::watcher) Prefs::watcher(key);
  const auto found = Prefs::all().find(key);
  // `get_if` gives null for another type, so GetFloat on a stored int returns the fallback.
  return found == Prefs::all().end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

bool Prefs::Has(std::string_view key) {
  if (watcher) watcher(key);
  return all().contains(key);
}

void Prefs::Delete(std::string_view key) {
  const auto found = all().find(key);
  if (found == all().end()) return;
  // The key is copied before the erase because DeleteAll passes a view of the map's own key, which
  // dies with the entry. SaveFile deletes a changed key from disk when the values no longer hold
  // it.
  Store().unsaved.emplace(key);
  Store().values.erase(found);
}

void Prefs::DeleteAll() {
  while (!all().empty()) Delete(all().begin()->first);
}

const PrefMap& Prefs::all() { return Store().values; }

}  // namespace rb
