#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/scene/ref.h"

namespace rb {

class Component;
class Task;

// What a sequence can wait for.
struct Wait {
  enum class Kind { kSeconds, kNextFrame, kEndOfFrame, kNextStep };
  Kind kind;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> sequence) const;
  void await_resume() const {}
};

[[nodiscard]] inline Wait Seconds(float seconds) { return {Wait::Kind::kSeconds, seconds}; }
[[nodiscard]] inline Wait NextFrame() { return {Wait::Kind::kNextFrame}; }
[[nodiscard]] inline Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame}; }
[[nodiscard]] inline Wait NextStep() { return {Wait::Kind::kNextStep}; }

// A coroutine that a component runs with Run(); one sequence can also `co_await` another. It takes its arguments by
// value, and is never a lambda with captures: both would be gone after the first wait. A sequence that is a method of
// a component ends when that component is destroyed, whoever hosts it.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    promise_type() = default;
    template <class Self, class... Args>
    requires std::is_base_of_v<Component, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, Args&...)
        : owner(const_cast<std::remove_cvref_t<Self>*>(&self)), hasOwner(true) {}

    // Frames are pooled, so steady play allocates nothing.
    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size);

    struct Return {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
        return self.promise().caller;
      }
      void await_resume() const noexcept {}
    };

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { fault = std::current_exception(); }

    Ref<Component> owner;
    bool hasOwner = false;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr fault;
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().fault) std::rethrow_exception(handle_.promise().fault);
  }

 private:
  friend class Scheduler;
  explicit Sequence(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

// A running sequence; it reads as empty once that has ended.
using SequenceRef = Ref<Task>;

}  // namespace rb
