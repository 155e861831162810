/*
 * Keeps the object tree and its indexes, and drives components from creation to destruction.
 * RefreshActive works out which objects went on or off and lets Reconcile run the hooks; a
 * component switched on for the first time waits in unstarted_ until RunStarts puts it on the
 * phase lists that RunPhase walks. Doom only queues, and DestroyDoomed later ends and deletes. The
 * flags on each component record which hooks it has had, and they are set before the hook runs, so
 * that a hook that calls back in does not repeat a step.
 */
#include "platform/scene/world.h"

#include "platform/base/prefetch.h"
#include "platform/scene/event.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/type_info.h"

namespace rb {
namespace {

// A fault in one hook is reported and the caller carries on with the next component. What does not
// derive from std::exception passes through.
void Guarded(Component& component, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (const std::exception& fault) {
    ReportFault(component, fault);
  }
}

// Stable. The short lists of everyday play are sorted in place, which std::stable_sort would not do.
template <class Item>
void SortByRank(std::vector<Item>& components, int TypeInfo::*rank) {
  const auto before = [rank](const Item& a, const Item& b) { return a->type().*rank < b->type().*rank; };
  if (components.size() > 256) return std::stable_sort(components.begin(), components.end(), before);
  for (auto next = components.begin(); next != components.end(); ++next) {
    // upper_bound puts an item behind those of equal rank, which keeps the sort stable: for ranks
    // 0, 2, 1 the last rotates in to give 0, 1, 2.
    std::rotate(std::upper_bound(components.begin(), next, *next, before), next, next + 1);
  }
}

void GatherComponents(const Object& object, std::vector<Component*>& components) {
  for (const auto& component : object.components()) components.push_back(component.get());
  for (const Object* child : object.children()) GatherComponents(*child, components);
}

}  // namespace

// MarkActive asks the parent whether it is active, so a root could never come on if the top were
// not.
World::World() : top_(0, "") { top_.active_ = true; }

World& World::Get() { return Runtime::Get().world(); }

std::span<Object* const> World::Named(std::string_view name) const {
  const auto found = named_.find(name);
  return found == named_.end() ? std::span<Object* const>() : found->second;
}

Object& World::NewObject(std::string name, Object& parent) {
  Object& object = *objects_.emplace_back(new Object(nextId_++, std::move(name)));
  // The index in objects_, which lets Delete find the entry without a search.
  object.slot_ = objects_.size() - 1;
  object.parent_ = &parent;
  parent.children_.push_back(&object);
  parent.ForgetQuietChildren();
  named_[object.name_].push_back(&object);
  return object;
}

void World::Unname(Object& object) {
  const auto entry = named_.find(object.name_);
  std::erase(entry->second, &object);
  if (entry->second.empty()) named_.erase(entry);
}

void World::Rename(Object& object, std::string name) {
  // Must come before the name changes, because the entry is looked up by the old one.
  Unname(object);
  object.name_ = std::move(name);
  named_[object.name_].push_back(&object);
}

void World::MarkActive(Object& object, std::vector<Component*>& changed) {
  const bool active = object.activeSelf_ && object.parent_->active_;
  // If this object's state stays the same, nothing below it can have changed on its account, so
  // the walk stops here.
  if (std::exchange(object.active_, active) == active) return;
  for (const auto& component : object.components_) changed.push_back(component.get());
  for (Object* child : object.children_) MarkActive(*child, changed);
}

void World::RefreshActive(std::span<Object* const> branches) {
  std::vector<Component*> changed;
  if (!spareLists_.empty()) {
    // The list is taken out, not shared, because a hook may call RefreshActive again while this
    // one is still being walked.
    changed = std::move(spareLists_.back());
    spareLists_.pop_back();
  }
  for (Object* branch : branches) MarkActive(*branch, changed);
  SortByRank(changed, &TypeInfo::createRank);
  // Going off is coming on backwards, so that the game's components still find the platform's at work.
  if (!changed.empty() && !changed.front()->object().active()) std::ranges::reverse(changed);
  // Sequences stop before the first hook runs.
  for (Component* component : changed) {
    if (!component->object().active()) Scheduler::StopSequences(*component);
  }
  for (Component* component : changed) Reconcile(*component);
  changed.clear();
  spareLists_.push_back(std::move(changed));
}

void World::Reconcile(Component& component) {
  if (component.ended_) return;
  // Creation depends on the object alone: a disabled component on an active object still gets
  // OnCreate. As that hook may change enabled_, `run` is worked out afterwards.
  if (component.object().active() && !std::exchange(component.created_, true)) Guarded(component, &Component::OnCreate);
  const bool run = component.enabled_ && component.object().active();
  if (std::exchange(component.running_, run) == run) return;
  if (run && component.started_) List(component);
  if (run && !component.started_) unstarted_.push_back(component);
  Guarded(component, run ? &Component::OnEnable : &Component::OnDisable);
}

void World::List(Component& component) {
  for (Phase phase : {kStep, kFrame, kLateFrame}) {
    // The bit in listedIn_ prevents a second entry when a component goes off and on before
    // RunPhase has dropped it. With listedIn_ 1 and idlePhases 4, only kFrame, bit 2, is added.
    if ((component.listedIn_ | component.type_->idlePhases) & Bit(phase)) continue;
    component.listedIn_ |= Bit(phase);
    phases_[phase].push_back(component);
  }
}

void World::RunStarts() {
  while (!unstarted_.empty()) {
    // An OnStart may switch on further components. They gather in unstarted_ for the next round,
    // while starting_ stays unchanged under the loop.
    starting_.swap(unstarted_);
    std::erase_if(starting_, [](const Ref<Component>& component) { return !component; });
    SortByRank(starting_, &TypeInfo::startRank);
    for (const Ref<Component>& component : starting_) {
      // The exchange comes last, so a component skipped for being off stays unstarted and queues
      // again when switched on. It also catches one that was queued twice.
      if (!component->running_ || component->object().doomed() || std::exchange(component->started_, true)) continue;
      List(*component);
      Guarded(*component, &Component::OnStart);
    }
    starting_.clear();
  }
}

void World::RunPhase(Phase phase) {
  // Indexed by Phase, so the order must match the enum.
  static constexpr void (Component::*kHooks[])() = {&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};
  RunStarts();
  auto& list = phases_[phase];
  size_t kept = 0;
  const size_t count = list.size();  // what is listed during the pass waits for the next
  // A crowd's components lie all over memory, and after a picture is drawn none of them is in the cache. Each is asked
  // for some turns before it runs, and then its object and what else it will read.
  constexpr size_t kPrefetchDistance = 8;
  for (size_t i = 0; i < count; ++i) {
    if (i + 2 * kPrefetchDistance < count) PrefetchLines(list[i + 2 * kPrefetchDistance].get(), 2 * kCacheLine);
    if (const Component* next = i + kPrefetchDistance < count ? list[i + kPrefetchDistance].get() : nullptr) {
      next->object_->Prefetch(0);
      next->Prefetch();
    }
    Component* component = list[i];
    if (!component) continue;
    if (!component->running_ || component->type_->idlePhases & Bit(phase)) {
      // Clearing the bit lets List enter the component again when it is next switched on.
      component->listedIn_ &= ~Bit(phase);
      continue;
    }
    // Survivors move down over the dropped entries. Access is by index, as a hook may add to the
    // list and make it reallocate.
    list[kept++] = list[i];
    Guarded(*component, kHooks[phase]);
  }
  // With 5 entries, 2 of them dropped and 1 added during the pass, this erases indexes 3 and 4,
  // and the new one follows the 3 survivors.
  list.erase(list.begin() + kept, list.begin() + count);
}

void World::Doom(Object& object, float delay) {
  if (delay > 0) return delayed_.push_back({object, Time::exactNow() + delay});
  // The flag keeps an object from being queued twice.
  if (!std::exchange(object.doomed_, true)) doomed_.push_back(object);
}

void World::Keep(Object& object) {
  // IsKept and DestroyAll look at the flag on a root, so the object has to become one.
  object.SetParent(nullptr);
  object.kept_ = true;
}

void World::HoldCurtain(Object& object) {
  if (IsCurtain(object)) return;
  Keep(object);
  curtains_.push_back(object);
}

bool World::IsCurtain(Object& object) const {
  // Comparing roots makes everything that hangs under a curtain count as part of it.
  return std::ranges::find(curtains_, &object.root(), [](const Ref<Object>& curtain) { return curtain.get(); }) !=
         curtains_.end();
}

void World::DropCurtains() {
  // Set around the call so that hooks asking for destroyReason() see an unload.
  destroyReason_ = DestroyReason::kSceneUnload;
  EndBranches(std::exchange(curtains_, {}));
  destroyReason_ = DestroyReason::kDestroyed;
}

void World::End(Component& component) {
  if (std::exchange(component.ended_, true)) return;
  if (std::exchange(component.running_, false)) Guarded(component, &Component::OnDisable);
  // A component that never had OnCreate gets no OnDestroy either.
  if (component.created_) Guarded(component, &Component::OnDestroy);
}

// All go off, then all are told, and only then is any deleted: a last step can still reach its neighbours, and a
// child that it takes out of the branch lives on.
void World::EndBranches(const std::vector<Ref<Object>>& branches) {
  std::vector<std::pair<Component*, Object*>> members;
  for (Object* branch : branches) {
    if (!branch) continue;
    std::vector<Component*> components;
    GatherComponents(*branch, components);
    for (Component* component : components) members.emplace_back(component, branch);
  }
  std::ranges::stable_partition(members, [](const auto& member) { return !member.first->type().isPlatform; });
  for (const auto& [component, branch] : members) {
    if (std::exchange(component->running_, false)) Guarded(*component, &Component::OnDisable);
  }
  for (const auto& [component, branch] : members) {
    if (component->object().IsWithin(*branch)) End(*component);
  }
  for (const auto& [component, branch] : members) {
    // A component that has left the branch was switched off above; this switches it on again if
    // its new place is active.
    if (!component->object().IsWithin(*branch)) Reconcile(*component);
  }
  for (const Ref<Object>& branch : branches) {
    // Empty if the branch hung under another one in the list that has just been deleted.
    if (branch) Delete(*branch);
  }
}

void World::Delete(Object& branch) {
  // Counted by index, with the size read anew each time, because the list may grow during the
  // loop.
  for (size_t i = 0; i < branch.components_.size(); ++i) End(*branch.components_[i]);  // any added by a last step
  while (!branch.children_.empty()) Delete(*branch.children_.back());
  for (const auto& component : branch.components_) std::erase(instances_[component->type_], component.get());
  Unname(branch);
  branch.parent_->CountWatchers(-branch.watchedBelow_);
  std::erase(branch.parent_->children_, &branch);
  branch.parent_->ForgetQuietChildren();
  // The last object takes over the freed slot: deleting slot 1 of 5 moves the object from slot 4
  // to slot 1. The pop then destroys the branch, so nothing may use it afterwards.
  objects_.back()->slot_ = branch.slot_;
  std::swap(objects_[branch.slot_], objects_.back());
  objects_.pop_back();
}

void World::DestroyDoomed() {
  std::erase_if(delayed_, [this](const Sentence& sentence) {
    // A sentence whose object has already gone is dropped without effect.
    if (sentence.object && sentence.due > Time::exactNow()) return false;
    if (sentence.object) Doom(*sentence.object, 0);
    return true;
  });
  // Last steps can doom more, so this repeats until both queues stay empty. Each queue is emptied
  // before its hooks run, so new entries land in the next round.
  while (!doomed_.empty() || !doomedComponents_.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      // Already gone, for instance because it was queued twice.
      if (!component) continue;
      End(*component);
      Object& object = component->object();
      if (std::erase(object.watchers_, component.get()) > 0) object.CountWatchers(-1);
      std::erase(instances_[component->type_], component.get());
      std::erase_if(object.components_, [gone = component.get()](const auto& owned) { return owned.get() == gone; });
    }
    EndBranches(std::exchange(doomed_, {}));
  }
}

void World::DestroyAll(DestroyReason reason) {
  destroyReason_ = reason;
  // Last steps can leave new roots behind.
  for (;;) {
    // A separate list, since EndBranches changes the top's children as it deletes.
    std::vector<Ref<Object>> roots;
    for (Object* root : top_.children_) {
      if (!root->kept_ || reason == DestroyReason::kQuit) roots.push_back(root);
    }
    if (roots.empty()) break;
    EndBranches(roots);
  }
  destroyReason_ = DestroyReason::kDestroyed;
}

}  // namespace rb
