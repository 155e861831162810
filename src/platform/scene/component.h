#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/sequence.h"

namespace rb {

class Camera;
class Collider;
struct Contact;
struct Pointer;
template <class T>
class Schema;

// One behaviour of an object. A type shows its fields and operations to data through
// `static void Describe(Schema<Type>& type)` and is listed in its folder's components.cpp.
class Component : public Referable {
 public:
  Component();
  virtual ~Component();

  Object& object() const { return *object_; }
  const TypeInfo& type() const { return *type_; }
  const std::string& name() const { return object_->name(); }
  std::string_view tag() const { return object_->tag(); }
  bool HasTag(std::string_view tag) const { return object_->HasTag(tag); }
  Vec3 position() const { return object_->position(); }
  // Another component of the same object.
  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }

  // A disabled component gets no start, frame or physics step; its sequences, calls and handlers go on.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Between OnEnable and OnDisable: enabled, on an active object.
  bool running() const { return running_; }
  // Its creation step has begun.
  bool created() const { return created_; }

  // Runs the sequence at once, up to its first wait. It ends when the object is deactivated.
  SequenceRef Run(Sequence sequence);
  // A sequence stopped from inside itself runs on to its next wait.
  void StopSequence(const SequenceRef& sequence);
  void StopSequences();

  // Delayed and repeating calls go on while the object is inactive. Calls of one name stack.
  void CallAfter(std::string_view name, float seconds, std::function<void()> call);
  void CallEvery(std::string_view name, float first, float period, std::function<void()> call);
  template <class T>
  void CallAfter(std::string_view name, float seconds, void (T::*method)()) {
    CallAfter(name, seconds, [this, method] { (static_cast<T*>(this)->*method)(); });
  }
  template <class T>
  void CallEvery(std::string_view name, float first, float period, void (T::*method)()) {
    CallEvery(name, first, period, [this, method] { (static_cast<T*>(this)->*method)(); });
  }
  void CancelCalls(std::string_view name);
  void CancelCalls();
  bool IsCallPending(std::string_view name) const;

  // Sent by the systems through Object::Notify. Pointer hooks reach only enabled components, the rest all.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnContactEnter(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactExit(const Contact&) {}
  virtual void OnVisible() {}
  virtual void OnInvisible() {}
  virtual void OnCameraDrawn(Camera&) {}
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerDrag(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnLayerChanged() {}
  // This object, or one above it, got another parent.
  virtual void OnReparented() {}

 protected:
  // Asks for OnMoved.
  void WatchMovement();

 private:
  friend class Object;
  friend class World;
  friend class Scheduler;
  friend class Spawner;

  // Fields are read and references bound, whether the object is active or not. For checks: an Error thrown here is
  // reported as a fault of the data. Other components may not have been read yet.
  virtual void OnLoaded() {}
  // Once, when the object is first active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first frame or physics step that the component gets.
  virtual void OnStart() {}
  // A type that does not override one of these three costs nothing in that phase.
  virtual void OnStep();
  virtual void OnFrame();
  virtual void OnLateFrame();
  // A few components before its turn in a phase: asks for the memory that it will read there, so that a crowd's
  // fetches overlap instead of stalling one after another. Only a hint; it must change nothing.
  virtual void Prefetch() const {}
  virtual void OnDisable() {}
  // Only after OnCreate. Scenes::destroyReason() tells why.
  virtual void OnDestroy() {}
  // While running, after WatchMovement: the world pose has just changed. Only take note here; do the work later.
  virtual void OnMoved() {}

  Object* object_ = nullptr;
  TypeInfo* type_ = nullptr;
  std::vector<std::unique_ptr<Task>> tasks_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool ended_ = false;
  uint8_t listedIn_ = 0;  // one bit for each of the world's phase lists
};

}  // namespace rb
