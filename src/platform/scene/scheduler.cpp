/*
 * Runs sequences and delayed calls as tasks that their host components own. Execute carries a
 * sequence to its next wait, where Suspend files it under a timer or in a list of waiters; the
 * frame empties these at fixed points, through RunStepWaiters, RunDue and RunEndOfFrameWaiters.
 * The queues hold only Refs, so a task stopped meanwhile leaves an empty entry that is passed
 * over.
 */
#include "platform/scene/scheduler.h"

#include <array>

#include "platform/scene/event.h"
#include "platform/scene/runtime.h"

namespace rb {
namespace {

// Sixty frames of 1/60 s must count as a second.
constexpr double kSlack = 1e-5;

// Free lists of coroutine frames and tasks, by size.
class FramePool {
 public:
  ~FramePool() {
    for (const auto& list : free_) {
      for (void* block : list) ::operator delete(block);
    }
  }
  void* Take(size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    auto& list = free_[size / kGrain];
    // Rounded up so that a block fits every size its list serves: 100 bytes belong to list 1 and
    // get 128, enough for 64 to 127.
    if (list.empty()) return ::operator new((size / kGrain + 1) * kGrain);
    void* block = list.back();
    list.pop_back();
    return block;
  }
  void Give(void* block, size_t size) {
    if (Pooled(size)) return free_[size / kGrain].push_back(block);
    ::operator delete(block);
  }

 private:
  static constexpr size_t kGrain = 64, kSizes = 32;
#ifdef __SANITIZE_ADDRESS__
  static bool Pooled(size_t) { return false; }  // reuse would hide a stale frame from the sanitizer
#else
  static bool Pooled(size_t size) { return size < kGrain * kSizes; }
#endif

