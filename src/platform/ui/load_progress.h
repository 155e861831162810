#pragma once

#include "platform/scene/component.h"

namespace rb {

// Fills the slider of its object as the next scene is read. Behind a wait of another kind it fills with time. While a
// scene loads, its canvas is held up until the next scene wakes, so that the bar goes on moving meanwhile.
class LoadProgress : public Component {
 private:
  void OnEnable() override;
  void OnFrame() override;
  void HoldScreen();
};

}  // namespace rb
