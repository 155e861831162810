#pragma once

#include "platform/scene/component.h"

namespace rb {

// Jolts the view for a moment when its explosion is shown, the harder the nearer it is.
class BlastShake : public Component {
 public:
  static void Describe(Schema<BlastShake>& type);

  bool shakesCamera = true;

 private:
  void OnEnable() override { age = 0; }
  void OnLateFrame() override;

  float strength = 1.2f;  // degrees, at the centre
  float range = 35;
  float duration = 0.4f;  // seconds
  float age = 0;
};

}  // namespace rb