  std::array<std::vector<void*>, kSizes> free_;
} pool;

}  // namespace

void* Sequence::promise_type::operator new(size_t size) { return pool.Take(size); }
void Sequence::promise_type::operator delete(void* frame, size_t size) { pool.Give(frame, size); }

void Wait::await_suspend(std::coroutine_handle<> sequence) const {
  Runtime::Get().scheduler().Suspend(*this, sequence);
}

Task& Scheduler::NewTask(Component& host) {
  // Held by pointer, so that a task keeps its address while the host's list grows or shrinks.
  Task& task = *host.tasks_.emplace_back(std::make_unique<Task>());
  task.host = &host;
  return task;
}

SequenceRef Scheduler::Start(Component& host, Sequence sequence) {
  Task& task = NewTask(host);
  task.waiting = sequence.handle_;
  task.sequence = std::move(sequence);
  // Taken before the first run, which may end and delete the task; the caller then gets an empty
  // reference.
  const SequenceRef started = task;
  // An inactive host cannot hold a sequence, but what comes before the first wait is still done.
  if (Execute(task) && !host.object().active()) Stop(task);
  return started;
}

void Scheduler::AddCall(Component& host, std::string_view name, float delay, float period, std::function<void()> call) {
  Task& task = NewTask(host);
  task.name = name;
  task.call = std::move(call);
  task.period = period;
  Schedule(task, Time::exactNow() + std::max(0.f, delay));
}

void Scheduler::Stop(Task& task) {
  task.stopped = true;
  // A running task cannot be deleted under its own feet. It is only marked, and Execute calls Stop
  // again once it has returned.
  if (task.executing) return;
  auto& tasks = task.host->tasks_;
  const auto found = std::ranges::find(tasks, &task, &std::unique_ptr<Task>::get);
  // Deleted only once it is out of the list: a sequence's locals may start or stop others as they go.
  const std::unique_ptr<Task> last = std::move(*found);
  tasks.erase(found);
}

template <class Test>
void Scheduler::StopWhere(Component& host, Test test) {
  for (size_t i = host.tasks_.size(); i-- > 0;) {
    // Stopping one task may end others and shorten the list, so the index is checked anew: if the
    // last of three takes the other two along, i = 1 finds nothing left.
    if (i < host.tasks_.size() && test(*host.tasks_[i])) Stop(*host.tasks_[i]);
  }
}

void Scheduler::StopSequences(Component& host) {
  StopWhere(host, [](const Task& task) { return !task.call; });
}

void Scheduler::CancelCalls(Component& host, std::string_view name) {
  StopWhere(host, [name](const Task& task) { return task.call && (name.empty() || task.name == name); });
}

bool Scheduler::IsCallPending(const Component& host, std::string_view name) {
  return std::ranges::any_of(host.tasks_,
                             [name](const auto& task) { return task->call && !task->stopped && task->name == name; });
}

void Scheduler::Suspend(const Wait& wait, std::coroutine_handle<> sequence) {
  Task& task = *executing_;
  // Valid only while Execute runs a task. The handle may be that of a nested sequence, and
  // resuming goes on there, not at the root.
  task.waiting = sequence;
  switch (wait.kind) {
    case Wait::Kind::kSeconds:
      return Schedule(task, Time::exactNow() + std::max(0.f, wait.seconds));
    case Wait::Kind::kNextFrame:
      return forNextFrame_.push_back(task);
    case Wait::Kind::kEndOfFrame:
      return atEndOfFrame_.push_back(task);
    case Wait::Kind::kNextStep:
      return afterStep_.push_back(task);
  }
}

bool Scheduler::Execute(Task& task) {
  // Tasks nest: one that starts a sequence runs it up to its first wait inside its own turn, and
  // is then the executing one again.
  Task* const outer = std::exchange(executing_, &task);
  task.executing = true;
  try {
    if (task.call) {
      if (task.period <= 0) task.stopped = true;  // no longer pending while it is being made
      task.call();
    } else if (auto root = task.sequence.handle_; root.promise().hasOwner && !root.promise().owner) {
      // It had an owner that is gone by now, so it ends without being resumed.
      task.stopped = true;
    } else {
      task.waiting.resume();
      // Marked before the next line, which may throw, so that a finished sequence is removed even
      // then.
      if (root.done()) task.stopped = true;
      task.sequence.await_resume();
    }
  } catch (const std::exception& fault) {
    ReportFault(*task.host, fault);
  }
  task.executing = false;
  executing_ = outer;
  if (!task.stopped) return true;
  // This deletes the task, so after false a caller must not touch it.
  Stop(task);
  return false;
}

void Scheduler::BeginFrame() {
  // Added to the list, not put in its place: while time is halted RunDue is left out, and earlier
  // waiters are still there.
  forThisFrame_.insert(forThisFrame_.end(), forNextFrame_.begin(), forNextFrame_.end());
  forNextFrame_.clear();
}

void Scheduler::RunDue() {
  // Whatever is scheduled from here on waits for a later frame, however short its delay.
  const uint64_t firstNew = nextTicket_;
  RunAll(forThisFrame_);
  while (!timers_.empty() && timers_.top().due <= Time::exactNow() + kSlack && timers_.top().ticket < firstNew) {
    // Copied and popped first, since the task may push timers of its own.
    const Timer timer = timers_.top();
    timers_.pop();
    if (timer.task && Execute(*timer.task) && timer.task->call) {
      // Counted from the due time, so that the rhythm does not drift: due at 1.0 with a period of
      // 0.5, a call made at 1.01 comes again at 1.5. Turns missed in a long frame are not made up
      // for.
      Schedule(*timer.task, std::max(timer.due + timer.task->period, Time::exactNow()));
    }
  }
}

void Scheduler::RunAll(std::vector<Ref<Task>>& waiters) {
  // The swap leaves the list empty for those that wait again while the batch runs; they get their
  // turn in the next pass.
  batch_.swap(waiters);
  for (const Ref<Task>& task : batch_) {
    if (task) Execute(*task);
  }
  batch_.clear();
}

}  // namespace rb
