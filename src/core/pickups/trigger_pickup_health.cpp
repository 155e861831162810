/*
 * Heals a player or a bot that touches the medkit, and leaves it in place for a player who is dead
 * or already full.
 */
#include "core/pickups/trigger_pickup_health.h"

#include <fmt/format.h>

#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/score/update_indicator.h"
#include "services/analytics/city_analytics.h"

namespace rb {

void triggerPickupHealth::TouchedByPlayer() {
  constexpr float kTolerance = 0.001f;
  PlayerHealth& player = *PlayerHealth::Instance;
  if (player.isDead) return;  // a corpse with a full bar would be neither dead nor alive
  // The tolerance absorbs rounding: with a startingHealth of 100, anything from 99.999 counts as
  // full.
  if (player.currentHealth >= player.startingHealth - kTolerance)
    return UpdateIndicator::Instance->ShowHealthUpdate("FULL");

  Take();
  const float added = player.ResetHealth();
  mapManager::Instance->sounds->Audio_Pickup_Health();
  mapManager::Instance->analytics->_Firebase_health_pickup();
  UpdateIndicator::Instance->ShowHealthUpdate(fmt::format("+{}", RoundToInt(added)));
}

void triggerPickupHealth::TouchedByBot(Object& bot) {
  // A bot without Health still uses up the medkit.
  if (const Ref<Health> health = bot.Get<Health>()) health->ResetHealth();
  Take();
}

}  // namespace rb
