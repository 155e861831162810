/*
 * Pays the player for a coin or for the single end bonus, and remembers what must not come back:
 * the bonus by its own key, a coin placed on the map by its object's name.
 */
#include "core/pickups/trigger_pickup_money.h"

#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/score/score_manager.h"
#include "core/score/update_indicator.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"
#include "world/props/destroy_and_save_objs.h"

namespace rb {
namespace {

constexpr const char* kEndBonusKey = "EndBonusTaken";

}  // namespace

void triggerPickupMoney::Describe(Schema<triggerPickupMoney>& type) {
  type.Field("scoreValue", &triggerPickupMoney::scoreValue)
      .Field("scoreValueEndGame", &triggerPickupMoney::scoreValueEndGame)
      .Field("isTheEndBonus", &triggerPickupMoney::isTheEndBonus)
      .Field("isPlacedOnMap", &triggerPickupMoney::isPlacedOnMap);
}

void triggerPickupMoney::OnStart() {
  // A bonus already taken in this save removes itself at start.
  if (isTheEndBonus && Prefs::Has(kEndBonusKey)) Take();
}

void triggerPickupMoney::TouchedByPlayer() {
  Take();
  // Only ordinary coins double: a scoreValue of 50 pays 100 with the key set, while the bonus pays
  // scoreValueEndGame unchanged.
  const int coins = isTheEndBonus ? scoreValueEndGame : scoreValue * (Prefs::Has("RCONF_MONEY_X2") ? 2 : 1);
  ScoreManager::Instance->Earn(coins);
  mapManager::Instance->sounds->Audio_Pickup_Money();
  UpdateIndicator::Instance->ShowMoneyUpdate(fmt::format("+{}", coins));

  if (isTheEndBonus) {
    Prefs::SetString(kEndBonusKey, "ebtak");
    mapManager::Instance->analytics->_Firebase_money_pickup_bonus();
    return;
  }
  mapManager::Instance->analytics->_Firebase_money_pickup();
  if (isPlacedOnMap) {
    // The parent can still be read after Take, because its destruction waits for the end of the
    // frame.
    destroyAndSaveObjs::Instance->namesOfDestroyedObjects.push_back(object().parent()->name());
    destroyAndSaveObjs::Instance->UpdateArray();
  }
}

void triggerPickupMoney::TouchedByBot(Object&) {
  // A bot removes a coin without any payment, but cannot take the bonus from the player.
  if (!isTheEndBonus) Take();
}

}  // namespace rb
