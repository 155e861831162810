#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/json.h"
#include "platform/math/math.h"
#include "platform/scene/scenes.h"
#include "platform/scene/system.h"

namespace rb {

class Registry;
class SceneLoad;
class Scheduler;
class World;

inline constexpr std::string_view kVersion = "1.21";

struct RunOptions {
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  glm::ivec2 screenSize{1280, 720};  // pixels
  bool fullscreen = false;
  // No window and no sound device, and nothing that the game sees depends on real time: the driver, tests, the bake.
  bool headless = true;
  // A new scene is put together over several frames behind the loading screen, as it always is in a window. Without one
  // it is put together in the frame that ends its reading unless this is set, so that a seeded run plays as before.
  bool spreadLoads = false;
};

// One run of the game: the systems, the world and the frame. There is one at a time; ending it is quitting.
class Runtime {
 public:
  Runtime(const Registry& registry, RunOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Get();
  static bool exists();

  const RunOptions& options() const { return options_; }
  const Registry& registry() const { return registry_; }
  World& world() { return *world_; }
  Scheduler& scheduler() { return *scheduler_; }

  glm::ivec2 screenSize() const { return options_.screenSize; }
  void SetScreenSize(glm::ivec2 pixels) { options_.screenSize = pixels; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  // Both throw an Error when a scene's data is broken.
  void LoadSceneNow(std::string_view name);
  void RunFrame(float seconds, bool draw = false);
  // Draws the world as it stands, outside a frame.
  void Draw();

  // The window lost or regained the foreground: time stands still meanwhile, and the application is paused.
  void SetInBackground(bool inBackground);
  bool inBackground() const { return Time::state_.inBackground; }
  // Tells every system and every component of an active object.
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return applicationPaused_; }
  bool quitRequested() const { return quitRequested_; }

 private:
  friend class Scenes;

  void AdvanceTime(float seconds);
  void RunSteps();
  void RunSystems(void (System::*phase)());
  // At the end of a frame: the next stage of the load under way.
  void AdvanceLoad();
  void SwitchAtOnce(SceneLoad& load);
  void BeginSwitch(SceneLoad& load);
  void EndSwitch(SceneLoad& load);
  void Shutdown();

  const Registry& registry_;
  RunOptions options_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<World> world_;
  std::vector<std::unique_ptr<System, void (*)(System*)>> systems_;
  std::unique_ptr<SceneLoad> load_;
  std::vector<Ref<Object>> loadingScreens_;  // to hold up when the old scene goes
  std::string sceneName_;
  int sceneIndex_ = -1;
  int targetFrameRate_ = 60;
  bool applicationPaused_ = false;
  bool quitRequested_ = false;
};

}  // namespace rb
