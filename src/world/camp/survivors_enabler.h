#pragma once

#include "platform/scene/component.h"

namespace rb {

// Shows the camp's people only while the player is down there.
class SurvivorsEnabler : public Component {
 public:
  static void Describe(Schema<SurvivorsEnabler>& type);
  static inline Ref<SurvivorsEnabler> Instance;

  void EnableSurvivors();
  void DisableSurvivors();

  bool survivorsEnabled = false;

 private:
  void OnCreate() override;
  void SetMembersShown(bool shown);
};

}  // namespace rb
