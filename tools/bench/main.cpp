/*
 * Measures how the game runs and prints a table row or a JSON object for each scenario or probe.
 * main forks a child for each through MeasureApart, with an empty data folder of its own, and gets
 * the result back as JSON through a pipe. In the child, Measure plays a scenario's commands
 * through a Driver and takes its readings in the driver's two frame hooks, while the probes time a
 * start, time a load or watch memory over scene changes. A measurement that throws sends nothing,
 * which main turns into a failing exit status while the rest go on.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <numeric>

#include "bench/scenarios.h"
#include "drive/driver.h"
#include "platform/base/error.h"
#include "platform/base/large_pages.h"
#include "platform/base/prefetch.h"
#include "platform/data/journal.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"

namespace {
// One count to each thread, so it needs no lock and shows only what the measuring thread
// allocates.
thread_local size_t allocations = 0;
}

// Counted, to show what steady play allocates.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  // malloc may return null for 0 bytes, which would pass for being out of memory. The array forms
  // end up here too, as the library's own forward to this one.
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
// Must stay free, to match the malloc above; the sized form is replaced as well so that no block
// goes to another allocator.
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, size_t) noexcept { std::free(block); }

namespace rb {
namespace {

struct BenchOptions {
  std::vector<std::string> names;
  // The descriptor on which the child of MeasureStart reports; below 0 in an ordinary run.
  int firstPicturePipe = -1;
  bool json = false;
  bool noDrawing = false;
  // Counts only together with noDrawing.
  bool cold = false;
  int quality = -1;
};

class Stopwatch {
 public:
  // Milliseconds since the last lap.
  double Lap() {
    const auto now = std::chrono::steady_clock::now();
    // Each lap begins exactly where the last ended, so consecutive laps add up to the whole time.
    return std::chrono::duration<double, std::milli>(now - std::exchange(last_, now)).count();
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// Takes a copy, so the caller's samples stay in frame order. The rank is rounded down: of 10
// samples the median is the fifth (9 * 50 / 100 = 4) and the 99th percentile the ninth, so a
// single worst frame does not show in a short run.
double Percentile(std::vector<double> samples, size_t percent) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return std::round(samples[(samples.size() - 1) * percent / 100] * 100) / 100;
}

// The processor time of all the process's threads, the driver's that fill the picture too.
double ProcessorMs() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

rusage Usage() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage;
}

// What the process holds now, unlike the peak that getrusage gives.
long ResidentMB() {
  long pages = 0, resident = 0;
  // The first two fields of statm are the whole size and the resident part, both in pages: 25600
  // pages of 4096 bytes are 100 MB.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

DriverOptions StartIn(const std::filesystem::path& dataFolder, std::string_view scene, std::string_view prefs = "") {
  DriverOptions options;
  options.run.dataFolder = dataFolder;
  options.run.spreadLoads = true;  // as a window does
  options.scene = scene;
  if (!prefs.empty()) options.prefs = Json::Parse(prefs);
  return options;
}

void Play(Driver& driver, const std::vector<std::string>& commands) {
  for (const std::string& command : commands) {
    if (const Json answer = driver.Execute(command); answer.Has("error"))
      Fail("{}: {}", command, answer["error"].AsString());
  }
}

constexpr size_t kEvictedBytes = size_t{64} << 20;  // twice the largest last-level cache in sight

// Goes through loading, an unmeasured set-up and the measured commands in turn. The hooks are put
// in place only after the set-up, so its frames leave no samples.
Json Measure(const Scenario& scenario, const BenchOptions& bench, const std::filesystem::path& dataFolder) {
  const DriverOptions options = StartIn(dataFolder, scenario.scene, scenario.prefs);
  Stopwatch watch;
  Driver driver(options);
  if (bench.quality >= 0) Quality::SetLevel(bench.quality);
  if (!bench.noDrawing) driver.runtime().Draw();
  const double load = watch.Lap();
  Play(driver, scenario.setUp);
  // What the set-up shows for the first time is paid for here, not in the first measured frame.
  if (!bench.noDrawing) driver.runtime().Draw();
  Journal::SetRecording(false);  // what the driver notes for its scripts is not the game's cost

  // Drawing a picture leaves nothing of the simulation's in the caches; without drawing, this does the same.
  std::vector<char> evictor(bench.cold && bench.noDrawing ? kEvictedBytes : 0);
  std::vector<double> simulation, drawing, drawingCpu, whole, calls, triangles, allocated;
  driver.beforeFrame = [&] {
    // One write to each cache line pushes older data out. The vector is empty, and this does
    // nothing, unless both cold and noDrawing are set.
    for (size_t i = 0; i < evictor.size(); i += kCacheLine) ++evictor[i];
    allocations = 0;
    // Dropped, so that neither the eviction nor the bookkeeping since the last frame counts as
    // simulation.
    watch.Lap();
  };
  driver.onFrame = [&] {
    const double simulated = watch.Lap();
    // Read before drawing and before the vectors below grow, so that only the simulation's
    // allocations count.
    const size_t simulationAllocations = allocations;
    const double cpuBefore = ProcessorMs();
    if (!bench.noDrawing) driver.runtime().Draw();
    drawing.push_back(watch.Lap());
    drawingCpu.push_back(ProcessorMs() - cpuBefore);
    simulation.push_back(simulated);
    // Added frame by frame: the median of the sums need not be the sum of the two medians.
    whole.push_back(simulated + drawing.back());
    calls.push_back(Renderer::Get().counts().calls);
    triangles.push_back(Renderer::Get().counts().triangles);
    allocated.push_back(static_cast<double>(simulationAllocations));
  };
  Play(driver, scenario.measured);
  if (driver.errorCount() > 0) Fail("errors were logged");

  return Json::MakeObject({{"scenario", scenario.name},
                           {"frames", simulation.size()},
                           {"simMs", Percentile(simulation, 50)},
                           {"simMs99", Percentile(simulation, 99)},
                           {"drawMs", Percentile(drawing, 50)},
                           {"drawMs99", Percentile(drawing, 99)},
                           {"drawCpuMs", Percentile(drawingCpu, 50)},
                           {"frameMs", Percentile(whole, 50)},
                           {"frameMs99", Percentile(whole, 99)},
                           {"calls", static_cast<int>(Percentile(calls, 50))},
                           {"triangles", static_cast<int>(Percentile(triangles, 50))},
                           {"allocs", static_cast<int>(Percentile(allocated, 50))},
                           {"loadMs", std::lround(load)},
                           {"peakMB", Usage().ru_maxrss / 1024}});
}

constexpr std::string_view kCityPrefs =
    R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass", "Pipe_Found": "pifo"})";

// Drawing every frame, as a window does, until the scene has changed and its first picture is made. Gives the
// milliseconds of each frame.
std::vector<double> SwitchTo(Driver& driver, std::string_view scene) {
  constexpr float kPatience = 20;  // seconds of game time
  std::vector<double> frames;
  Stopwatch watch;
  driver.SetDrawing(true);
  Scenes::Load(scene);
  for (int frame = 0; frame < RoundToInt(kPatience / Driver::kFrame); ++frame) {
    // Asked before the frame runs, so that one more frame is drawn after the change: the scene's
    // first picture, which belongs to the load.
    const bool arrived = !Scenes::loading() && Scenes::activeName() == scene;
    driver.RunFrames(1);
    frames.push_back(watch.Lap());
    if (arrived) break;
  }
  driver.SetDrawing(false);
  if (Scenes::activeName() != scene) Fail("{} did not load", scene);
  return frames;
}

// From the menu into the city, the loading screen drawn every frame. The longest frame is how long it stands still.
Json MeasureLoad(const BenchOptions& bench, const std::filesystem::path& dataFolder) {
  Driver driver(StartIn(dataFolder, "Garage", kCityPrefs));
  if (bench.quality >= 0) Quality::SetLevel(bench.quality);
  driver.runtime().Draw();
  const std::vector<double> frames = SwitchTo(driver, "A_MainMap");
  if (driver.errorCount() > 0) Fail("errors were logged");
  return Json::MakeObject({{"scenario", "load"},
                           {"loadMs", std::lround(std::accumulate(frames.begin(), frames.end(), 0.0))},
                           {"frames", frames.size()},
                           {"longestMs", std::lround(std::ranges::max(frames))}});
}

// Back and forth between the menu and the city, noting what the process holds in the city each time.
Json MeasureMemory(const BenchOptions& bench, const std::filesystem::path& dataFolder) {
  constexpr int kChanges = 20;
  Driver driver(StartIn(dataFolder, "Garage", kCityPrefs));
  if (bench.quality >= 0) Quality::SetLevel(bench.quality);
  std::vector<long> inCity;
  for (int change = 0; change < kChanges; ++change) {
    const bool toCity = change % 2 == 0;
    SwitchTo(driver, toCity ? "A_MainMap" : "Garage");
    driver.Run(1);
    if (toCity) inCity.push_back(ResidentMB());
  }
  if (driver.errorCount() > 0) Fail("errors were logged");
  // A last reading well above the first points to memory that the scene changes do not give back.
  return Json::MakeObject({{"scenario", "memory"},
                           {"changes", kChanges},
                           {"firstCityMB", inCity.front()},
                           {"lastCityMB", inCity.back()},
                           {"mostCityMB", std::ranges::max(inCity)},
                           {"peakMB", Usage().ru_maxrss / 1024}});
}

// The child half of `start`: a process of its own, started afresh, that says when the menu's first picture is made.
void FirstPicture(const BenchOptions& bench, const std::filesystem::path& dataFolder) {
  Driver driver(StartIn(dataFolder, "Garage"));
  driver.runtime().Draw();
  const char done = 1;
  if (write(bench.firstPicturePipe, &done, 1) != 1) Fail("the bench stopped listening");
}

// From exec to the menu's first picture, for the program as it lies on disk.
Json MeasureStart(const BenchOptions& bench, const std::filesystem::path& dataFolder) {
  int ends[2];
  if (pipe(ends) != 0) Fail("no pipe");
  // Started before the fork, so that making the process counts too.
  Stopwatch watch;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const std::string fd = std::to_string(ends[1]);
    std::vector<std::string> words{"/proc/self/exe", "--first-picture", fd, "--data-dir", dataFolder.string()};
    if (bench.quality >= 0) words.insert(words.end(), {"--quality", std::to_string(bench.quality)});
    std::vector<char*> argv;
    // Pointers into `words`, taken only once it has all its strings: growing it could move them.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv.front(), argv.data());
    // Reached only if exec failed. Leaves without running the parent's exit handlers; the closed
    // pipe tells the parent.
    std::_Exit(1);
  }
  // With this end still open, a child that dies early would leave the read below waiting forever.
  close(ends[1]);
  char done = 0;
  const bool drawn = read(ends[0], &done, 1) == 1;
  // Taken before waiting, so that the child's shutdown is not counted.
  const double startMs = watch.Lap();
  close(ends[0]);
  int status = 0;
  // Waited for even after a failure, so that the child is done with the data folder before it is
  // removed.
  waitpid(child, &status, 0);
  if (!drawn) Fail("the menu was never drawn");
  return Json::MakeObject({{"scenario", "start"}, {"firstPictureMs", std::lround(startMs)}});
}

struct Probe {
  std::string_view name, about;
  Json (*measure)(const BenchOptions&, const std::filesystem::path&);
};

constexpr Probe kProbes[] = {
    {"start", "from starting the program to the menu's first picture", MeasureStart},
    {"load", "from the menu into the city: the whole time, its frames and the longest", MeasureLoad},
    {"memory", "what the process holds in the city over 20 scene changes, and its peak", MeasureMemory},
};

// In a process of its own, so that load time and peak memory owe nothing to the scenario before.
std::optional<Json> MeasureApart(std::string_view name,
                                 const std::function<Json(const std::filesystem::path&)>& measure) {
  std::string folder = std::filesystem::temp_directory_path() / "rotborough-bench-XXXXXX";
  int ends[2];
  if (!mkdtemp(folder.data()) || pipe(ends) != 0) return std::nullopt;
  // Rows still in the buffer would be copied into the child and printed again when it exits.
  std::fflush(stdout);
  if (fork() == 0) {
    try {
      close(ends[0]);
      dprintf(ends[1], "%s", measure(folder).Dump().c_str());
    } catch (const std::exception& fault) {
      // Nothing goes into the pipe then, and the parent reads that as no result.
      Log::Error("{}: {}", name, fault.what());
    }
    // Keeps the child from returning into main's loop and measuring the rest itself.
    std::exit(0);
  }
  close(ends[1]);
  // The child is done before the pipe is read, so a result must fit in the pipe's buffer, and in
  // `text` below as well.
  wait(nullptr);
  char text[4096];
  const ssize_t size = read(ends[0], text, sizeof text);
  close(ends[0]);
  std::filesystem::remove_all(folder);
  return size > 0 ? Json::TryParse({text, static_cast<size_t>(size)}) : std::nullopt;
}

// Used for headings and values alike, so both get the same widths. The value's kind decides, also
// in the heading: strings go to the left in 12, the rest to the right in 13.
void PrintColumns(const Json& result, bool header) {
  for (const auto& [name, value] : result.members()) {
    if (value.isString()) {
      fmt::print("{:<12}", header ? name : value.AsString());
    } else {
      fmt::print("{:>13}", header ? name : value.Dump());
    }
  }
  fmt::print("\n");
}

// With a heading whenever the columns change.
void PrintRow(const Json& result, const Json* before) {
  // Only the names are compared: scenarios share theirs, while each probe has its own set.
  bool same = before != nullptr && before->members().size() == result.members().size();
  for (size_t i = 0; same && i < result.members().size(); ++i)
    same = result.members()[i].first == before->members()[i].first;
  if (!same) PrintColumns(result, true);
  PrintColumns(result, false);
}

std::string Listing() {
  std::string text = "Scenarios, each a stretch of play timed frame by frame:\n";
  for (const Scenario& scenario : Scenarios()) text += fmt::format("  {:<12}{}\n", scenario.name, scenario.about);
  text += "Other measurements:\n";
  for (const Probe& probe : kProbes) text += fmt::format("  {:<12}{}\n", probe.name, probe.about);
  return text + "Each runs in a process of its own, in an empty data folder.";
}

}  // namespace
}  // namespace rb

int main(int argc, char** argv) {
  using namespace rb;
  StartWithLargePages(argv);
  BenchOptions bench;
  std::filesystem::path dataFolder;
  std::vector<std::string> known;
  for (const Scenario& scenario : Scenarios()) known.push_back(scenario.name);
  for (const Probe& probe : kProbes) known.emplace_back(probe.name);
  CLI::App parser("Measures Rotborough at 1280x720. Times are medians and 99th percentiles of a frame.");
  parser.footer(Listing());
  parser.add_option("scenario", bench.names, "Which to run; all by default")->check(CLI::IsMember(known));
  parser.add_flag("--json", bench.json, "Print JSON instead of a table");
  parser.add_flag("--no-drawing", bench.noDrawing, "Only simulate");
  parser.add_flag("--cold", bench.cold, "Without drawing, empty the caches before each frame as a picture does");
  parser.add_option("--quality", bench.quality, "Quality level")->check(CLI::Range(0, 3));
  // An empty group keeps this and the next option out of the help; MeasureStart passes them to its
  // child.
  parser.add_option("--first-picture", bench.firstPicturePipe)->group("");
  parser.add_option("--data-dir", dataFolder)->group("");
  CLI11_PARSE(parser, argc, argv);
  Log::SetConsoleLevel(Log::Level::kError);
  if (bench.firstPicturePipe >= 0) {
    try {
      FirstPicture(bench, dataFolder);
      return 0;
    } catch (const std::exception& fault) {
      Log::Error("{}", fault.what());
      return 1;
    }
  }

  Json results = Json::MakeArray();
  int status = 0;
  const auto note = [&](const std::optional<Json>& result) {
    if (!result) status = 1;
    if (!result) return;
    // Printed before it is pushed, so that the last of `results` is still the row above.
    if (!bench.json) PrintRow(*result, results.size() > 0 ? &results[results.size() - 1] : nullptr);
    results.Push(*result);
  };
  // Only membership is asked, so things run in the order of the lists, not of the command line,
  // and a name given twice runs once.
  const auto chosen = [&](std::string_view name) {
    return bench.names.empty() || std::ranges::count(bench.names, name);
  };
  for (const Scenario& scenario : Scenarios()) {
    if (!chosen(scenario.name)) continue;
    note(MeasureApart(scenario.name, [&](const auto& folder) { return Measure(scenario, bench, folder); }));
  }
  for (const Probe& probe : kProbes) {
    if (!chosen(probe.name)) continue;
    note(MeasureApart(probe.name, [&](const auto& folder) { return probe.measure(bench, folder); }));
  }
  if (bench.json) fmt::print("{}\n", results.Dump());
  return status;
}
