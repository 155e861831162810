/*
 * Stops and joins all workers when the system is destroyed, and in headless runs gives late ones
 * time at the end of each frame.
 */
#include "platform/modules.h"
#include "platform/net/workers.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"

namespace rb {
namespace {

// No worker outlives its run.
class WorkerSystem : public System {
 public:
  ~WorkerSystem() override { Workers::StopAll(); }
  void EndFrame() override {
    if (Runtime::Get().options().headless) Workers::CatchUp();
  }
};

}  // namespace

void InstallNet(Registry& registry) { registry.AddSystem<WorkerSystem>(); }

}  // namespace rb
