#pragma once

#include "platform/scene/component.h"

namespace rb {

// Pans and zooms the map view.
class TouchCamera : public Component {
 public:
  static void Describe(Schema<TouchCamera>& type);

  // Centres the view over the player.
  void UpdateCameraPos();
};

}  // namespace rb
