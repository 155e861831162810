/*
 * Builds object trees from blueprints while they are asleep, fills in their fields and hands them
 * to the world to be woken. Build records the roots, the objects waiting for an anchor and the
 * components still unread; Bind works off the last two, in portions if asked, and Wake passes the
 * roots on. While Bind runs, a file-level pointer tells the Prefab codec which spawner to report
 * to, and CheckPrefabs later tries out what was reported.
 */
#include "platform/scene/spawner.h"

#include "platform/scene/reference.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"
#include "platform/scene/world.h"

namespace rb {
namespace {

// The spawner whose Bind is running, the innermost one if they nest. Null at other times, when
// NotePrefab does nothing.
Spawner* binding = nullptr;

// A prefab, once read, serves every field that names it in the same words.
struct SharedPrefab {
  static std::unique_ptr<SharedPrefab> Load(const std::string& key) {
    const Json data = Json::Parse(key);
    // The key is itself JSON: a string names a prefab, anything else is taken as the blueprint's
    // own data.
    Blueprint blueprint =
        data.isString() ? ReadPrefab(data.AsString()) : ReadBlueprint(data, "a prefab written in place");
    return std::make_unique<SharedPrefab>(SharedPrefab{std::make_shared<const Blueprint>(std::move(blueprint))});
  }
  std::shared_ptr<const Blueprint> blueprint;
};

}  // namespace

// Dumping the name as JSON gives the same key as the codec makes for a field with that string, so
// both share one asset.
Prefab::Prefab(std::string_view name) : blueprint_(Asset<SharedPrefab>(Json(name).Dump())->blueprint) {}

Prefab::Prefab(const Object& original) : blueprint_(Spawner::BlueprintOf(original)) {}

const std::string& Prefab::name() const {
  if (!blueprint_) Fail("an empty prefab was used");
  return blueprint_->name;
}

std::string_view Prefab::tag() const { return blueprint_ ? blueprint_->tag : kUntagged; }

void Codec<Prefab>::Read(const Json& json, Prefab& prefab) {
  std::string key = json.Dump();
  prefab = Prefab(Asset<SharedPrefab>(key)->blueprint);
  Spawner::NotePrefab(prefab, std::move(key));
}

Json Codec<Prefab>::Write(const Prefab& prefab) { return prefab ? Json(prefab.name()) : Json(); }

void Spawner::NotePrefab(const Prefab& prefab, std::string key) {
  if (binding) binding->prefabs_.push_back({prefab, std::move(key), &ReferenceOrigin::Current()});
}

Spawner::~Spawner() {
  // An unwoken branch has had no OnCreate, so Delete removes it without calling a hook.
  for (Object* root : roots_) World::Get().Delete(*root);
}

Object& Spawner::Build(const std::shared_ptr<const Blueprint>& blueprint, Object& parent) {
  const size_t slot = parent.children().size();
  try {
    return *roots_.emplace_back(&BuildObject(blueprint, parent));
  } catch (const Error&) {
    // The throw came before roots_ grew. The half-built root stands where the child count was
    // taken, and recording it lets the destructor remove it.
    roots_.push_back(parent.children()[slot]);
    throw;
  }
}

void Spawner::BuildRoots(const std::shared_ptr<const Blueprint>& top) {
  // The pointer to the child shares ownership with `top`, so the whole blueprint lives as long as
  // an object built from one part of it.
  for (const Blueprint& root : top->children) Build({top, &root}, World::Get().top());
}

Object& Spawner::BuildObject(const std::shared_ptr<const Blueprint>& blueprint, Object& parent) {
  Object& object = World::Get().NewObject(blueprint->name, parent);
  object.blueprint_ = blueprint;
  object.tag_ = blueprint->tag;
  object.layer_ = blueprint->layer;
  object.activeSelf_ = blueprint->active;
  object.local_ = blueprint->pose;
  if (!blueprint->anchor.empty()) unanchored_.push_back(&object);
  for (const Blueprint::Part& part : blueprint->components) {
    TypeInfo* type = Runtime::Get().registry().Find(part.type());
    if (!type || !type->create) Fail("{}: {}: unknown component type \"{}\"", part.file, object.path(), part.type());
    Component& component = object.Attach(type->create(), *type);
    component.enabled_ = part.enabled;
    unread_.push_back({&component, &part});
  }
  for (const Blueprint& child : blueprint->children) BuildObject({blueprint, &child}, object);
  return object;
}

// Whatever the object or its anchor hangs under must stand in its own place first.
void Spawner::Anchor(Object& object) {
  // Taken off the list before the recursion, so that an object met again on the way is not placed
  // twice.
  const bool pending = std::erase(unanchored_, &object) > 0;
  if (object.parent()) Anchor(*object.parent());
  if (!pending) return;
  const Blueprint& blueprint = *object.blueprint_;
  Object& anchor = InContext([&] { return fmt::format("{}: {}: at", blueprint.file, object.path()); },
                             [&]() -> Object& {
                               Object& found = FindReferredObject(blueprint.anchor, *object.parent_);
                               if (&found == &object) Fail("\"{}\" is the object itself", blueprint.anchor);
                               if (found.IsWithin(object)) Fail("\"{}\" hangs under the object", blueprint.anchor);
                               // With A placed at B and B at A, anchoring_ holds A while B looks
                               // up its anchor, finds A there and fails instead of recursing
                               // forever.
                               if (std::ranges::count(anchoring_, &found) > 0)
                                 Fail("\"{}\" is placed at this object, in the end", blueprint.anchor);
                               return found;
                             });
  anchoring_.push_back(&object);
  Anchor(anchor);
  anchoring_.pop_back();
  // The blueprint's pose is relative to the anchor: an unrotated anchor at (10, 0, 0) and a pose
  // position of (1, 2, 0) give (11, 2, 0).
  object.SetPose(anchor.position() + anchor.rotation() * blueprint.pose.position,
                 anchor.rotation() * blueprint.pose.rotation);
}

bool Spawner::Bind(size_t most) {
  anchoring_.clear();  // after a fault in the last
  while (!unanchored_.empty()) Anchor(*unanchored_.front());
  struct Binding {
    Spawner* outer;
    ~Binding() { binding = outer; }
  } restore{std::exchange(binding, this)};
  // Taking the smaller of `most` and what is left keeps the sum from overflowing when `most` is
  // SIZE_MAX: with 4 of 10 read, the end is 10.
  for (const size_t end = read_ + std::min(most, unread_.size() - read_); read_ < end;) {
    const Unread& unread = unread_[read_++];
    Component& component = *unread.component;
    const ReferenceOrigin origin(component.object());
    InContext([&] { return fmt::format("{}: {}: {}", unread.part->file, component.object().path(), unread.part->key); },
              [&] {
                component.type().Read(unread.part->fields, &component);
                component.OnLoaded();
              });
  }
  if (read_ < unread_.size()) return false;
  unread_.clear();
  read_ = 0;
  return true;
}

float Spawner::boundShare() const {
  return unread_.empty() ? 1 : static_cast<float>(read_) / static_cast<float>(unread_.size());
}

void Spawner::CheckPrefabs() {
  std::vector<std::string> checked;
  CheckPrefabs(checked);
}

void Spawner::CheckPrefabs(std::vector<std::string>& checked) {
  for (const NamedPrefab& named : prefabs_) {
    if (std::ranges::find(checked, named.key) != checked.end()) continue;
    // Noted before the trial and shared with the nested ones, so a prefab that names itself,
    // directly or through others, is tried once.
    checked.push_back(named.key);
    Spawner trial;
    trial.Build(named.prefab.blueprint(), *named.holder);
    // The trial's own Bind collects the prefabs it meets in the trial, so prefabs_ does not change
    // under this loop.
    trial.Bind();
    trial.CheckPrefabs(checked);
  }
}

// Emptying roots_ hands the objects over; the destructor then finds nothing to delete.
void Spawner::Wake() { World::Get().RefreshActive(std::exchange(roots_, {})); }

}  // namespace rb
