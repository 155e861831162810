#pragma once

#include <memory>
#include <optional>

namespace rb {

// A callback that keeps its answer, for a sequence to wait on. Copies share the answer, so it may outlive the sequence.
//
//   Pending<HttpReply> reply;
//   Http::Get(address, reply);
//   while (!reply) co_await NextFrame();
template <class T>
class Pending {
 public:
  void operator()(T value) const { *answer = std::move(value); }
  explicit operator bool() const { return answer->has_value(); }
  const T& operator*() const { return **answer; }
  const T* operator->() const { return &**answer; }

 private:
  std::shared_ptr<std::optional<T>> answer = std::make_shared<std::optional<T>>();
};

}  // namespace rb
