#include "platform/storage/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <ranges>
#include <stdexcept>

#include "platform/base/error.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

// Files that SQLite keeps beside a database. They must move with it, or they would be replayed into its successor.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

struct DatabaseError : std::runtime_error {
  explicit DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code & 0xff) {}
  // A plain SQLITE_ERROR from our fixed statements means that the table is not what it should be.
  bool isDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
  int code;
};

int Check(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code);
  return code;
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool LogIsEmpty(const fs::path& path) {
  std::error_code error;
  const fs::path log = path.string() + "-wal";
  return !Exists(log) || fs::file_size(log, error) == 0;
}

std::string FileUri(const fs::path& path) {
  std::string uri = "file:";
  for (const unsigned char c : path.string()) {
    if (std::isalnum(c) || std::string_view("/._-~").find(static_cast<char>(c)) != std::string_view::npos) {
      uri += static_cast<char>(c);
    } else {
      uri += fmt::format("%{:02X}", c);
    }
  }
  return uri;
}

}  // namespace

// One connection. Every operation throws DatabaseError; closing rolls back what was not committed.
class SaveFile::Database {
 public:
  Database(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    handle.reset(opened);
    Check(code);
  }
  // A database at rest is one plain file, which can be copied, and read in a read-only folder.
  ~Database() {
    if (logging) sqlite3_exec(handle.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
  }

  // Empty when the file is damaged.
  static std::optional<PrefMap> Read(const fs::path& path) {
    try {
      try {
        return Database(path, SQLITE_OPEN_READWRITE).ReadAll();
      } catch (const DatabaseError& error) {
        // A full or read-only disk can leave the log without an index that can be used or made. With the log empty
        // the file alone is the save; otherwise both are read where the index can be made.
        if (error.isDamage()) throw;
        if (LogIsEmpty(path)) {
          return Database(FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
        }
        return ReadCopy(path);
      }
    } catch (const DatabaseError& error) {
      if (error.isDamage()) return std::nullopt;
      Fail("The saved game {} cannot be read: {}.", path.string(), error.what());
    }
  }

  // Reads a copy of the file and its log, made in the folder for temporary files.
  static PrefMap ReadCopy(const fs::path& path) {
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "rotborough-save-XXXXXX").string();
    if (error || !mkdtemp(folder.data())) throw DatabaseError(SQLITE_CANTOPEN);
    const fs::path copy = fs::path(folder) / "prefs.db";
    std::optional<PrefMap> values;
    if (fs::copy_file(path, copy, error) && fs::copy_file(path.string() + "-wal", copy.string() + "-wal", error)) {
      try {
        values = Database(copy, SQLITE_OPEN_READWRITE).ReadAll();
      } catch (const DatabaseError&) {
        fs::remove_all(folder, error);
        throw;
      }
    }
    fs::remove_all(folder, error);
    if (!values) throw DatabaseError(SQLITE_CANTOPEN);
    return *std::move(values);
  }

  void Execute(const char* sql) { Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr)); }

  // With a write-ahead log a commit is atomic without waiting for the disk, so it does not stall a frame.
  void UseLog() {
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    logging = true;
  }

  void Store(const PrefMap& values, const auto& keys) {
    Execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    const Statement put = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    const Statement erase = Prepare("DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      sqlite3_stmt* statement = found == values.end() ? erase.get() : put.get();
      Check(Bind(statement, 1, key));
      if (found != values.end())
        Check(std::visit([&](auto& value) { return Bind(statement, 2, value); }, found->second));
      Check(sqlite3_step(statement));
      sqlite3_reset(statement);
    }
    Execute("COMMIT");
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  PrefMap ReadAll() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    Check(sqlite3_step(check.get()));
    if (ColumnText(check.get(), 0) != "ok") throw DatabaseError(SQLITE_CORRUPT);

    PrefMap values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    for (sqlite3_stmt* row = rows.get(); Check(sqlite3_step(row)) == SQLITE_ROW;) {
      const std::string key = ColumnText(row, 0);
      switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER:
          values[key] = static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, 1), INT_MIN, INT_MAX));
          break;
        case SQLITE_FLOAT:
          values[key] = static_cast<float>(sqlite3_column_double(row, 1));
          break;
        case SQLITE_TEXT:
          values[key] = ColumnText(row, 1);
          break;
      }
    }
    return values;
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
  bool logging = false;
};

SaveFile::SaveFile(std::filesystem::path dataFolder)
    : folder(std::move(dataFolder)), file(folder / "prefs.db"), copy(folder / "prefs.backup.db") {
  std::error_code error;
  fs::create_directories(folder, error);
  // The lock is on the folder itself: it needs no write access, and ends with the process however that ends.
  folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderLock >= 0 && flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(folderLock);
    Fail("Another game is already running on the data folder {}.", folder.string());
  }
}

SaveFile::~SaveFile() {
  database.reset();
  if (folderLock >= 0) close(folderLock);
}

PrefMap SaveFile::Load() {
  std::error_code error;
  // An empty file with no copy beside it is a first save that never got written.
  if (!Exists(file) || (fs::is_empty(file, error) && !Exists(copy))) return {};
  if (auto values = Database::Read(file)) {
    KeepCopy(*values);
    return *std::move(values);
  }
  damageInPlace = !SetAside();
  auto restored = Exists(copy) ? Database::Read(copy) : std::nullopt;
  condition_ = restored ? Condition::kRestored : Condition::kLost;
  return std::move(restored).value_or(PrefMap());
}

std::optional<std::string> SaveFile::Write(const PrefMap& values, const std::set<std::string>& changed) {
  if (damageInPlace && !SetAside()) return "the damaged save cannot be moved";
  damageInPlace = false;
  try {
    if (database) {
      database->Store(values, changed);
      return std::nullopt;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    // The file may be new, or gone since it was read, so a fresh connection writes everything.
    std::set<std::string> keys = changed;
    for (const auto& key : std::views::keys(values)) keys.insert(key);
    database = std::make_unique<Database>(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database->Store(values, keys);
    database->UseLog();
    return std::nullopt;
  } catch (const DatabaseError& error) {
    database.reset();
    damageInPlace = error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB;
    return error.what();
  }
}

bool SaveFile::SetAside() {
  int number = 1;
  do damagedFile_ = folder / fmt::format("prefs.damaged-{}.db", number++);
  while (Exists(damagedFile_));
  std::error_code error;
  fs::rename(file, damagedFile_, error);
  if (error) return !Exists(file);
  for (const char* suffix : kCompanions) fs::rename(file.string() + suffix, damagedFile_.string() + suffix, error);
  return true;
}

void SaveFile::KeepCopy(const PrefMap& values) {
  const fs::path draft = copy.string() + ".part";
  std::error_code error;
  fs::remove(draft, error);
  try {
    Database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE).Store(values, std::views::keys(values));
    fs::rename(draft, copy, error);
  } catch (const DatabaseError&) {
    fs::remove(draft, error);  // The older copy stays; the player hears of the trouble when a save fails.
  }
}

}  // namespace rb
