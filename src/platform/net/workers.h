#pragma once

#include <functional>
#include <stop_token>

namespace rb {

enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

// Threads for slow work. They outlive the scene that started them, and are joined when the game ends.
class Workers {
 public:
  // Main thread only. The token asks the work to give up because the game is ending.
  static void Start(std::function<void(std::stop_token)> work, ThreadPriority priority = ThreadPriority::Normal);
  // Returns once every worker has finished of its own accord.
  static void Wait();
  static void StopAll();
};

}  // namespace rb
