#pragma once

#include "platform/scene/component.h"

namespace rb {

// The desert's pause menu. Unlike the city's, it stops time.
class DesertOptions : public Component {
 public:
  static void Describe(Schema<DesertOptions>& type);

  void openOptionsPanel();
  void closeOptionsPanel();
};

}  // namespace rb
