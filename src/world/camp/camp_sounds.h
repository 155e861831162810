#pragma once

#include "platform/scene/calls.h"
#include "world/player_trigger.h"

namespace rb {

class Animator;
class AudioSource;

// The camp cheers the player once a visit, the first time he passes after he has found them.
class TriggerSurvivorsApplause : public PlayerTrigger {
 public:
  static void Describe(Schema<TriggerSurvivorsApplause>& type);

 private:
  void OnCreate() override;
  void Touched() override;

  Ref<AudioSource> audioSource;
  Calls cheered;  // what goes with the applause
  bool doOnce = false;
};

// The camp's dog, who barks now and then.
class survivorsDogBark : public Component {
 public:
  static void Describe(Schema<survivorsDogBark>& type);

  void Dog_Bark();

 private:
  void OnStart() override;

  Ref<Animator> dogSurvivors;
};

}  // namespace rb
