#pragma once

#include "platform/scene/component.h"

namespace rb {

// Makes the pets follow the player, and the dogs run at zombies.
class petRotation : public Component {
 public:
  static void Describe(Schema<petRotation>& type);
  static inline Ref<petRotation> Instance;

  void Check_Vehicle();
  void PetsInSubway();
  void PetsExitSubway();
  void Set_Bark_Anim();
  void MoveBackDogsWhenDeath();

 private:
  void OnCreate() override;
};

}  // namespace rb
