#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace rb {

// Anything that a Ref can point to. Each holds a slot whose generation moves on when it is deleted.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable();
  ~Referable();

 private:
  friend class RefBase;
  uint32_t* generation_;
};

class RefBase {
 protected:
  RefBase() = default;
  explicit RefBase(const Referable* target)
      : slot_(target ? target->generation_ : nullptr), generation_(target ? *slot_ : 0) {}

  bool alive() const { return slot_ && *slot_ == generation_; }
  [[noreturn]] static void FailEmpty();

 private:
  const uint32_t* slot_ = nullptr;
  uint32_t generation_ = 0;
};

// A handle that reads as empty once its target is gone. It tests and compares like the pointer it stands for, but
// using an empty one throws. T may be only declared. It can be copied on any thread and read on the main one.
template <class T>
class Ref : private RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target), target_(target) {}
  template <std::same_as<T> U>
  Ref(U& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return alive() ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const {
    if (!alive()) FailEmpty();
    return target_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
};

}  // namespace rb
