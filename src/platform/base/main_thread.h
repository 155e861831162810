#pragma once

#include <functional>

namespace rb {

// The way back from workers and services: what is posted runs at the start of the next frame, in order, whatever
// scene is loaded by then. Capture a Ref, never `this`.
class MainThread {
 public:
  static void Post(std::function<void()> work);

 private:
  friend class Runtime;
  static void RunPosted();
  static void DropPosted();
};

}  // namespace rb
