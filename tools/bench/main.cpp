#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "bench/scenarios.h"
#include "drive/driver.h"
#include "platform/base/error.h"
#include "platform/data/journal.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"

namespace {
thread_local size_t allocations = 0;
}

// Counted, to show what steady play allocates.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, size_t) noexcept { std::free(block); }

namespace rb {
namespace {

struct BenchOptions {
  std::vector<std::string> names;
  bool json = false;
  bool noDrawing = false;
  int quality = -1;
};

class Stopwatch {
 public:
  // Milliseconds since the last lap.
  double Lap() {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(now - std::exchange(last_, now)).count();
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

double Percentile(std::vector<double> samples, size_t percent) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return std::round(samples[(samples.size() - 1) * percent / 100] * 100) / 100;
}

void Play(Driver& driver, const std::vector<std::string>& commands) {
  for (const std::string& command : commands) {
    if (const Json answer = driver.Execute(command); answer.Has("error"))
      Fail("{}: {}", command, answer["error"].AsString());
  }
}

Json Measure(const Scenario& scenario, const BenchOptions& bench, const std::filesystem::path& dataFolder) {
  DriverOptions options;
  options.run.dataFolder = dataFolder;
  options.scene = scenario.scene;
  options.prefs = Json::Parse(scenario.prefs);
  Stopwatch watch;
  Driver driver(options);
  if (bench.quality >= 0) Quality::SetLevel(bench.quality);
  if (!bench.noDrawing) driver.runtime().Draw();
  const double load = watch.Lap();
  Play(driver, scenario.setUp);
  if (!bench.noDrawing) driver.runtime().Draw();
  Journal::SetRecording(false);  // what the driver notes for its scripts is not the game's cost

  std::vector<double> simulation, drawing, whole, calls, triangles, allocated;
  driver.beforeFrame = [&] {
    allocations = 0;
    watch.Lap();
  };
  driver.onFrame = [&] {
    const double simulated = watch.Lap();
    const size_t simulationAllocations = allocations;
    if (!bench.noDrawing) driver.runtime().Draw();
    drawing.push_back(watch.Lap());
    simulation.push_back(simulated);
    whole.push_back(simulated + drawing.back());
    calls.push_back(Renderer::Get().counts().calls);
    triangles.push_back(Renderer::Get().counts().triangles);
    allocated.push_back(static_cast<double>(simulationAllocations));
  };
  Play(driver, scenario.measured);
  if (driver.errorCount() > 0) Fail("errors were logged");

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Json::MakeObject({{"scenario", scenario.name},
                           {"frames", simulation.size()},
                           {"simMs", Percentile(simulation, 50)},
                           {"simMs99", Percentile(simulation, 99)},
                           {"drawMs", Percentile(drawing, 50)},
                           {"drawMs99", Percentile(drawing, 99)},
                           {"frameMs", Percentile(whole, 50)},
                           {"frameMs99", Percentile(whole, 99)},
                           {"calls", static_cast<int>(Percentile(calls, 50))},
                           {"triangles", static_cast<int>(Percentile(triangles, 50))},
                           {"allocs", static_cast<int>(Percentile(allocated, 50))},
                           {"loadMs", std::lround(load)},
                           {"peakMB", usage.ru_maxrss / 1024}});
}

// In a process of its own, so that load time and peak memory owe nothing to the scenario before.
std::optional<Json> MeasureApart(const Scenario& scenario, const BenchOptions& bench) {
  std::string folder = std::filesystem::temp_directory_path() / "rotborough-bench-XXXXXX";
  int ends[2];
  if (!mkdtemp(folder.data()) || pipe(ends) != 0) return std::nullopt;
  std::fflush(stdout);
  if (fork() == 0) {
    try {
      dprintf(ends[1], "%s", Measure(scenario, bench, folder).Dump().c_str());
    } catch (const std::exception& fault) {
      Log::Error("{}: {}", scenario.name, fault.what());
    }
    std::exit(0);
  }
  close(ends[1]);
  wait(nullptr);
  char text[4096];
  const ssize_t size = read(ends[0], text, sizeof text);
  close(ends[0]);
  std::filesystem::remove_all(folder);
  return size > 0 ? Json::TryParse({text, static_cast<size_t>(size)}) : std::nullopt;
}

void PrintRow(const Json& result, bool header) {
  for (const auto& [name, value] : result.members()) {
    if (value.isString()) {
      fmt::print("{:<12}", header ? name : value.AsString());
    } else {
      fmt::print("{:>10}", header ? name : value.Dump());
    }
  }
  fmt::print("\n");
}

}  // namespace
}  // namespace rb

int main(int argc, char** argv) {
  using namespace rb;
  BenchOptions bench;
  std::vector<std::string> known;
  for (const Scenario& scenario : Scenarios()) known.push_back(scenario.name);
  CLI::App parser("Measures Rotborough at 1280x720. Times are medians and 99th percentiles of a frame.");
  parser.add_option("scenario", bench.names, "Which to run; all by default")->check(CLI::IsMember(known));
  parser.add_flag("--json", bench.json, "Print JSON instead of a table");
  parser.add_flag("--no-drawing", bench.noDrawing, "Only simulate");
  parser.add_option("--quality", bench.quality, "Quality level")->check(CLI::Range(0, 3));
  CLI11_PARSE(parser, argc, argv);
  Log::SetConsoleLevel(Log::Level::kError);

  Json results = Json::MakeArray();
  int status = 0;
  for (const Scenario& scenario : Scenarios()) {
    if (!bench.names.empty() && std::ranges::count(bench.names, scenario.name) == 0) continue;
    const std::optional<Json> result = MeasureApart(scenario, bench);
    if (!result) status = 1;
    if (result && !bench.json && results.size() == 0) PrintRow(*result, true);
    if (result && !bench.json) PrintRow(*result, false);
    if (result) results.Push(*result);
  }
  if (bench.json) fmt::print("{}\n", results.Dump());
  return status;
}
