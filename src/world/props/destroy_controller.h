#pragma once

#include "platform/scene/component.h"

namespace rb {

// A building that burns and collapses under explosions.
class destroyController : public Component {
 public:
  static void Describe(Schema<destroyController>& type);

  void TakeDamage_Building(float amount);
};

}  // namespace rb
