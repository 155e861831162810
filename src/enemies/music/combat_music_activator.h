#pragma once

#include "platform/scene/component.h"

namespace rb {

// Fades the combat music in and out with the zombies near the player.
class CombatMusicActivator : public Component {
 public:
  static void Describe(Schema<CombatMusicActivator>& type);
  static inline Ref<CombatMusicActivator> Instance;

  void Multi_EndScreen_Music_Start();
  void Multi_EndScreen_Music_Stop();

 private:
  void OnCreate() override;
};

}  // namespace rb
