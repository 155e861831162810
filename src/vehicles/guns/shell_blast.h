#pragma once

#include "platform/scene/component.h"

namespace rb {

// Hurts what stands round the place where a tank's shell lands, once, as it is made.
class ShellBlast : public Component {
 public:
  static void Describe(Schema<ShellBlast>& type);

 private:
  void OnCreate() override;

  float damage = 0;
  float radius = 0;
  LayerMask hits;
};

}  // namespace rb
