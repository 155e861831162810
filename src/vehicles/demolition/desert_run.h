#pragma once

#include "platform/scene/component.h"

namespace rb {

// One Demolition run: the clock, the score, the second chance and the end screen.
class DesertRun : public Component {
 public:
  static void Describe(Schema<DesertRun>& type);

  void AddPoints_Demolishion();
  void ContinueDemolition();

  int Int_demolition_points = 1;  // coins for each smash
  Ref<Object> secondChancePanel;
};

}  // namespace rb
