#pragma once

#include "platform/scene/component.h"

namespace rb {

// A repair station's bay: driving into it opens the repair panel.
class CarRepairActivator : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  int lastFrame = -1;  // of the last exit
};

}  // namespace rb
