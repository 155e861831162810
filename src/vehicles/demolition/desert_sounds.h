#pragma once

#include "platform/scene/component.h"

namespace rb {

// The desert hub's own sounds.
class DesertSounds : public Component {
 public:
  static void Describe(Schema<DesertSounds>& type);

  void Audio_Random_Thunder();
};

}  // namespace rb
