#pragma once

#include "platform/scene/component.h"

namespace rb {

// One piece of traffic on the endless road.
class MoveObject : public Component {
 public:
  static void Describe(Schema<MoveObject>& type);

  void PerformCrashDemolishion();
};

}  // namespace rb
