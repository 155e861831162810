/*
 * Keeps a locked queue of calls from any thread, which RunPosted empties and runs in order.
 */
#include "platform/base/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace rb {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
  std::scoped_lock lock(mutex);
  return std::exchange(posted, {});
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
  std::scoped_lock lock(mutex);
  posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
  // The queue is emptied before anything runs, and the lock is released. Work may therefore post
  // more, which waits for the next run.
  for (const auto& work : TakePosted()) {
    try {
      work();
    } catch (const std::exception& error) {
      Log::Error("Posted call: {}", error.what());
    }
  }
}

void MainThread::DropPosted() { TakePosted(); }

}  // namespace rb
