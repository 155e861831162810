/*
 * Keeps a list of threads for slow work, each with a future that tells when it is done. Start
 * drops the finished ones and adds another, CatchUp waits for those that are due, and Wait and
 * StopAll join them all. The list has no lock.
 */
#include "platform/net/workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <future>
#include <list>
#include <thread>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/clock.h"

namespace rb {
namespace {

using namespace std::chrono_literals;

constexpr double kHeadStartSeconds = 0.5;

struct Worker {
  std::future<void> finished;
  double due;  // unscaled seconds
  std::chrono::milliseconds patience;
  std::jthread thread;
};

std::list<Worker> workers;

// Where the system lets a program lower its threads but not raise them, the high priorities run as normal.
void SetOwnPriority(ThreadPriority priority) {
  constexpr int kNicenessPerLevel = 5;
  const int levelsBelowNormal = static_cast<int>(ThreadPriority::Normal) - static_cast<int>(priority);
  if (levelsBelowNormal == 0) return;
  // On Linux this acts on the calling thread alone. Lowest is two levels below Normal and adds 10
  // to the niceness.
  setpriority(PRIO_PROCESS, gettid(), getpriority(PRIO_PROCESS, gettid()) + levelsBelowNormal * kNicenessPerLevel);
}

}  // namespace

void Workers::Start(std::function<void(std::stop_token)> work, std::chrono::milliseconds patience,
                    ThreadPriority priority) {
  workers.remove_if([](const Worker& worker) { return worker.finished.wait_for(0s) == std::future_status::ready; });
  std::packaged_task<void(std::stop_token)> task([work = std::move(work), priority](std::stop_token stop) {
    SetOwnPriority(priority);
    try {
      work(stop);
    } catch (const std::exception& fault) {
      Log::Error("Worker: {}", fault.what());
    }
  });
  // Braces evaluate from left to right, so the future is taken before the task is moved into the
  // thread.
  workers.push_back(
      {task.get_future(), Time::unscaledNow() + kHeadStartSeconds, patience, std::jthread(std::move(task))});
}

void Workers::CatchUp() {
  for (Worker& worker : workers) {
    // The exchange leaves no patience, so a worker holds up the game only once.
    if (Time::unscaledNow() >= worker.due && worker.patience > 0s)
      worker.finished.wait_for(std::exchange(worker.patience, 0s));
  }
}

void Workers::Wait() {
  for (Worker& worker : workers) worker.thread.join();
  workers.clear();
}

void Workers::StopAll() {
  // All are asked before any is joined, so they wind down side by side.
  for (Worker& worker : workers) worker.thread.request_stop();
  Wait();
}

}  // namespace rb
