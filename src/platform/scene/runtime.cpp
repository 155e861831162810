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

// A scene on its way in. Its files are read on a worker while the present scene plays on. Then the old scene goes, but
// for the loading screens it holds up, and the new one is built asleep and its fields read over some frames, so that
// none of them stands still for long; at last it wakes all at once, in the order that one go would give.
class SceneLoad {
 public:
  explicit SceneLoad(std::string_view name)
      : result_(
            std::async(std::launch::async, [this, name = std::string(name)] { return ReadScene(name, &progress_); })) {}

  // Asked once a frame while reading. Without a window the reading takes a fixed number of frames, so that runs repeat;
  // when the load is spread, about as many as the worker needs while frames are drawn.
  bool Read(const RunOptions& options) {
    return ++frames_ >= LeastFrames(options) &&
           (options.headless || result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
  }
  float progress(const RunOptions& options) const {
    if (spawner) return kReadShare + (1 - kReadShare) * (built ? spawner->boundShare() : 0);
    const float byFrames = Clamp01(static_cast<float>(frames_ + 1) / static_cast<float>(LeastFrames(options)));
    return kReadShare * (options.headless ? byFrames : std::min<float>(byFrames, progress_));
  }
  SceneBlueprint Take() { return result_.get(); }

  std::shared_ptr<const SceneBlueprint> scene;  // once the old scene is gone
  std::unique_ptr<Spawner> spawner;
  bool built = false;  // its objects stand, asleep
  bool bound = false;  // all their fields are read: it wakes in the next frame

 private:
  // So that a loading screen gets drawn.
  static int LeastFrames(const RunOptions& options) { return options.headless && options.spreadLoads ? 8 : 3; }
  static constexpr float kReadShare = 0.5f;

  std::atomic<float> progress_ = 0;
  int frames_ = 0;
  std::future<SceneBlueprint> result_;
};

namespace {

Runtime* current = nullptr;

// After a stall the game slows down instead of leaping.
constexpr float kLongestFrame = 0.1f;

// Whose fields a frame of loading reads: a count and not a time, so that a load takes as many frames on any machine.
constexpr size_t kComponentsPerFrame = 800;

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
  load_.reset();  // its objects never woke
  world_->DestroyAll(DestroyReason::kQuit);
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
  SwitchAtOnce(load);
}

void Runtime::SwitchAtOnce(SceneLoad& load) {
  loadingScreens_.clear();  // nothing to hold them up for
  BeginSwitch(load);
  load.spawner->BuildRoots({load.scene, &load.scene->top});
  load.spawner->Bind();
  EndSwitch(load);
}

void Runtime::BeginSwitch(SceneLoad& load) {
  const auto scene = std::make_shared<const SceneBlueprint>(load.Take());
  for (const Ref<Object>& screen : std::exchange(loadingScreens_, {})) {
    if (screen) world_->HoldCurtain(*screen);
  }
  world_->DestroyAll(DestroyReason::kSceneUnload);
  sceneName_ = scene->name;
  sceneIndex_ = scene->index;
  RankTypes(registry_, scene->createOrder, &TypeInfo::createRank);
  RankTypes(registry_, scene->startOrder, &TypeInfo::startRank);
  for (const auto& system : systems_) system->SceneChanging();
  load.scene = scene;
  load.spawner = std::make_unique<Spawner>();
}

void Runtime::EndSwitch(SceneLoad& load) {
  load.spawner->CheckPrefabs();
  world_->DropCurtains();
  Time::state_.sceneLoadedAt = Time::exactNow();
  load.spawner->Wake();
  for (const auto& system : systems_) system->SceneLoaded();
}

void Runtime::AdvanceLoad() {
  // Held here, so that a load asked for meanwhile takes its place only once this stage is over.
  std::unique_ptr<SceneLoad> load = std::move(load_);
  try {
    if (!load->spawner) {
      if (load->Read(options_)) {
        if (options_.headless && !options_.spreadLoads) return SwitchAtOnce(*load);
        BeginSwitch(*load);
      }
    } else if (!std::exchange(load->built, true)) {
      load->spawner->BuildRoots({load->scene, &load->scene->top});
    } else if (!load->bound) {
      load->bound = load->spawner->Bind(kComponentsPerFrame);
    } else {
      EndSwitch(*load);
      return;
    }
  } catch (...) {
    world_->DropCurtains();
    throw;
  }
  if (!load_) load_ = std::move(load);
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
  if (load_) AdvanceLoad();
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
void Scenes::ShowWhileLoading(Object& screen) {
  Runtime& runtime = Runtime::Get();
  const auto held = [&](const Ref<Object>& other) { return other.get() == &screen; };
  if (runtime.world().IsCurtain(screen) || std::ranges::any_of(runtime.loadingScreens_, held)) return;
  runtime.loadingScreens_.push_back(screen);
}
float Scenes::loadProgress() { return loading() ? Runtime::Get().load_->progress(Runtime::Get().options()) : 0; }
DestroyReason Scenes::destroyReason() { return World::Get().destroyReason(); }
void Scenes::Quit() { Runtime::Get().quitRequested_ = true; }

}  // namespace rb
