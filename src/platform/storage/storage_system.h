#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "platform/data/json.h"
#include "platform/scene/system.h"
#include "platform/storage/prefs.h"
#include "platform/storage/save_file.h"

namespace rb {

// Owns the data folder for a run: the settings, and the saved game, whose changes it writes at the end of each frame.
// Making it throws when another game uses the folder, or when the save is there but cannot be read.
class StorageSystem : public System {
 public:
  StorageSystem();
  ~StorageSystem() override;

  void EndFrame() override;
  void ApplicationPaused(bool paused) override;

 private:
  friend class Prefs;
  friend class Settings;

  void Set(std::string_view key, PrefValue value);
  void Save();

  SaveFile file;
  Json settings;
  PrefMap values;
  std::set<std::string> unsaved;
  double nextTry = 0;  // unscaled seconds
  bool playerWasTold = false;
};

}  // namespace rb
