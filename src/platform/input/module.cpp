#include "platform/input/devices.h"
#include "platform/input/sdl_events.h"
#include "platform/modules.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"

namespace rb {
namespace {

// Turns the queued events into each frame's fingers and keys.
class InputSystem : public System {
 public:
  InputSystem() { input::Reset(); }

  void BeginFrame() override { input::BeginFrame(); }
  void Step() override { input::EndPhysicsStep(); }
  void EndFrame() override {
    if (!Runtime::Get().options().headless) input::ApplyMouseCapture();
  }
};

}  // namespace

void InstallInput(Registry& registry) { registry.AddSystem<InputSystem>(); }

}  // namespace rb
