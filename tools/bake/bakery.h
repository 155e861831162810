#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

// A fingerprint of everything that an output depends on.
class Digest {
 public:
  Digest& Add(std::string_view bytes);
  // A file's contents, or the names and contents of all files below a folder. A missing path counts as empty.
  Digest& AddPath(const std::filesystem::path& path);
  std::string hex() const;

 private:
  uint64_t state_ = 0xcbf29ce484222325;
};

// Fills the built assets folder, making again only what has changed.
class Bakery {
 public:
  struct Job {
    std::string name;  // unique
    Digest inputs;     // data and code alike: add the baker's own sources, below project()
    // Writes the outputs below the given empty folder, under the names that they get among the assets.
    std::function<void(const std::filesystem::path& folder)> make;
  };

  // Finished jobs are kept in `cache`, which several build folders can share.
  Bakery(std::filesystem::path project, std::filesystem::path output, std::filesystem::path cache);

  // The repository. Assets::root() is output(), which holds a copy of assets/ before any job runs.
  const std::filesystem::path& project() const { return project_; }
  const std::filesystem::path& output() const { return output_; }

  void Copy(const std::filesystem::path& file, const std::filesystem::path& asset);
  // Side by side on all cores; returns when their outputs are in place. Throws an Error that names the job that failed.
  void Run(const std::vector<Job>& jobs);
  // At the end: takes out what an earlier bake put there and this one did not.
  void RemoveStale();

 private:
  void RunOne(const Job& job);

  std::filesystem::path project_, output_, cache_;
  std::mutex mutex_;
  std::set<std::filesystem::path> wanted_;
};

// Creates the folders on the way.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Runs a program without a shell and gives what it printed. Throws an Error, with that, when it fails.
std::string RunProgram(const std::vector<std::string>& arguments);

}  // namespace rb
