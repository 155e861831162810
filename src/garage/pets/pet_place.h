#pragma once

#include "platform/scene/component.h"

namespace rb {

// Opens the pet showroom when the player walks in. A match removes it, with all that hangs under its parent.
class petPanelTrigger : public Component {
 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& /*other*/) override { lastFrame = Time::frame(); }

  int lastFrame = -1;  // of the last exit
};

// Removes its object in a match.
class DisablePets : public Component {
 private:
  void OnStart() override;
};

}  // namespace rb
