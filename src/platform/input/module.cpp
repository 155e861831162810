#include "platform/input/devices.h"
#include "platform/input/sdl_events.h"
#include "platform/modules.h"
#include "platform/render/window.h"
#include "platform/scene/registry.h"

namespace rb {
namespace {

// Turns the queued events into each frame's fingers and keys.
class InputSystem : public System {
 public:
  InputSystem() { input::Reset(); }

  void BeginFrame() override {
    if (Window::isOpen()) input::PollWindow();
    input::BeginFrame();
  }
  void Step() override { input::EndPhysicsStep(); }
  void EndFrame() override {
    if (Window::isOpen()) input::ApplyMouseCapture();
  }
};

}  // namespace

void InstallInput(Registry& registry) { registry.AddSystem<InputSystem>(); }

}  // namespace rb
