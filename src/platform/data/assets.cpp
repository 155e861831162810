/*
 * Reads files below the root folder and keeps two stores. Raw JSON is cached by name behind a
 * mutex, and ReadData expands it anew for each set of parameters. Loaded assets stand on a shelf
 * without a lock, where Find looks them up by type and name and loads what is absent. Changing the
 * root clears the raw JSON but leaves the loaded assets.
 */
#include "platform/data/assets.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <typeindex>

#include "platform/base/error.h"
#include "platform/data/expand.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepestInclude = 32;

fs::path& Root() {
  static fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  return root;
}

// Remembers what was made of each file.
class FileCache {
 public:
  template <class Make>
  Json Get(std::string_view name, Make make) {
    {
      std::scoped_lock lock(mutex_);
      if (auto found = values_.find(name); found != values_.end()) return found->second;
    }
    // Made without the lock, so slow reading holds up nobody. Two threads may both make the same
    // value; emplace keeps the first, and both return that one. When making throws, nothing is
    // stored.
    Json value = make();
    std::scoped_lock lock(mutex_);
    return values_.emplace(name, std::move(value)).first->second;
  }
  void Clear() {
    std::scoped_lock lock(mutex_);
    values_.clear();
  }

 private:
  std::mutex mutex_;
  std::map<std::string, Json, std::less<>> values_;
};

FileCache rawFiles;

// The index points into `all`, which stands in the order of loading.
template <class Loaded>
struct Shelf {
  // A deque, because adding at its end leaves the other elements where they are, and both the
  // index and every Asset hold pointers to them.
  std::deque<Loaded> all;
  std::map<std::pair<std::type_index, std::string_view>, const Loaded*> index;

  static Shelf& Get() {
    static Shelf shelf;
    return shelf;
  }
};

}  // namespace

const fs::path& Assets::root() { return Root(); }

void Assets::SetRoot(fs::path folder) {
  Root() = std::move(folder);
  rawFiles.Clear();
}

bool Assets::Exists(std::string_view file) {
  std::error_code ignored;
  return fs::exists(Path(file), ignored);
}

std::string Assets::ReadBytes(std::string_view file) {
  std::error_code fault;
  const auto size = fs::file_size(Path(file), fault);
  if (fault) Fail("the file {} is missing", file);
  std::string bytes(size, '\0');
  if (!std::ifstream(Path(file), std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    Fail("the file {} cannot be read", file);
  }
  return bytes;
}

Json Assets::ReadRaw(std::string_view name) {
  return rawFiles.Get(name, [name] {
    const std::string file = fmt::format("{}.json", name);
    const std::string text = ReadBytes(file);
    return InContext(file, [&] { return Json::Parse(text); });
  });
}

Json Assets::ReadData(std::string_view name, const Json& with) {
  // Counts the ReadData calls nested on this thread. Level lowers it again even when an error
  // passes through, and the 33rd nested call fails.
  thread_local int depth = 0;
  struct Level {
    Level() { ++depth; }
    ~Level() { --depth; }
  } level;
  if (depth > kDeepestInclude) Fail("{}.json includes itself", name);
  const Json raw = ReadRaw(name);
  return InContext([name] { return fmt::format("{}.json", name); }, [&] { return Expand(raw, with); });
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) {
  std::vector<std::string> names;
  std::error_code missing;
  // With the error code, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : fs::recursive_directory_iterator(Path(folder), missing)) {
    const std::string file = entry.path().lexically_relative(root()).generic_string();
    // "models/cars/tank.json" loses its last 5 characters.
    if (entry.is_regular_file() && file.ends_with(ending)) names.push_back(file.substr(0, file.size() - ending.size()));
  }
  // Directories are walked in no fixed order.
  std::ranges::sort(names);
  return names;
}

const Assets::Loaded* Assets::Find(const std::type_info& type, std::string_view name, Loader load) {
  auto& shelf = Shelf<Loaded>::Get();
  if (auto found = shelf.index.find({type, name}); found != shelf.index.end()) return found->second;
  Loaded fresh{std::string(name), nullptr};
  // The loader may call Find for other assets, which then join the shelf before this one; Unload
  // relies on that order. If it throws, the shelf holds no trace of this asset.
  fresh.value = load(fresh.name);
  const Loaded& loaded = shelf.all.emplace_back(std::move(fresh));
  // The key views the stored name, since the caller's text may not last.
  return shelf.index[{type, loaded.name}] = &loaded;
}

void Assets::Unload() {
  auto& shelf = Shelf<Loaded>::Get();
  shelf.index.clear();
  // Last loaded first: an asset may use those that it loaded.
  while (!shelf.all.empty()) shelf.all.pop_back();
}

void Assets::FailEmpty() { Fail("an empty asset was used"); }

}  // namespace rb
