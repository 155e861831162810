#include "platform/scene/runtime.h"

#include <future>

#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/math/random.h"
#include "platform/scene/registry.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/spawner.h"
#include "platform/scene/world.h"

namespace rb {

// A scene being read on a worker while the present one plays on.
class SceneLoad {
 public:
  explicit SceneLoad(std::string_view name)
      : result_(
            std::async(std::launch::async, [this, name = std::string(name)] { return ReadScene(name, &progress_); })) {}

  // Asked once a frame. Without a window the load takes a fixed number of frames, so that runs repeat.
  bool Poll(bool headless) {
    return ++frames_ >= kLeastFrames &&
           (headless || result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
  }
  float progress(bool headless) const {
    const float byFrames = Clamp01(static_cast<float>(frames_ + 1) / kLeastFrames);
    return headless ? byFrames : std::min<float>(byFrames, progress_);
  }
  SceneBlueprint Take() { return result_.get(); }

 private:
  static constexpr int kLeastFrames = 3;  // so that a loading screen gets drawn

  std::atomic<float> progress_ = 0;
  int frames_ = 0;
  std::future<SceneBlueprint> result_;
};

namespace {

Runtime* current = nullptr;

// After a stall the game slows down instead of leaping.
constexpr float kLongestFrame = 0.1f;

void RankTypes(const Registry& registry, const std::vector<std::string>& order, int TypeInfo::*rank) {
  const int count = static_cast<int>(order.size());
  for (const auto& [name, type] : registry.types()) type->*rank = type->isPlatform ? -count - 1 : 0;
  for (int i = 0; i < count; ++i) {
    TypeInfo* type = registry.Find(order[i]);
    if (!type) Fail("scene.json orders the unknown component type \"{}\"", order[i]);
    type->*rank = i - count;
  }
}

}  // namespace

Runtime::Runtime(const Registry& registry, RunOptions options)
    : registry_(registry),
      options_(std::move(options)),
      scheduler_(std::make_unique<Scheduler>()),
      world_(std::make_unique<World>()) {
  if (current) Fail("a run is already under way");
  current = this;
  Time::state_ = {};
  Random() = Rng(options_.seed);
  for (const auto& [name, type] : registry_.types()) {
    for (const auto& reset : type->staticResets) reset();
  }
  try {
    RankTypes(registry_, {}, &TypeInfo::createRank);
    RankTypes(registry_, {}, &TypeInfo::startRank);
    for (const auto& create : registry_.systems()) systems_.push_back(create());
  } catch (...) {
    Shutdown();
    throw;
  }
}

Runtime::~Runtime() { Shutdown(); }

void Runtime::Shutdown() {
  world_->DestroyAll(DestroyReason::kQuit);
  load_.reset();
  Assets::Unload();
  while (!systems_.empty()) {
    auto last = std::move(systems_.back());
    systems_.pop_back();
  }
  MainThread::DropPosted();
  current = nullptr;
}

Runtime& Runtime::Get() {
  if (!current) Fail("the game is not running");
  return *current;
}

bool Runtime::exists() { return current != nullptr; }

void Runtime::LoadSceneNow(std::string_view name) {
  SceneLoad load(name);
  SwitchScene(load);
}

void Runtime::SwitchScene(SceneLoad& load) {
  const auto scene = std::make_shared<const SceneBlueprint>(load.Take());
  world_->DestroyAll(DestroyReason::kSceneUnload);
  sceneName_ = scene->name;
  sceneIndex_ = scene->index;
  Time::state_.sceneLoadedAt = Time::exactNow();
  RankTypes(registry_, scene->createOrder, &TypeInfo::createRank);
  RankTypes(registry_, scene->startOrder, &TypeInfo::startRank);
  for (const auto& system : systems_) system->SceneChanging();

  Spawner spawner;
  spawner.BuildRoots({scene, &scene->top});
  spawner.Bind();
  spawner.CheckPrefabs();
  spawner.Wake();
  for (const auto& system : systems_) system->SceneLoaded();
}

void Runtime::AdvanceTime(float seconds) {
  Time::State& time = Time::state_;
  ++time.frame;
  time.unscaledDelta = std::min(seconds, kLongestFrame);
  time.unscaledNow += time.unscaledDelta;
  time.delta = Time::halted() ? 0 : time.unscaledDelta * time.scale;
  time.now += time.delta;
  time.unstepped += time.delta;
}

void Runtime::RunSteps() {
  Time::State& time = Time::state_;
  for (; time.unstepped >= Time::kStep; time.unstepped -= Time::kStep) {
    world_->RunStarts();
    ++time.step;
    time.inStep = true;
    world_->RunPhase(World::kStep);
    RunSystems(&System::Step);
    scheduler_->RunStepWaiters();
    time.inStep = false;
  }
}

void Runtime::RunSystems(void (System::*phase)()) {
  for (const auto& system : systems_) {
    try {
      (system.get()->*phase)();
    } catch (const Error& fault) {
      Log::Error("{}", fault.what());
    }
  }
}

void Runtime::RunFrame(float seconds, bool draw) {
  AdvanceTime(seconds);
  scheduler_->BeginFrame();
  world_->RunStarts();
  MainThread::RunPosted();
  RunSystems(&System::BeginFrame);
  RunSteps();
  world_->RunPhase(World::kFrame);
  if (!Time::halted()) scheduler_->RunDue();
  RunSystems(&System::Frame);
  world_->RunPhase(World::kLateFrame);
  RunSystems(&System::LateFrame);
  if (draw) Draw();
  if (!Time::halted()) scheduler_->RunEndOfFrameWaiters();
  world_->DestroyDoomed();
  if (load_ && load_->Poll(options_.headless)) SwitchScene(*std::exchange(load_, nullptr));
  RunSystems(&System::EndFrame);
}

void Runtime::Draw() {
  for (const auto& system : systems_) system->Draw();
}

void Runtime::SetInBackground(bool inBackground) {
  Time::state_.inBackground = inBackground;
  SetApplicationPaused(inBackground || Time::state_.suspended);
}

void Runtime::SetApplicationPaused(bool paused) {
  if (std::exchange(applicationPaused_, paused) == paused) return;
  for (const Ref<Object>& object : AllObjects()) object->Notify(&Component::OnApplicationPause, paused);
  for (const auto& system : systems_) system->ApplicationPaused(paused);
}

const std::string& Scenes::activeName() { return Runtime::Get().sceneName_; }
int Scenes::activeIndex() { return Runtime::Get().sceneIndex_; }
void Scenes::Load(std::string_view name) { Runtime::Get().load_ = std::make_unique<SceneLoad>(name); }
bool Scenes::loading() { return Runtime::Get().load_ != nullptr; }
float Scenes::loadProgress() {
  return loading() ? Runtime::Get().load_->progress(Runtime::Get().options().headless) : 0;
}
DestroyReason Scenes::destroyReason() { return World::Get().destroyReason(); }
void Scenes::Quit() { Runtime::Get().quitRequested_ = true; }

}  // namespace rb
