#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

namespace rb {

class Component;
struct Blueprint;
struct TypeInfo;
template <class T>
TypeInfo& TypeOf();

// Whether a search looks at inactive objects too.
enum class Inactive { kSkip, kInclude };

// A node of the scene: a name, a tag, a layer, a pose relative to its parent, children and components.
class alignas(64) Object final : public Referable {
 public:
  ~Object();

  // Unique within the run, and rising in the order of creation.
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name);
  // "Root/Child/Name".
  std::string path() const;
  std::string_view tag() const { return tag_; }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  void SetTag(std::string_view tag) { tag_ = KnownTag(tag); }
  int layer() const { return layer_; }
  bool IsOnLayer(std::string_view name) const { return Layers::Name(layer_) == name; }
  void SetLayer(int layer);
  void SetLayer(std::string_view name) { SetLayer(Layers::Index(name)); }

  // Shown: this object and all above it are switched on.
  bool active() const { return active_; }
  // Its own switch.
  bool activeSelf() const { return activeSelf_; }
  // Creation and switch-on steps, or switch-off steps, run inside this call.
  void SetActive(bool on);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  // Destroy() was called and the frame has not ended yet.
  bool doomed() const { return doomed_; }

  // Empty for a root of the scene.
  Ref<Object> parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  Object& root();
  // Inactive ones too. Copy the list before a loop that adds or moves children.
  const std::vector<Object*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // Empty when there is no such child.
  Ref<Object> child(int index) const;
  // A child by name, or one further down by "A/B/C"; inactive ones too.
  Ref<Object> Find(std::string_view path) const;
  // The first object of that name at any depth below; inactive ones too.
  Ref<Object> FindDescendant(std::string_view name) const;
  // True for the object itself as well.
  bool IsWithin(const Object& ancestor) const;
  enum class Keep { kWorldPose, kLocalPose };
  // Null makes it a root of the scene.
  void SetParent(Object* parent, Keep keep = Keep::kWorldPose);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToLast() { SetSiblingIndex(parent_->childCount()); }

  const Pose& localPose() const { return local_; }
  Vec3 localPosition() const { return local_.position; }
  Quat localRotation() const { return local_.rotation; }
  Vec3 localEulerAngles() const { return EulerAngles(local_.rotation); }
  Vec3 localScale() const { return local_.scale; }
  void SetLocalPose(const Pose& pose);
  void SetLocalPosition(Vec3 position) { SetLocalPose({position, local_.rotation, local_.scale}); }
  void SetLocalRotation(Quat rotation) { SetLocalPose({local_.position, rotation, local_.scale}); }
  void SetLocalScale(Vec3 scale) { SetLocalPose({local_.position, local_.rotation, scale}); }

