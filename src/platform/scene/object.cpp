/*
 * Keeps the tree of scene objects, their poses and the calls to their components. The pose setters
 * end in SetLocalPose, which stores the pose relative to the parent; NoteMoved then marks world
 * poses stale downwards, and RefreshWorld works one out when it is next read. Roots hang below the
 * world's top object, which parent() hides. Watcher counts and quiet bits let a move skip
 * branches, so code that changes children_ or a pose must keep them true.
 */
#include "platform/scene/object.h"

#include "platform/base/error.h"
#include "platform/base/prefetch.h"
#include "platform/scene/event.h"
#include "platform/scene/type_info.h"
#include "platform/scene/world.h"

namespace rb {
namespace {

// Further than anything travels in one step: a longer move is a teleport, and is not blended.
constexpr float kLongestStep = 4;

}  // namespace

// The components go first, while the name and the rest that they may read are still there.
Object::~Object() { components_.clear(); }

void Object::SetName(std::string name) { World::Get().Rename(*this, std::move(name)); }

std::string Object::path() const { return parent() ? parent_->path() + "/" + name_ : name_; }

void Object::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) Fail("there is no layer {}", layer);
  if (std::exchange(layer_, layer) != layer) Notify(&Component::OnLayerChanged);
}

void Object::SetActive(bool on) {
  if (std::exchange(activeSelf_, on) != on) World::Get().RefreshActive(*this);
}

Object& Object::root() { return parent() ? parent_->root() : *this; }

Ref<Object> Object::child(int index) const { return index >= 0 && index < childCount() ? children_[index] : nullptr; }

Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const auto rest = [&](Object* next) {
    return slash == path.npos || !next ? next : next->Find(path.substr(slash + 1)).get();
  };
  if (step == ".") return rest(const_cast<Object*>(this));
  if (step == "..") return rest(parent());
  for (Object* child : children_) {
    if (Object* found = child->name_ == step ? rest(child) : nullptr) return found;
  }
  return {};
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    if (Ref<Object> found = child->FindDescendant(name)) return found;
  }
  return {};
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(Object* parent, Keep keep) {
  if (!parent) parent = &World::Get().top();
  if (parent == parent_) return;
  if (parent->IsWithin(*this)) Fail("{} cannot be put inside itself", path());
  if (keep == Keep::kWorldPose) {
    const Pose& frame = parent->pose();
    // Worked out before the links change, because pose() still goes through the old parent. With
    // the new parent unturned, unscaled and at x = 10, an object at world x = 12 gets local x = 2.
    const Pose world = pose();
    local_ = {frame.Unapply(world.position), glm::normalize(glm::conjugate(frame.rotation) * world.rotation),
              Pose{.scale = frame.scale}.Unapply(world.scale)};
  }
  std::erase(parent_->children_, this);
  // Erasing shifts the later children, so bits kept by index no longer fit.
  parent_->ForgetQuietChildren();
  parent_->CountWatchers(-watchedBelow_);
  parent_ = parent;
  parent_->children_.push_back(this);
  parent_->CountWatchers(watchedBelow_);
  // The previous pose was relative to the old parent, so it must not be blended with the new one.
  movedInStep_ = -1;
  NoteMoved();
  NoteReparented();
  World::Get().RefreshActive(*this);
}

void Object::NoteReparented() {
  Notify(&Component::OnReparented);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->NoteReparented();
}

int Object::siblingIndex() const {
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  parent_->ForgetQuietChildren();
  std::erase(siblings, this);
  // The count is taken after the erase: of three children, index 3 is clamped to 2, the last
  // place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), this);
}

void Object::SetLocalPose(const Pose& pose) {
  const bool moved = pose.position != local_.position;
  const bool turned = pose.rotation != local_.rotation;
  if (!moved && !turned && pose.scale == local_.scale) return;
  // One infinite or NaN term spoils the sum, so a single test covers all the terms, before
  // anything is stored.
  if (!std::isfinite(pose.position.x + pose.position.y + pose.position.z + pose.rotation.w)) {
    Fail("{} was given a pose that is not a number", path());
  }
  // Only the first move in a step saves the old pose. Moves from 0 to 1 and then to 2 in one step
  // still blend from 0.
  if (Time::inStep() && std::exchange(movedInStep_, Time::step()) != Time::step()) {
    previousPosition_ = local_.position;
    previousRotation_ = local_.rotation;
  }
  // A jump from 0 to 5 exceeds the limit of 4, so the previous position becomes 5 as well and the
  // blend has nothing to cross. Outside a step the previous pose follows likewise.
  const bool jumped = Time::inStep() && Distance(previousPosition_, pose.position) > kLongestStep;
  if (jumped || (!Time::inStep() && moved)) previousPosition_ = pose.position;
  if (jumped || (!Time::inStep() && turned)) previousRotation_ = pose.rotation;
  local_ = pose;
  NoteMoved();
}

