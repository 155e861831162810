#pragma once

#include "platform/scene/component.h"

namespace rb {

// Switches zombies and bots on and off by their distance from the player, and brings dead street zombies back.
class Respawner : public Component {
 public:
  static void Describe(Schema<Respawner>& type);
  static inline Ref<Respawner> Instance;

  void UpdateZombiesActiveStatus();
  // Keeps a dead zombie, already reset, switched off until it is time for it to return.
  void Respawn(Object& zombie);

  void AddBotToEnabler(Object& bot);
  void RemoveBotFromEnabler(Object& bot);
  void RemoveAllBotsFromEnabler();

 private:
  void OnCreate() override;
};

}  // namespace rb
