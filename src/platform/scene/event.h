#pragma once

#include <algorithm>
#include <array>
#include <functional>

#include "platform/scene/component.h"

namespace rb {

// Logs an exception that escaped from a component, with the object's path.
void ReportFault(const Component& component, const std::exception& fault);

// A list of handlers, each of which dies with its owner. Firing calls those that were there when it began.
template <class... Args>
class Event {
 public:
  void Add(Component* owner, std::function<void(Args...)> handler) {
    // Sweeping at each power of two keeps a static event from growing with every scene load.
    if (const size_t count = handlers_.size(); (count & (count - 1)) == 0) {
      std::erase_if(handlers_, [](const Handler& h) { return !h.owner; });
    }
    handlers_.push_back({owner, std::make_shared<std::function<void(Args...)>>(std::move(handler))});
  }
  template <class T, class Base>
  void Add(T* owner, void (Base::*method)(Args...)) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }
  void Remove(const Component* owner) {
    std::erase_if(handlers_, [owner](const Handler& h) { return h.owner.get() == owner; });
  }
  void Clear() { handlers_.clear(); }
  bool hasHandlers() const {
    return std::ranges::any_of(handlers_, [](const Handler& h) { return h.owner.get() != nullptr; });
  }

  void Fire(Args... args) const {
    // The snapshot of the usual few handlers stays off the heap: some events fire at every frame.
    if (handlers_.size() <= kOnStack) {
      std::array<Handler, kOnStack> snapshot;
      const auto end = std::ranges::copy(handlers_, snapshot.begin()).out;
      for (auto handler = snapshot.begin(); handler != end; ++handler) Call(*handler, args...);
    } else {
      for (const Handler& handler : std::vector<Handler>(handlers_)) Call(handler, args...);
    }
  }

 private:
  static constexpr size_t kOnStack = 8;

  struct Handler {
    Ref<Component> owner;
    std::shared_ptr<std::function<void(Args...)>> call;
  };

  static void Call(const Handler& handler, Args&... args) {
    if (!handler.owner) return;
    try {
      (*handler.call)(args...);
    } catch (const std::exception& fault) {
      ReportFault(*handler.owner, fault);
    }
  }
  std::vector<Handler> handlers_;
};

}  // namespace rb
