#pragma once

#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

// A running sequence, or a delayed or repeating call. Its host component owns it.
class Task final : public Referable {
 public:
  static void* operator new(size_t size) { return Sequence::promise_type::operator new(size); }
  static void operator delete(void* task, size_t size) { Sequence::promise_type::operator delete(task, size); }

 private:
  friend class Scheduler;

  Component* host = nullptr;
  bool executing = false;
  bool stopped = false;

  Sequence sequence;
  std::coroutine_handle<> waiting;  // the innermost of nested sequences

  std::string name;
  std::function<void()> call;
  float period = 0;  // seconds; 0 for a single call
};

// Wakes sequences and makes delayed calls. What waits costs nothing until it is due.
class Scheduler {
 public:
  SequenceRef Start(Component& host, Sequence sequence);
  void AddCall(Component& host, std::string_view name, float delay, float period, std::function<void()> call);

  static void Stop(Task& task);
  static void StopSequences(Component& host);
  // Every call, when the name is empty.
  static void CancelCalls(Component& host, std::string_view name = {});
  static bool IsCallPending(const Component& host, std::string_view name);

  // Parks the sequence that is executing.
  void Suspend(const Wait& wait, std::coroutine_handle<> sequence);

  void BeginFrame();
  void RunDue();
  void RunStepWaiters() { RunAll(afterStep_); }
  void RunEndOfFrameWaiters() { RunAll(atEndOfFrame_); }

 private:
  struct Timer {
    double due;
    uint64_t ticket;
    Ref<Task> task;

    bool operator<(const Timer& other) const { return due != other.due ? due > other.due : ticket > other.ticket; }
  };

  static Task& NewTask(Component& host);
  template <class Test>
  static void StopWhere(Component& host, Test test);
  void Schedule(Task& task, double due) { timers_.push({due, nextTicket_++, task}); }
  // False when the task has ended.
  bool Execute(Task& task);
  void RunAll(std::vector<Ref<Task>>& waiters);

  std::priority_queue<Timer> timers_;
  uint64_t nextTicket_ = 0;
  std::vector<Ref<Task>> forNextFrame_, forThisFrame_, afterStep_, atEndOfFrame_, batch_;
  Task* executing_ = nullptr;
};

}  // namespace rb
