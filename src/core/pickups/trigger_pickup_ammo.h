#pragma once

#include "core/pickups/pickup.h"

namespace rb {

// A crate of ammunition for the weapon that its tag names.
class triggerPickupAmmo : public Pickup {
 private:
  void OnStart() override { ActivateAmmoOnlyUnlocked(); }
  void ActivateAmmoOnlyUnlocked();
  void TouchedByPlayer() override;
};

}  // namespace rb
