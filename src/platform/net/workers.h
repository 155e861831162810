#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

namespace rb {

enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

// Threads for slow work. They outlive the scene that started them, and are joined when the game ends.
class Workers {
 public:
  // Main thread only. The token asks the work to give up because the game is ending. See CatchUp for `patience`.
  static void Start(std::function<void(std::stop_token)> work, std::chrono::milliseconds patience,
                    ThreadPriority priority = ThreadPriority::Normal);
  // Without a window, frames outrun real time, and minutes of play could pass over a moment's work. This waits once
  // for each worker that is half a second old by the game's clock, as long as its patience allows.
  static void CatchUp();
  // Returns once every worker has finished of its own accord.
  static void Wait();
  static void StopAll();
};

}  // namespace rb
