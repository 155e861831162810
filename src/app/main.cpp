/*
 * Starts the game from the command line and runs its frame loop. Options are parsed first, then
 * Play settles the data folder, opens the log there, loads the first scene and draws frames until
 * the runtime asks to quit. An exception that leaves Play is logged and becomes exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/options.h"
#include "platform/base/error.h"
#include "platform/base/large_pages.h"
#include "platform/base/log.h"

namespace rb {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr int kBackgroundFrameRate = 10;

// XDG_DATA_HOME counts only as an absolute path; unset, empty or relative, it gives way to HOME.
std::filesystem::path UserDataFolder() {
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder == '/') {
    return std::filesystem::path(folder) / "rotborough";
  }
  const char* home = std::getenv("HOME");
  if (!home) Fail("There is no home folder to save in; name one with --data-dir.");
  return std::filesystem::path(home) / ".local/share/rotborough";
}

void Play(LaunchOptions options) {
  if (options.run.dataFolder.empty()) options.run.dataFolder = UserDataFolder();
  std::error_code unwritable;  // the save reports this to the player
  std::filesystem::create_directories(options.run.dataFolder, unwritable);
  // The log lives in the data folder, so the folder has to be created first.
  Log::OpenFile(options.run.dataFolder / "rotborough.log");

  Runtime runtime(GameRegistry(), options.run);
  runtime.LoadSceneNow(options.scene);
  for (Clock::time_point last = Clock::now(); !runtime.quitRequested();) {
    const Clock::time_point now = Clock::now();
    runtime.RunFrame(Duration(now - last).count(), /*draw=*/true);
    last = now;
    const int rate = runtime.inBackground() ? kBackgroundFrameRate : runtime.targetFrameRate();
    // Sleeps for what is left of the frame: at 50 frames a second, 12 ms of work leaves 8 ms. A
    // negative remainder returns at once.
    std::this_thread::sleep_for(Duration(1.f / static_cast<float>(rate)) - (Clock::now() - now));
  }
}

}  // namespace
}  // namespace rb

int main(int argc, char** argv) {
  rb::StartWithLargePages(argv);
  rb::LaunchOptions options;
  options.run.headless = false;
  options.run.seed = std::random_device()();
  CLI::App parser("Rotborough: walk, fight and drive through a city of zombies.");
  rb::AddLaunchOptions(parser, options);
  parser.add_flag("--fullscreen", options.run.fullscreen, "Fill the screen");
  parser.set_version_flag("--version", fmt::format("Rotborough {}", rb::kVersion));
  // Returns from main on a bad option, and also after --help or --version.
  CLI11_PARSE(parser, argc, argv);

  rb::Log::SetConsoleLevel(rb::Log::Level::kWarning);
  try {
    rb::Play(std::move(options));
  } catch (const std::exception& fault) {
    rb::Log::Error("{}", fault.what());
    return 1;
  }
}
