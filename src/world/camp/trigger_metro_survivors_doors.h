#pragma once

#include "platform/scene/component.h"

namespace rb {

// The guarded doors of the survivors' camp.
class trigger_MetroSurvivors_doors : public Component {
 public:
  static void Describe(Schema<trigger_MetroSurvivors_doors>& type);

  void OpenDoors();
};

}  // namespace rb
