#pragma once

#include "platform/scene/component.h"

namespace rb {

// A pump's bay. It offers a fill-up, once a visit, to a car that has been in it for a second.
class FuelDispenser : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  bool Counts(const Collider& other) const;

  bool isActivated = false;
  float timer = 0;     // seconds
  int lastFrame = -1;  // of the last exit
};

}  // namespace rb
