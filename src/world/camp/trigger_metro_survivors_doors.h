#pragma once

#include "world/player_trigger.h"

namespace rb {

class Animator;

// The guarded doors of the survivors' camp. Their state is not saved: they open again at the first touch of each
// visit once the guard has let the player in.
class trigger_MetroSurvivors_doors : public PlayerTrigger {
 public:
  static void Describe(Schema<trigger_MetroSurvivors_doors>& type);

  void OpenDoors();

 private:
  void Touched() override;

  Ref<Animator> doorAnimator;
  Ref<Object> survivorsBoss;
  bool doOnce = false;
};

}  // namespace rb
