#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/scenes.h"

namespace rb {

// Owns the objects and takes their components through the life cycle. Game code reaches it through scenes.h.
class World {
 public:
  enum Phase { kStep, kFrame, kLateFrame, kPhaseCount };
  static constexpr uint8_t Bit(Phase phase) { return 1 << phase; }

  World();
  static World& Get();

  // The nameless object that the scene's roots hang under.
  Object& top() { return top_; }
  size_t objectCount() const { return objects_.size(); }
  // Oldest first; inactive and doomed ones too.
  std::span<Object* const> Named(std::string_view name) const;
  // Type -> its components, oldest first.
  const std::unordered_map<const TypeInfo*, std::vector<Component*>>& instances() const { return instances_; }
  static bool IsKept(Object& object) { return object.root().kept_; }
  DestroyReason destroyReason() const { return destroyReason_; }

  // The object stays asleep until RefreshActive.
  Object& NewObject(std::string name, Object& parent);
  void Rename(Object& object, std::string name);
  void Index(Component& component) { instances_[component.type_].push_back(&component); }

  // Brings the branches in line with their switches and their parents', running the steps that this calls for.
  void RefreshActive(std::span<Object* const> branches);
  void RefreshActive(Object& branch) { RefreshActive(std::array{&branch}); }
  // Runs whichever of the creation, switch-on and switch-off steps the component is due.
  void Reconcile(Component& component);

  void RunStarts();
  void RunPhase(Phase phase);

  void Doom(Object& object, float delay);
  void Doom(Component& component) { doomedComponents_.push_back(component); }
  void Keep(Object& object);
  // A loading screen that stays up, kept, while the next scene is put together; that scene's references never find it.
  void HoldCurtain(Object& object);
  bool IsCurtain(Object& object) const;
  // Ends the curtains at once, as a scene unload.
  void DropCurtains();
  void DestroyDoomed();
  // Everything, or for a scene unload everything that is not kept.
  void DestroyAll(DestroyReason reason);
  // Takes a branch away at once. Only for one that never woke, or whose components have ended.
  void Delete(Object& branch);

 private:
  struct Sentence {
    Ref<Object> object;
    double due;
  };

  void MarkActive(Object& object, std::vector<Component*>& changed);
  void List(Component& component);
  void End(Component& component);
  void EndBranches(const std::vector<Ref<Object>>& branches);
  void Unname(Object& object);

  Object top_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::map<std::string, std::vector<Object*>, std::less<>> named_;
  std::unordered_map<const TypeInfo*, std::vector<Component*>> instances_;
  int nextId_ = 1;

  std::vector<Ref<Component>> unstarted_, starting_;
  std::array<std::vector<Ref<Component>>, kPhaseCount> phases_;
  std::vector<std::vector<Component*>> spareLists_;  // so that showing and hiding allocate nothing

  std::vector<Sentence> delayed_;
  std::vector<Ref<Object>> doomed_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<Ref<Object>> curtains_;
  DestroyReason destroyReason_ = DestroyReason::kDestroyed;
};

}  // namespace rb
