#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/blueprint.h"
#include "platform/scene/scenes.h"

namespace rb {

// Turns blueprints into objects, in three passes: the tree, then anchors and fields, then the creation steps.
// What has not been woken when the spawner goes is taken away again, so broken data leaves nothing behind.
class Spawner {
 public:
  Spawner() = default;
  ~Spawner();
  Spawner(const Spawner&) = delete;
  Spawner& operator=(const Spawner&) = delete;

  Object& Build(const std::shared_ptr<const Blueprint>& blueprint, Object& parent);
  // Builds each child of `top` as a root.
  void BuildRoots(const std::shared_ptr<const Blueprint>& top);
  // Reads the fields of at most `most` more components, in the order in which they were built. True once all are read.
  bool Bind(size_t most = SIZE_MAX);
  // The share of the components whose fields are read.
  float boundShare() const;
  // After Bind: tries out, asleep, each prefab that the fields name, so that a fault in one shows now and not at its
  // first use; its assets get loaded on the way.
  void CheckPrefabs();
  void Wake();

  // An object's data, for cloning.
  static const std::shared_ptr<const Blueprint>& BlueprintOf(const Object& object) { return object.blueprint_; }
  // Called by the codec of Prefab.
  static void NotePrefab(const Prefab& prefab, std::string key);

 private:
  struct Unread {
    Component* component;
    const Blueprint::Part* part;
  };
  struct NamedPrefab {
    Prefab prefab;
    std::string key;
    Object* holder;
  };

  Object& BuildObject(const std::shared_ptr<const Blueprint>& blueprint, Object& parent);
  void Anchor(Object& object);
  void CheckPrefabs(std::vector<std::string>& checked);

  std::vector<Object*> roots_;
  std::vector<Object*> unanchored_;
  std::vector<Object*> anchoring_;  // whose anchors are being placed, the outermost first
  std::vector<Unread> unread_;
  size_t read_ = 0;  // of unread_
  std::vector<NamedPrefab> prefabs_;
};

}  // namespace rb
