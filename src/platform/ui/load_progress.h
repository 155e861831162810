#pragma once

#include "platform/scene/component.h"

namespace rb {

// Fills the slider of its object as the next scene is read. Behind a wait of another kind it fills with time.
class LoadProgress : public Component {
 private:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace rb
