#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// Marks a zombie as a boss.
class Boss : public Component {
 public:
  static void Describe(Schema<Boss>& type);

  std::string bossName;
  float speed = 8;  // of its charge, units a second
};

}  // namespace rb
