#pragma once

#include "platform/base/log.h"
#include "platform/scene/schema.h"

namespace rb {

// A base for a component that is made when it is first asked for and then lives across scene loads. Main thread only.
template <class T>
class Singleton : public Component {
 public:
  static void Describe(Schema<T>& type) { type.Static("applicationIsQuitting", applicationIsQuitting); }

  // Empty once an instance has been destroyed: making another during shutdown would leave it behind.
  static Ref<T> Instance() {
    if (applicationIsQuitting) {
      Log::Warning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
          TypeOf<T>().name);
      return nullptr;
    }
    if (!instance) instance = FindOrMake();
    return instance;
  }

 protected:
  void OnDestroy() override { applicationIsQuitting = true; }

 private:
  static Ref<T> FindOrMake() {
    const std::vector<Ref<T>> existing = FindAll<T>();
    if (existing.size() > 1) {
      Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
          "Reopening the scene might fix it.");
    } else if (existing.size() == 1) {
      Log::Info("[Singleton] Using instance already created: {}", existing.front()->name());
    }
    if (!existing.empty()) return existing.front();

    const std::string name(TypeOf<T>().name);
    const Ref<Object> object =
        Assets::Exists("prefabs/" + name + ".json") ? Instantiate(Prefab(name)) : CreateObject(name);
    object->SetName("(singleton) " + name);
    KeepAcrossScenes(*object);
    return object->Get<T>() ? object->Get<T>() : object->Add<T>();
  }

  static inline Ref<T> instance;
  static inline bool applicationIsQuitting = false;
};

}  // namespace rb
