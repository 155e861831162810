/*
 * Finds the object or component that a piece of text in the data means, as seen from another
 * object. Candidates come from a path, through ForEachMatch, or from the world's lists by type;
 * Nearest ranks them by their place in the tree and fails on none or on a tie. BindObject and
 * BindComponent start from the object set by the innermost ReferenceOrigin.
 */
#include "platform/scene/reference.h"

#include <optional>

#include "platform/scene/schema.h"
#include "platform/scene/world.h"

namespace rb {
namespace {

Object* origin = nullptr;

// Picks, among candidates, the one that is nearest in the tree.
template <class T>
class Nearest {
 public:
  explicit Nearest(Object& from) {
    for (Object* object = &from; object; object = object->parent()) chain_.push_back(object);
  }

  void Offer(Object& at, T& candidate) {
    if (at.doomed() || World::Get().IsCurtain(at)) return;
    int down = 0;
    auto shared = chain_.end();
    // Climbs from the candidate to the first object that the chain also holds. From A/B, the
    // sibling A/C is one step up and one down, (1, 1, false); anything below A/B has 0 steps up
    // and wins. In another tree nothing is shared, so the steps up equal the chain's length.
    for (Object* object = &at; object && (shared = std::ranges::find(chain_, object)) == chain_.end();
         object = object->parent()) {
      ++down;
    }
    // An object kept from an earlier scene gives way to this scene's copy of it.
    const Distance distance{shared - chain_.begin(), down, World::IsKept(at)};
    // Two components of the same object are no tie: the first one offered stays.
    if (best_ && distance == distance_ && &at != at_) rival_ = &at;
    if (best_ && distance >= distance_) return;
    best_ = &candidate;
    at_ = &at;
    distance_ = distance;
    rival_ = nullptr;
  }

  T& Result(std::string_view reference) const {
    if (!best_) Fail("nothing suitable answers to \"{}\"", reference);
    if (rival_) Fail("\"{}\" could be {} or {}", reference, at_->path(), rival_->path());
    return *best_;
  }

 private:
  using Distance = std::tuple<ptrdiff_t, int, bool>;  // steps up, steps down, kept

  std::vector<Object*> chain_;
  T* best_ = nullptr;
  Object* at_ = nullptr;
  Object* rival_ = nullptr;
  Distance distance_;
};

// Calls `visit(named, target)` for each object that the path can mean.
template <class Visit>
void ForEachMatch(std::string_view path, Object& from, Visit visit) {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  if (first == "." || first == "..") {
    if (Object* target = from.Find(path)) visit(from, *target);
    return;
  }
  for (Object* named : World::Get().Named(first)) {
    if (Object* target = slash == path.npos ? named : named->Find(path.substr(slash + 1)).get()) visit(*named, *target);
  }
}

}  // namespace

Object& FindReferredObject(std::string_view reference, Object& from) {
  if (reference.starts_with('@')) return FindReferredComponent(reference, from).object();
  Nearest<Object> nearest(from);
  // The distance is measured to the object that the first step names, not to the end of the path.
  ForEachMatch(reference, from, [&](Object& named, Object& target) { nearest.Offer(named, target); });
  return nearest.Result(reference);
}

Component& FindReferredComponent(std::string_view reference, Object& from, bool (*fits)(Component&)) {
  const bool byType = reference.starts_with('@');
  // "@Type" splits at 0 and "Name:Type" at 4; without a mark, or with "@" alone, the type name
  // stays empty and `fits` decides.
  const size_t mark = byType ? 0 : reference.rfind(':');
  const std::string_view typeName = mark == reference.npos ? "" : reference.substr(mark + 1);
  const auto suits = [&](Component& c) { return (typeName.empty() || c.type().Is(typeName)) && (!fits || fits(c)); };

  Nearest<Component> nearest(from);
  if (byType) {
    for (const auto& component : from.components()) {
      if (suits(*component)) return *component;
    }
    for (const auto& [type, components] : World::Get().instances()) {
      // The first component answers for its whole type, so what `fits` tests must depend on the
      // type alone.
      if (components.empty() || !suits(*components.front())) continue;
      for (Component* component : components) nearest.Offer(component->object(), *component);
    }
  } else {
    ForEachMatch(reference.substr(0, mark), from, [&](Object& named, Object& target) {
      const auto found = std::ranges::find_if(target.components(), [&](const auto& c) { return suits(*c); });
      if (found != target.components().end()) nearest.Offer(named, **found);
    });
  }
  return nearest.Result(reference);
}

// Nested origins restore each other, so they must end in the reverse order of their start.
ReferenceOrigin::ReferenceOrigin(Object& from) : outer_(std::exchange(origin, &from)) {}
ReferenceOrigin::~ReferenceOrigin() { origin = outer_; }
Object& ReferenceOrigin::Current() { return origin ? *origin : World::Get().top(); }

Object& BindObject(const Json& reference) {
  return FindReferredObject(reference.AsString(), ReferenceOrigin::Current());
}

Component& BindComponent(const Json& reference, bool (*fits)(Component&)) {
  return FindReferredComponent(reference.AsString(), ReferenceOrigin::Current(), fits);
}

}  // namespace rb
