#pragma once

#include "world/player_trigger.h"

namespace rb {

class Light;
class Particles;

// The farm's stand: ready food is taken at a touch, otherwise it shows how long the crops still need.
class StandFoodPickup : public PlayerTrigger {
 public:
  static void Describe(Schema<StandFoodPickup>& type);
  static inline Ref<StandFoodPickup> Instance;

  void EnableFoodObjects() { foodObjects->Show(); }
  void DisableFoodObjects() { foodObjects->Hide(); }

  bool isPlayerInTrigger = false;

 private:
  void OnCreate() override { Instance = this; }
  void Touched() override;
  void Left() override { isPlayerInTrigger = false; }

  Ref<Object> foodObjects;
};

// A single food item lying about, which also counts when driven into.
class PickupFood : public Component {
 public:
  static void Describe(Schema<PickupFood>& type);

  void SlideFromTheGround(float targetHeight);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnVisible() override { SetShining(true); }
  void OnInvisible() override { SetShining(false); }
  void OnTriggerEnter(Collider& other) override;
  void SetShining(bool on);
  Sequence Slide(float targetHeight);

  Ref<Particles> objParticle;
  Ref<Light> particleLight;
  float startYPosition = 0;
  bool taken = false;
};

}  // namespace rb