  // In the world.
  const Pose& pose() const { return worldStale_ ? RefreshWorld() : world_; }
  Vec3 position() const { return pose().position; }
  Quat rotation() const { return pose().rotation; }
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 ToWorld(Vec3 localPoint) const { return pose().Apply(localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const { return pose().Unapply(worldPoint); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  // Asks for what a move of it will read, one link further along at each stage from 0 to kPrefetchStages - 1: itself
  // (its pose among it), its lists, then its children and watchers. For a loop over many objects, some turns ahead.
  static constexpr int kPrefetchStages = 3;
  void Prefetch(int stage) const;
  void Move(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
  // By Euler angles about its own axes.
  void Rotate(Vec3 angles) { SetLocalRotation(local_.rotation * Euler(angles)); }
  void Rotate(Vec3 worldAxis, float degrees) { SetRotation(AngleAxis(degrees, worldAxis) * rotation()); }
  void LookAt(Vec3 point);

  // Where the picture shows it: what moves in the physics step is blended between the last two steps, unless it
  // jumped. Whatever follows such an object from a frame step (a camera, a label) should follow this.
  Pose DrawnPose() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The first component that is a T; empty when there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  // Here or above.
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> found;
    for (const Object* object = this; object && !found; object = object->parent_) found = object->Get<T>();
    return found;
  }
  // Here or below, depth first.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::kSkip) const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; i < children_.size() && !found; ++i) {
      if (children_[i]->activeSelf_ || inactive == Inactive::kInclude) found = children_[i]->GetInChildren<T>(inactive);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::kSkip) const {
    std::vector<Ref<T>> found;
    Gather(found, inactive);
    return found;
  }
  // Its creation and switch-on steps run inside this call, after `setUp(component)`. Needs schema.h.
  template <class T, class SetUp = void (*)(T&)>
  Ref<T> Add(SetUp setUp = [](T&) {}) {
    T& component = static_cast<T&>(Attach(std::make_unique<T>(), TypeOf<T>()));
    setUp(component);
    Awaken(component);
    return component;
  }

  // Calls a parameterless operation on each component here that has one of that name. False when none has.
  bool Send(std::string_view operation);
  // Calls a hook on every created component here, disabled ones too: `Notify(&Component::OnTriggerEnter, other)`.
  template <class... Params, class... Args>
  void Notify(void (Component::*hook)(Params...), Args&&... args) {
    Deliver(false, [&](Component& component) { (component.*hook)(args...); });
  }
  template <class... Params, class... Args>
  void NotifyEnabled(void (Component::*hook)(Params...), Args&&... args) {
    Deliver(true, [&](Component& component) { (component.*hook)(args...); });
  }

 private:
  friend class Component;
  friend class World;
  friend class Spawner;
  Object(int id, std::string name) : id_(id), name_(std::move(name)) {}

  template <class T>
  void Gather(std::vector<Ref<T>>& found, Inactive inactive) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const Object* child : children_) {
      if (child->activeSelf_ || inactive == Inactive::kInclude) child->Gather(found, inactive);
    }
  }
  template <class Call>
  void Deliver(bool enabledOnly, const Call& call) {
    Deliver(enabledOnly, &call, [](const void* c, Component& component) { (*static_cast<const Call*>(c))(component); });
  }
  void Deliver(bool enabledOnly, const void* call, void (*invoke)(const void*, Component&));
  Component& Attach(std::unique_ptr<Component> component, TypeInfo& type);
  static void Awaken(Component& component);
  const Pose& RefreshWorld() const;
  void NoteMoved();
  void NoteReparented();
  // Adds to the count of watchers here and below, for this object and all above it.
  void CountWatchers(int added);
  // Its children were reordered, or one of them may have a fresh pose or a watcher.
  void ForgetQuietChildren() const {
    quietChildren_ = 0;
    ++childrenChanges_;
  }
  bool blending() const;

  // Play is bound by memory more than by work: passing a move down, and reading a pose, touch only the first two cache
  // lines.
  bool activeSelf_ = true;
  bool active_ = false;
  bool doomed_ = false;
  bool kept_ = false;
  // A stale pose leaves all below it stale too, since a pose is worked out from those above it. So a move needs to
  // go no further down than to where it finds both a stale pose and nobody watching.
  mutable bool worldStale_ = true;
  int watchedBelow_ = 0;  // watchers here and below
  int layer_ = 0;
  Object* parent_ = nullptr;
  std::vector<Component*> watchers_;
  std::vector<Object*> children_;
  mutable Pose world_;
  // One bit for each of the first 32 children that a move left stale with nobody watching below, so that the next
  // move need not fetch it. Cleared whenever that might no longer hold; `childrenChanges_` counts the clearings.
  mutable uint32_t quietChildren_ = 0;
  mutable uint32_t childrenChanges_ = 0;

  Pose local_;
  std::vector<std::unique_ptr<Component>> components_;
  // The local pose before the step numbered `movedInStep_`.
  Vec3 previousPosition_{0};
  Quat previousRotation_{1, 0, 0, 0};
  int64_t movedInStep_ = -1;

  int id_;
  std::string name_;
  std::string_view tag_ = kUntagged;
  std::shared_ptr<const Blueprint> blueprint_;
  size_t slot_ = 0;  // in the world's list
};

}  // namespace rb
