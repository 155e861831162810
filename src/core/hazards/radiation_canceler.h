#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace rb {

class radiationDamage;

// Ends all radiation when the player leaves a zone without walking out of it: by getting into a car or the metro.
class radiationCanceler : public Component {
 public:
  static void Describe(Schema<radiationCanceler>& type);
  static inline Ref<radiationCanceler> Instance;

  void Cancel_All_Radiation();

 private:
  void OnCreate() override { Instance = this; }

  std::vector<Ref<radiationDamage>> zones;
};

}  // namespace rb
