#pragma once

#include "core/pickups/pickup.h"

namespace rb {

// A coin: placed in the city, dropped by the dead, or the bonus at the end of the story.
class triggerPickupMoney : public SpinningPickup {
 public:
  static void Describe(Schema<triggerPickupMoney>& type);

  int scoreValue = 20;
  bool isPlacedOnMap = true;  // then it stays gone, by the name of its parent

 private:
  void OnStart() override;
  void TouchedByPlayer() override;
  void TouchedByBot(Object& bot) override;

  int scoreValueEndGame = 5000;
  bool isTheEndBonus = false;
};

}  // namespace rb
