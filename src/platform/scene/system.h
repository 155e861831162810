#pragma once

namespace rb {

// A part of the platform that lives for the whole run. Systems are made in the order of registration, before any
// object, and destroyed in reverse, after all of them. Each phase calls them in that order.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  // Before anything else of the frame: input.
  virtual void BeginFrame() {}
  // After the components' OnStep: physics.
  virtual void Step() {}
  // After the components' OnFrame and the sequences: navigation, animation.
  virtual void Frame() {}
  // After the components' OnLateFrame: layout, culling, sound.
  virtual void LateFrame() {}
  // Only in frames that are drawn; it must change nothing that the game can see.
  virtual void Draw() {}
  // After destruction and any change of scene: saving.
  virtual void EndFrame() {}
  // The old scene is gone and Scenes::activeName() is the new one, none of whose objects exists yet.
  virtual void SceneChanging() {}
  // The new scene's creation steps have run.
  virtual void SceneLoaded() {}
  virtual void ApplicationPaused(bool /*paused*/) {}
};

template <class T>
inline T* theSystem = nullptr;

[[noreturn]] void FailNoSystem();

template <class T>
T& GetSystem() {
  if (!theSystem<T>) FailNoSystem();
  return *theSystem<T>;
}

}  // namespace rb
