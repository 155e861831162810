#include "core/hub/hub_controls.h"

#include "platform/scene/schema.h"

namespace rb {

void HubControls::Describe(Schema<HubControls>& type) {
  type.Operation("ConfigureShootJoystick", &HubControls::ConfigureShootJoystick)
      .Operation("ConfigureJumpUI", &HubControls::ConfigureJumpUI)
      .Operation("ConfigureShootUI", &HubControls::ConfigureShootUI)
      .Operation("SetJoystickMode", &HubControls::SetJoystickMode)
      .Operation("InvertAxis", &HubControls::InvertAxis)
      .Operation("Open_Steering_Panel", &HubControls::Open_Steering_Panel)
      .Operation("Exit_Steering_Panel", &HubControls::Exit_Steering_Panel);
}

void HubControls::ConfigureShootJoystick() {}            // TODO(#4)
void HubControls::ConfigureJumpUI() {}                   // TODO(#4)
void HubControls::ConfigureShootUI() {}                  // TODO(#4)
void HubControls::SetJoystickMode(int) {}                // TODO(#4)
int HubControls::GetJoystickMode() const { return {}; }  // TODO(#4)
void HubControls::InvertAxis(bool) {}                    // TODO(#4)
void HubControls::Open_Steering_Panel() {}               // TODO(#4)
void HubControls::Exit_Steering_Panel() {}               // TODO(#4)

}  // namespace rb
