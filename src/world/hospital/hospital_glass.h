#pragma once

#include "platform/scene/component.h"

namespace rb {

// The scientist's glass cage, which only acid breaks.
class hospital_glass : public Component {
 public:
  static void Describe(Schema<hospital_glass>& type);

  void CountShootsOnGlass();
};

}  // namespace rb
