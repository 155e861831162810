#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

// An object's description, ready to be made any number of times. In data: the name of a file below prefabs/, or an
// object written in place, such as {"prefab": "effects/blast", "scale": 2}.
class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(std::string_view name);
  explicit Prefab(std::shared_ptr<const Blueprint> blueprint) : blueprint_(std::move(blueprint)) {}
  // An object of the scene as a template: copies are made from its data, not from its present state.
  Prefab(const Object& original);

  explicit operator bool() const { return blueprint_ != nullptr; }
  const std::string& name() const;
  std::string_view tag() const;
  const std::shared_ptr<const Blueprint>& blueprint() const { return blueprint_; }

 private:
  std::shared_ptr<const Blueprint> blueprint_;
};

// Makes a copy named after the prefab + "(Clone)". Its creation and switch-on steps have run when this returns.
Ref<Object> Instantiate(const Prefab& prefab, Object* parent = nullptr);
// At a pose in the world.
Ref<Object> Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Object* parent = nullptr);
// An empty object, to Add components to.
Ref<Object> CreateObject(std::string name, Object* parent = nullptr);

// At the end of this frame, or of the frame in which the delay runs out. An empty target is ignored.
void Destroy(Object* object, float delaySeconds = 0);
inline void Destroy(Object& object, float delaySeconds = 0) { Destroy(&object, delaySeconds); }
// Only the component; its object stays.
void DestroyComponent(Component* component);
// The object becomes a root that outlives scene loads.
void KeepAcrossScenes(Object& object);

// These see only active objects, and give the oldest first. `name` may go on with "/Child".
Ref<Object> FindByName(std::string_view name);
Ref<Object> FindByTag(std::string_view tag);
std::vector<Ref<Object>> FindAllByTag(std::string_view tag);
// In the order of the tree.
std::vector<Ref<Object>> AllObjects(Inactive inactive = Inactive::kSkip);

// Walks the whole scene: not for every frame.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::kSkip) {
  std::vector<Ref<T>> found;
  for (const Ref<Object>& object : AllObjects(inactive)) {
    for (const auto& component : object->components()) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::kSkip) {
  const std::vector<Ref<T>> found = FindAll<T>(inactive);
  return found.empty() ? Ref<T>() : found.front();
}

enum class DestroyReason { kDestroyed, kSceneUnload, kQuit };

class Scenes {
 public:
  static const std::string& activeName();
  // The "index" of the scene's scene.json.
  static int activeIndex();
  // The present scene plays on while the new one is read, and is replaced at the end of a later frame.
  static void Load(std::string_view name);
  static bool loading();
  // 0..1, while loading.
  static float loadProgress();
  // The object, a loading screen, stays up and at work from the end of the present scene until just before the next one
  // wakes, while that one is being put together. For the load under way, or the next one.
  static void ShowWhileLoading(Object& screen);
  // For OnDisable and OnDestroy.
  static DestroyReason destroyReason();
  // The program ends after this frame.
  static void Quit();
};

}  // namespace rb