void Object::Prefetch(int stage) const {
  const auto bytesTo = [](const Object& object, const void* field) {
    return static_cast<size_t>(static_cast<const char*>(field) - reinterpret_cast<const char*>(&object));
  };
  switch (stage) {
    case 0:
      return PrefetchLines(this, bytesTo(*this, &movedInStep_ + 1));
    case 1:
      PrefetchLines(watchers_.data(), watchers_.size() * sizeof(Component*));
      return PrefetchLines(children_.data(), children_.size() * sizeof(Object*));
    default:
      for (const Component* watcher : watchers_) PrefetchLines(watcher, sizeof(Component));
      for (const Object* child : children_)
        PrefetchLines(child, bytesTo(*child, &child->world_));  // what NoteMoved reads
  }
}

void Object::NoteMoved() {
  if (worldStale_ && watchedBelow_ == 0) return;
  worldStale_ = true;
  for (Component* watcher : watchers_) {
    if (watcher->running_) watcher->OnMoved();
  }
  // A figure's effects and markers mostly lie stale and unwatched between its moves: those are not fetched again.
  const uint32_t skipped = quietChildren_, changes = childrenChanges_;
  uint32_t quiet = 0;
  for (size_t i = 0; i < children_.size(); ++i) {
    const uint32_t bit = i < 32 ? 1u << i : 0;
    if (skipped & bit) {
      quiet |= bit;
      continue;
    }
    Object& child = *children_[i];
    child.NoteMoved();
    // The call left the child stale, so with nobody watching below it the next move can pass it
    // by: quiet children 0 and 2 give bits 5. If a hook then reads the pose of a child already
    // passed, that child is fresh again, and the moved counter voids the bits.
    if (child.watchedBelow_ == 0) quiet |= bit;
  }
  // Unless a watcher changed something on the way.
  quietChildren_ = changes == childrenChanges_ ? quiet : 0;
}

void Object::CountWatchers(int added) {
  for (Object* object = this; object; object = object->parent_) {
    object->watchedBelow_ += added;
    object->ForgetQuietChildren();
  }
}

const Pose& Object::RefreshWorld() const {
  // Reading the parent's pose refreshes stale ancestors first. A root takes its local pose as it
  // is, without the top object's.
  world_ = parent_ && parent_->parent_ ? parent_->pose() * local_ : local_;
  worldStale_ = false;
  // The next move must reach a pose that is fresh again, so the parent drops its quiet bits. A
  // watched object has no such bit to drop.
  if (parent_ && watchedBelow_ == 0) parent_->ForgetQuietChildren();
  return world_;
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent() ? parent_->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(glm::conjugate(parent_->rotation()) * rotation));
}

void Object::SetPose(Vec3 position, Quat rotation) {
  if (!parent()) return SetLocalPose({position, rotation, local_.scale});
  SetLocalPose(
      {parent_->ToLocal(position), glm::normalize(glm::conjugate(parent_->rotation()) * rotation), local_.scale});
}

void Object::LookAt(Vec3 point) {
  if (const Vec3 direction = Normalized(point - position()); direction != Vec3(0)) SetRotation(LookRotation(direction));
}

bool Object::blending() const { return movedInStep_ == Time::step() || (parent_ && parent_->blending()); }

Pose Object::DrawnPose() const {
  if (Time::inStep() || !blending()) return pose();
  Pose local = local_;
  // Only what moved in this step is blended: from 0 to 4 with a blend of 0.25 gives 1. The
  // parents' drawn poses carry it from there.
  if (movedInStep_ == Time::step()) {
    local.position = Lerp(previousPosition_, local_.position, Time::stepBlend());
    local.rotation = Slerp(previousRotation_, local_.rotation, Time::stepBlend());
  }
  return parent() ? parent_->DrawnPose() * local : local;
}

bool Object::Send(std::string_view operation) {
  bool heard = false;
  Deliver(false, [&](Component& component) {
    if (const OperationInfo* found = component.type().FindOperation(operation, 0)) {
      // Set before the call, so an operation that throws still counts as heard.
      heard = found->bound = true;
      if (!found->withoutArguments) found->withoutArguments = found->bind({});
      found->withoutArguments(component);
    }
  });
  return heard;
}

void Object::Deliver(bool enabledOnly, const void* call, void (*invoke)(const void*, Component&)) {
  // The size is read anew each turn, because a hook may add components; the reference holds, since
  // the list stores pointers.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (!component.created_ || component.ended_ || (enabledOnly && !component.running_)) continue;
    try {
      invoke(call, component);
    } catch (const std::exception& fault) {
      ReportFault(component, fault);
    }
  }
}

// The component is not awake yet: Add runs its setUp between this and Awaken, so the creation
// steps see its settings. The owner and type are set before Index gets it.
Component& Object::Attach(std::unique_ptr<Component> component, TypeInfo& type) {
  component->object_ = this;
  component->type_ = &type;
  World::Get().Index(*component);
  return *components_.emplace_back(std::move(component));
}

void Object::Awaken(Component& component) { World::Get().Reconcile(component); }

}  // namespace rb
