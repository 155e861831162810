#pragma once

#include "world/player_trigger.h"

namespace rb {

class AudioSource;

// The guard at the camp's doors: he turns the player away until the farmer is safe, then lets him in.
class Guard : public PlayerTrigger {
 public:
  static void Describe(Schema<Guard>& type);

  void ShowDialogNotificator();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Touched() override;

  Ref<Object> guardDialogNotificator;
  Ref<AudioSource> audioSource;
};

}  // namespace rb
