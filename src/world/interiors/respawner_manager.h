#pragma once

#include "platform/scene/component.h"

namespace rb {

// Switches the street zombies' respawner off while the player is indoors.
class respawnerManager : public Component {
 public:
  static void Describe(Schema<respawnerManager>& type);
  static inline Ref<respawnerManager> Instance;

  void Respawner_ON();
  void Respawner_OFF();

 private:
  void OnCreate() override;

  Ref<Object> respawnerObj;
};

}  // namespace rb
