/*
 * Fills the output folder with copied assets and baked files. The constructor copies the assets,
 * Run has worker threads make the jobs that are not yet in the cache, and Copy brings the results
 * over and notes them in wanted_. RemoveStale deletes whatever wanted_ lacks, so it must come
 * after Run, or baked files would go too. The mutex guards wanted_ and the list of faults.
 */
#include "bake/bakery.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/error.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

// Sorted, because directory order is unspecified and a digest depends on it. A missing folder
// gives an empty list.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

// Two builds that share a cache make a job once.
class FileLock {
 public:
  explicit FileLock(const fs::path& file) : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    // Waits until another holder lets go. Closing the descriptor releases the lock, and O_CLOEXEC
    // keeps programs started by a job from holding it.
    flock(descriptor_, LOCK_EX);
  }
  ~FileLock() { close(descriptor_); }

 private:
  int descriptor_;
};

}  // namespace

Digest& Digest::Add(std::string_view bytes) {
  constexpr uint64_t kPrime = 0x100000001b3;  // FNV-1a
  for (unsigned char byte : bytes) state_ = (state_ ^ byte) * kPrime;
  // The length marks where a piece ends, so "ab" then "c" differs from "a" then "bc".
  state_ = (state_ ^ bytes.size()) * kPrime;
  return *this;
}

Digest& Digest::AddPath(const fs::path& path) {
  if (!fs::is_directory(path)) return Add(ReadFile(path));
  for (const fs::path& file : FilesBelow(path)) Add(file.string()).Add(ReadFile(path / file));
  return *this;
}

std::string Digest::hex() const { return fmt::format("{:016x}", state_); }

Bakery::Bakery(fs::path project, fs::path output, fs::path cache)
    : project_(std::move(project)), output_(std::move(output)), cache_(std::move(cache)) {
  fs::create_directories(cache_);
  for (const fs::path& file : FilesBelow(project_ / "assets")) Copy(project_ / "assets" / file, file);
  // Files that are gone from assets/ must not be read by any job. Baked ones come back from the cache.
  for (const fs::path& file : FilesBelow(output_)) {
    if (file.extension() == ".json" && !wanted_.contains(file)) fs::remove(output_ / file);
  }
}

// A copy carries its source's time, which shows later whether it is still the same.
void Bakery::Copy(const fs::path& file, const fs::path& asset) {
  if (!fs::exists(file)) Fail("{} is missing; are the packages of packages.txt installed?", file.string());
  std::scoped_lock lock(mutex_);
  wanted_.insert(asset);
  const fs::path copy = output_ / asset;
  std::error_code missing;
  // A missing copy yields an error time that does not match, so its size, which would throw, is
  // not asked for.
  if (fs::last_write_time(copy, missing) == fs::last_write_time(file) && fs::file_size(copy) == fs::file_size(file))
    return;
  fs::create_directories(copy.parent_path());
  fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
  fs::last_write_time(copy, fs::last_write_time(file));
}

void Bakery::RunOne(const Job& job) {
  const fs::path done = cache_ / Digest(job.inputs).Add(job.name).hex();
  if (!fs::exists(done)) {
    const FileLock lock(done.string() + ".lock");
    // Another build may have finished the job during the wait for the lock.
    if (!fs::exists(done)) {
      // The folder gets its final name only when complete, so a job that fails or is cut short is
      // made again.
      const fs::path unfinished = done.string() + ".part";
      fs::remove_all(unfinished);
      fs::create_directories(unfinished);
      job.make(unfinished);
      fs::rename(unfinished, done);
      fmt::print("baked {}\n", job.name);
    }
  }
  for (const fs::path& file : FilesBelow(done)) Copy(done / file, file);
}

void Bakery::Run(const std::vector<Job>& jobs) {
  std::atomic<size_t> next = 0;
  std::string faults;
  const auto work = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      // An exception that left a thread would end the program. Caught here, it lets the other jobs
      // go on.
      try {
        RunOne(jobs[i]);
      } catch (const std::exception& fault) {
        std::scoped_lock lock(mutex_);
        faults += fmt::format("\n{}: {}", jobs[i].name, fault.what());
      }
    }
  };
  {
    std::vector<std::jthread> workers;
    // Starts at 1 because this thread works too: 8 cores and 3 jobs make two workers. Leaving the
    // block joins them before faults is read.
    for (size_t i = 1; i < std::min<size_t>(std::thread::hardware_concurrency(), jobs.size()); ++i)
      workers.emplace_back(work);
    work();
  }
  if (!faults.empty()) Fail("the bake failed:{}", faults);
}

void Bakery::RemoveStale() {
  for (const fs::path& file : FilesBelow(output_)) {
    if (!wanted_.contains(file)) fs::remove(output_ / file);
  }
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // The flush brings a write error out here, where it can still be reported.
  if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
    Fail("{} cannot be written", file.string());
}

std::string RunProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) Fail("no pipe for {}", arguments.front());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // While this end stays open, the read below would never see the end of the output.
  close(ends[1]);
  std::string printed;
  char block[4096];
  for (ssize_t count; (count = read(ends[0], block, sizeof block)) > 0;) printed.append(block, count);
  close(ends[0]);
  if (!started) Fail("{} cannot be run; are the packages of packages.txt installed?", arguments.front());
  // Waiting comes after reading, as a child stuck on a full pipe would never exit.
  if (int status = 0; waitpid(child, &status, 0) < 0 || status != 0)
    Fail("{} failed: {}", fmt::join(arguments, " "), printed);
  return printed;
}

}  // namespace rb
