#pragma once

#include "core/pickups/pickup.h"

namespace rb {

// One of the twenty pieces of the map, on the trigger below the piece's object "Pickup_map<N>".
class triggerPickupMap : public SpinningPickup {
 public:
  static void Describe(Schema<triggerPickupMap>& type);
  triggerPickupMap() { onFootOnly = true; }

  void Count_Maps();
  void Count_Manually();
  void Check_Exact_Location();

  int count = 0;  // the pieces found, this one included

 private:
  void OnCreate() override;
  void TouchedByPlayer() override;

  int scoreMapValue = 1;
};

}  // namespace rb
