#pragma once

#include "platform/scene/component.h"

namespace rb {

// A doorway into or out of an interior.
class enterBuilding : public Component {
 public:
  static void Describe(Schema<enterBuilding>& type);

  static inline bool isInsideBuilding = false;
};

}  // namespace rb
