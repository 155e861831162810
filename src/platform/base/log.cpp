/*
 * Sends each line to one spdlog logger and then to the living taps. The logger's first sink is the
 * console; OpenFile puts the file second. One mutex covers the writing of lines, the change of
 * file and the list of taps, and all of it is built on first use.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace rb {
namespace {

constexpr size_t kFileBytes = 1 << 20;

struct Outlets {
  Outlets() {
    logger.set_pattern("[%l] %v");
    logger.flush_on(spdlog::level::info);
    logger.set_error_handler([](const std::string&) {});  // a full disk must not flood the console
  }

  // Recursive, because OpenFile warns while holding it, and a tap's listener may log too.
  std::recursive_mutex mutex;
  spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::vector<Log::Tap*> taps;
};

Outlets& TheOutlets() {
  static Outlets outlets;
  return outlets;
}

spdlog::level::level_enum Native(Log::Level level) {
  // Indexed by Log::Level, so both must keep the same order.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void Log::OpenFile(const std::filesystem::path& file) {
  std::scoped_lock lock(TheOutlets().mutex);
  auto& sinks = TheOutlets().logger.sinks();
  // Keeps the console and drops a file opened earlier.
  sinks.resize(1);
  try {
    sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, 1));
    sinks.back()->set_pattern("%Y-%m-%d %T [%l] %v");
  } catch (const spdlog::spdlog_ex&) {
    Warning("The log file {} cannot be written.", file.string());
  }
}

void Log::SetConsoleLevel(Level lowest) { TheOutlets().logger.sinks().front()->set_level(Native(lowest)); }

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  std::scoped_lock lock(TheOutlets().mutex);
  TheOutlets().logger.log(Native(level), spdlog::string_view_t(line));
  // Listeners run on the logging thread with the lock held, so a slow one holds up other threads
  // that log.
  for (Tap* tap : TheOutlets().taps) tap->listener_(level, line);
}

Log::Tap::Tap(Listener listener) : listener_(std::move(listener)) {
  std::scoped_lock lock(TheOutlets().mutex);
  TheOutlets().taps.push_back(this);
}

Log::Tap::~Tap() {
  std::scoped_lock lock(TheOutlets().mutex);
  std::erase(TheOutlets().taps, this);
}

}  // namespace rb
