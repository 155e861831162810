#include "platform/net/workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <list>
#include <thread>

namespace rb {
namespace {

struct Worker {
  std::atomic<bool> finished = false;
  std::jthread thread;
};

std::list<Worker> workers;

// Where the system lets a program lower its threads but not raise them, the high priorities run as normal.
void SetOwnPriority(ThreadPriority priority) {
  constexpr int kNicenessPerLevel = 5;
  const int levelsBelowNormal = static_cast<int>(ThreadPriority::Normal) - static_cast<int>(priority);
  if (levelsBelowNormal == 0) return;
  setpriority(PRIO_PROCESS, gettid(), getpriority(PRIO_PROCESS, gettid()) + levelsBelowNormal * kNicenessPerLevel);
}

}  // namespace

void Workers::Start(std::function<void(std::stop_token)> work, ThreadPriority priority) {
  workers.remove_if([](const Worker& worker) { return worker.finished.load(); });
  Worker& worker = workers.emplace_back();
  worker.thread = std::jthread([&finished = worker.finished, work = std::move(work), priority](std::stop_token stop) {
    SetOwnPriority(priority);
    work(stop);
    finished = true;
  });
}

void Workers::Wait() {
  for (Worker& worker : workers) worker.thread.join();
  workers.clear();
}

void Workers::StopAll() {
  for (Worker& worker : workers) worker.thread.request_stop();
  Wait();
}

}  // namespace rb
