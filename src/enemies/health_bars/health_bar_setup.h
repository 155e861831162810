#pragma once

#include "platform/scene/component.h"

namespace rb {

// The health bar that floats over a zombie or a bot.
class HealthBarSetup : public Component {
 public:
  static void Describe(Schema<HealthBarSetup>& type);

  void SetFillColor(float r, float g, float b, float a);
};

}  // namespace rb
