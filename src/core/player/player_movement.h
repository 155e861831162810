#pragma once

#include "platform/scene/component.h"

namespace rb {

// Walks, turns and jumps the player by the two on-screen sticks.
class PlayerMovement : public Component {
 public:
  static void Describe(Schema<PlayerMovement>& type);
  static inline Ref<PlayerMovement> Instance;

  // The sticks start to work.
  void StartJoyReferences();
  // Swipe aiming: dragging up and down tilts the camera.
  void SetYRotation(bool enabled);

  // For getting out of a car.
  void Straighten_Player();
  void JumpFromCar();
  void SetYRotation(float rotation);
  void SetPosition(Vec3 position);

  bool walking = false;
  bool turningPets = false;
  bool dynamicRotationEnabled = false;

 private:
  void OnCreate() override;
};

}  // namespace rb
