#pragma once

#include "core/pickups/pickup.h"

namespace rb {

// A medkit. It heals whoever takes it in full, player or bot.
class triggerPickupHealth : public SpinningPickup {
 private:
  void TouchedByPlayer() override;
  void TouchedByBot(Object& bot) override;
};

}  // namespace rb
