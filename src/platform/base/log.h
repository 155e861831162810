#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>

namespace rb {

// The game's log: standard error, and a file once one is opened. Safe on any thread.
class Log {
 public:
  enum class Level { kInfo, kWarning, kError };
  using Listener = std::function<void(Level, const std::string&)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kInfo, format, fmt::make_format_args(args...));
  }
  // Something outside the game went wrong (no network, a full disk) and the game coped.
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kWarning, format, fmt::make_format_args(args...));
  }
  // A fault of ours. It fails any test that meets it.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kError, format, fmt::make_format_args(args...));
  }

  // The log goes on without the file when it cannot be written.
  static void OpenFile(const std::filesystem::path& file);
  static void SetConsoleLevel(Level lowest);

  // Hears every line for as long as it lives.
  class Tap {
   public:
    explicit Tap(Listener listener);
    ~Tap();
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;

   private:
    friend class Log;
    Listener listener_;
  };

 private:
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace rb
