#pragma once

#include "world/player_trigger.h"

namespace rb {

// The scientist's glass cage, which only acid breaks. The count of hits lasts as long as the scene.
class hospital_glass : public Component {
 public:
  static void Describe(Schema<hospital_glass>& type);

  static constexpr int kCrackHits = 10, kBreakHits = 20;

  void CountShootsOnGlass();

  int countShoot = 0;

 private:
  void OnStart() override;

  Ref<Object> glass;
  Ref<Object> mad_scientist;
};

// Tells the player, once, what the glass needs.
class triggerInfoAboutGlass : public PlayerTrigger {
 public:
  static void Describe(Schema<triggerInfoAboutGlass>& type);

 private:
  void OnStart() override;
  void Touched() override;

  Ref<Object> thisObj;
  bool doOnce = false;
};

}  // namespace rb
