#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/storage/prefs.h"

namespace rb {

// prefs.db in a data folder, and the copy of it from the last good start. Holds the folder against a second game.
class SaveFile {
 public:
  enum class Condition { kSound, kRestored, kLost };

  // Throws if another game holds the folder.
  explicit SaveFile(std::filesystem::path folder);
  ~SaveFile();

  // Reads every value. A damaged file is set aside and the copy takes its place. One that cannot be read for another
  // reason, such as a full or read-only disk, is read from the file alone when its log is empty, or else from a copy
  // of both; only when that fails too does it throw.
  PrefMap Load();
  // Makes the file agree with `values` on the `changed` keys, all or nothing. Returns the reason when it cannot.
  std::optional<std::string> Write(const PrefMap& values, const std::set<std::string>& changed);

  Condition condition() const { return condition_; }
  const std::filesystem::path& damagedFile() const { return damagedFile_; }

 private:
  class Database;

  bool SetAside();
  void KeepCopy(const PrefMap& values);

  std::filesystem::path folder, file, copy, damagedFile_;
  int folderLock = -1;
  std::unique_ptr<Database> database;  // opened by the first write
  Condition condition_ = Condition::kSound;
  bool damageInPlace = false;  // the damaged file could not be moved yet
};

}  // namespace rb
