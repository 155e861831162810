/*
 * Keeps the saved values in memory and writes the changed ones to disk in batches. Set notes a key
 * in `unsaved`; Save passes the noted keys to SaveFile and forgets them only when the write
 * succeeds. Frame end, pause and destruction all lead to Save, but only the frame end waits for
 * `nextTry`.
 */
#include "platform/storage/storage_system.h"

#include <fmt/format.h>

#include <ranges>

#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/services/notices.h"
#include "platform/storage/settings.h"

namespace rb {
namespace {

constexpr double kRetrySeconds = 2;

}  // namespace

// Members are made in the order of their declaration, so the folder is held before the settings
// and values are read.
StorageSystem::StorageSystem() : file(DataFolder()), settings(Settings::Read()), values(file.Load()) {
  if (file.condition() == SaveFile::Condition::kSound) return;
  const char* outcome = file.condition() == SaveFile::Condition::kRestored
                            ? "Your progress is back to where it was when you last started the game."
                            : "There was no earlier copy, so you start afresh.";
  const std::string text =
      fmt::format("{} The damaged file is kept as {}.", outcome, file.damagedFile().filename().string());
  Log::Warning("The saved game was damaged. {}", text);
  Notices::Show("Your saved game was damaged", text);
  // Marking every loaded key makes the next Save write the whole set.
  for (const std::string& key : std::views::keys(values)) unsaved.insert(key);
}

StorageSystem::~StorageSystem() { Save(); }

void StorageSystem::EndFrame() {
  if (Time::unscaledNow() >= nextTry) Save();
}

// A game in the background may be ended without another frame.
void StorageSystem::ApplicationPaused(bool paused) {
  if (paused) Save();
}

void StorageSystem::Set(std::string_view key, PrefValue value) {
  const auto found = values.find(key);
  // An equal value marks nothing, so setting it again costs no write.
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  unsaved.emplace(key);
}

void StorageSystem::Save() {
  if (unsaved.empty()) return;
  const auto failure = file.Write(values, unsaved);
  if (!failure) return unsaved.clear();
  // `unsaved` is kept: a failure at 10 s is tried again at the first frame end from 12 s on.
  nextTry = Time::unscaledNow() + kRetrySeconds;
  if (std::exchange(playerWasTold, true)) return;
  Log::Warning("The game cannot be saved in {}: {}", DataFolder().string(), *failure);
  Notices::Show("Your progress cannot be saved", "The disk is full or read-only. Play on: the game keeps trying.");
}

}  // namespace rb
