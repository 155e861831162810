#include "core/player/player_movement.h"

#include "platform/scene/schema.h"

namespace rb {

void PlayerMovement::Describe(Schema<PlayerMovement>& type) {
  type.Shown("walking", &PlayerMovement::walking)
      .Shown("turningPets", &PlayerMovement::turningPets)
      .Shown("dynamicRotationEnabled", &PlayerMovement::dynamicRotationEnabled)
      .Operation("StartJoyReferences", &PlayerMovement::StartJoyReferences)
      .Operation("Straighten_Player", &PlayerMovement::Straighten_Player)
      .Operation("Jump", &PlayerMovement::JumpFromCar)  // TODO(#4)
      .Operation("JumpFromCar", &PlayerMovement::JumpFromCar);
}

void PlayerMovement::OnCreate() { Instance = this; }

void PlayerMovement::StartJoyReferences() {}  // TODO(#4)
void PlayerMovement::SetYRotation(bool) {}    // TODO(#4)
void PlayerMovement::Straighten_Player() {}   // TODO(#4)
void PlayerMovement::JumpFromCar() {}         // TODO(#4)
void PlayerMovement::SetYRotation(float) {}   // TODO(#4)
void PlayerMovement::SetPosition(Vec3) {}     // TODO(#4)

}  // namespace rb
