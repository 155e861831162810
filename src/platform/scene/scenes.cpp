/*
 * Makes, finds and destroys objects in the running World for game code. Both forms of Instantiate
 * meet in Spawn, which builds a copy, binds its references and only then wakes it. Destruction is
 * handed to the World, which takes doomed objects away at the end of a frame. Tag searches and
 * listings walk the tree down from the World's top.
 */
#include "platform/scene/scenes.h"

#include "platform/base/error.h"
#include "platform/scene/spawner.h"
#include "platform/scene/world.h"

namespace rb {
namespace {

Ref<Object> Spawn(const Prefab& prefab, Object* parent, const Pose* pose) {
  const std::string name = prefab.name() + "(Clone)";
  Spawner spawner;
  Object& object = spawner.Build(prefab.blueprint(), parent ? *parent : World::Get().top());
  // References can name the root as its data does.
  spawner.Bind();
  object.SetName(name);
  // Placed before waking, so that the creation step finds the object where it belongs.
  if (pose) object.SetPose(pose->position, pose->rotation);
  spawner.Wake();
  return object;
}

// Depth first, a parent before its children, without the starting object itself. A skipped child
// takes all below it along.
template <class Visit>
void Walk(const Object& object, Inactive inactive, const Visit& visit) {
  for (Object* child : object.children()) {
    if (!child->active() && inactive == Inactive::kSkip) continue;
    visit(*child);
    Walk(*child, inactive, visit);
  }
}

}  // namespace

Ref<Object> Instantiate(const Prefab& prefab, Object* parent) { return Spawn(prefab, parent, nullptr); }

Ref<Object> Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Object* parent) {
  const Pose pose{position, rotation};
  return Spawn(prefab, parent, &pose);
}

Ref<Object> CreateObject(std::string name, Object* parent) {
  World& world = World::Get();
  Object& object = world.NewObject(std::move(name), parent ? *parent : world.top());
  world.RefreshActive(object);
  return object;
}

void Destroy(Object* object, float delaySeconds) {
  if (object) World::Get().Doom(*object, delaySeconds);
}

void DestroyComponent(Component* component) {
  if (component) World::Get().Doom(*component);
}

void KeepAcrossScenes(Object& object) { World::Get().Keep(object); }

Ref<Object> FindByName(std::string_view name) {
  // For "Door/Handle" the World is asked for "Door", and each hit then looks for "Handle". A hit
  // whose path leads nowhere or to an inactive object does not end the search.
  const size_t slash = name.find('/');
  for (Object* named : World::Get().Named(name.substr(0, slash))) {
    Object* found = slash == name.npos ? named : named->Find(name.substr(slash + 1)).get();
    if (found && found->active()) return found;
  }
  return {};
}

Ref<Object> FindByTag(std::string_view tag) {
  // The order of the tree is not that of age, so the whole walk is needed: of ids 7 and 3, met in
  // that order, 3 wins.
  Object* oldest = nullptr;
  Walk(World::Get().top(), Inactive::kSkip, [&](Object& object) {
    if (object.HasTag(tag) && (!oldest || object.id() < oldest->id())) oldest = &object;
  });
  return oldest;
}

std::vector<Ref<Object>> FindAllByTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  Walk(World::Get().top(), Inactive::kSkip, [&](Object& object) {
    if (object.HasTag(tag)) found.push_back(object);
  });
  std::ranges::sort(found, {}, [](const Ref<Object>& object) { return object->id(); });
  return found;
}

std::vector<Ref<Object>> AllObjects(Inactive inactive) {
  std::vector<Ref<Object>> found;
  Walk(World::Get().top(), inactive, [&](Object& object) { found.push_back(object); });
  return found;
}

}  // namespace rb
