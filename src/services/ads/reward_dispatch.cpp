/*
 * Decides what a finished rewarded video pays out, by looking at what is open on screen when the
 * reward arrives. In the city a table pairs a test with a grant, and the first row whose test
 * passes wins, so the order of the rows is their rank. The menu and the desert hub have their own
 * checks, which run independently of the table. Nothing remembers which button started the video,
 * so a panel must stay open until its reward has come.
 */
#include "services/ads/reward_dispatch.h"

#include <algorithm>

#include "core/hub/hub_death.h"
#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_offers.h"
#include "core/hub/hub_panels.h"
#include "core/hub/map_manager.h"
#include "core/navigator/return_button.h"
#include "garage/achievements/achievement_manager.h"
#include "garage/cars/car_selector.h"
#include "garage/menu/garage.h"
#include "garage/menu/menu_panels.h"
#include "garage/menu/menu_settings.h"
#include "garage/offers/random_offers.h"
#include "garage/pets/pet_selector.h"
#include "garage/weapons/weapons_selector.h"
#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "platform/base/log.h"
#include "services/ads/menu_ads.h"
#include "services/analytics/menu_analytics.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/city/car_nearby.h"
#include "vehicles/demolition/desert_run.h"
#include "vehicles/demolition/manager.h"
#include "vehicles/fuel/fuel_counter.h"
#include "vehicles/repair/car_repair_panel.h"
#include "world/farm/farm_quest.h"
#include "world/guidance/destination_panel_controller.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/map/map_hint_counter.h"

namespace rb {
namespace {

// Dereferences the instance unchecked, so the table's tests and grants may run only while the
// city's mapManager exists. GrantRewardOfOpenPanel checks that first; other callers of
// OpenCityReward must see to it themselves.
mapManager& City() { return *mapManager::Instance; }

// The claim and the speed-up share one farmer dialog, so the dialog alone cannot tell them apart.
// The member pointer names the button that must be showing as well.
bool FarmOffers(Ref<Object> FarmQuest::*button) {
  return IsShown(City().dialogs->dialog_farmer_food_not_ready) && IsShown(*FarmQuest::Instance.*button);
}

void FillTank() {
  City().offers->Exit_Empty_Fuel_Tank_Panel();
  FuelCounter::Instance->RefillFuel();
}

// Collects the food outright, whereas the speed-up row on the same dialog calls
// UpdateAfterRewardedVideo instead.
void ClaimFood() {
  City().dialogs->Exit_Dialog_FarmerFoodNotReady();
  FarmQuest::Instance->CollectFood();
}

void DoubleQuestReward() {
  City().offers->Exit_Double_Reward_For_Quest_Panel();
  AchievementManager::Instance->GiveDoubleRewardForQuest();
}

void GiveMapHint() {
  City().offers->Exit_Dialog_MapHint();
  MapHintCounter::Instance->SetMapHint();
}

// The address of this function also marks the random offer's row for OpenPanelOutranksRandomOffer.
// Were the row to call a lambda instead, the search there would run to the end of the table and
// every open reward would seem to outrank the offer.
void GiveRandomOffer() {
  City().offers->Exit_Dialog_RandomOffer();
  RandomOffers::Instance->UnlockCurrentRandomOffer(true);
}

// Draws on the same current offer as GiveRandomOffer, but passes false and then lets the match go
// on.
void LendMatchGun() {
  City().matchDialogs->Exit_Dialog_MultiplayerGunOffer();
  RandomOffers::Instance->UnlockCurrentRandomOffer(false);
  MultiplayerController::Instance->ContinueAfterMultiplayerGunOffer();
}

// The car is whichever one carNearby holds when the video ends. Its name is counted before the
// player is put into it.
void LendMatchCar() {
  BotSpawner::Instance->RemoveAllBotsInCurrentLocation(true);
  BotSpawner::Instance->InstantiateInitialBotsInCurrentLocation(false);
  City().matchDialogs->Exit_Dialog_MultiplayerUnlockCar();
  MultiplayerController::Instance->FillCarUnlockedGamesCounter(carNearby::Instance->carName);
  carNearby::Instance->Enter_Car();
}

// The flag is this reward's own open test, so it is cleared before the journey; left set, it would
// let a later video with no other panel open pay for another trip. A metro target takes precedence
// over the waypoint.
void TravelFast() {
  DestinationPanelController& destinations = *DestinationPanelController::Instance;
  destinations.fastTravelAddActive = false;
  if (destinations.currentMetroTarget) {
    destinations.FastTravelToCurrentMetroTarget();
    LogEvent("ad_rewardedReward_fastTravelMetro");
  } else {
    destinations.DisableFastTravelBar();
    WaypointControllerAK::Instance->FastTravelToCurrentWaypoint();
    LogEvent("ad_rewardedReward_fastTravel");
  }
  // Runs after either kind of journey, and is skipped when there is no VehicleControl.
  if (VehicleControl::Instance) VehicleControl::Instance->StopPointEventsWhenCrash();
}

// Only the first that is open is granted.
constexpr CityReward kCityRewards[] = {
    {"pet", [] { return IsShown(City().panels->selectPetPanel); },
     [] { petSelector::Instance->UpdateAfterRewardedVideo(); }, "ad_rewardedReward_pet1"},
    {"continue", [] { return City().death->isInContinuePanel; }, [] { City().death->ContinueAfterAd(); }, nullptr},
    {"repair", [] { return IsShown(City().panels->repairCarPanel); }, [] { CarRepairPanel::Instance->FixDamage(true); },
     "ad_rewardedReward_carRepaired"},
    {"fuel", [] { return IsShown(City().offers->emptyFuelTankPanel); }, FillTank, "ad_rewardedReward_fuel"},
    {"food claim", [] { return FarmOffers(&FarmQuest::button_RV_claim); }, ClaimFood, "ad_rewardedReward_foodClaimed"},
    {"double reward", [] { return IsShown(City().offers->doubleRewardForQuestPanel); }, DoubleQuestReward,
     "ad_rewardedReward_doubleRewardForQuest"},
    {"weapon", [] { return IsShown(City().panels->selectWeaponPanel); },
     [] { weaponsSelector::Instance->UpdateAfterRewardedVideo(); }, "ad_rewardedReward_uzi"},
    {"car", [] { return IsShown(City().panels->selectCarPanel); },
     [] { carSelector::Instance->UpdateAfterRewardedVideo(); }, "ad_rewardedReward_sheriffcar"},
    {"food speed-up", [] { return FarmOffers(&FarmQuest::rvFoodSpeedUpButton); },
     [] { FarmQuest::Instance->UpdateAfterRewardedVideo(); }, "ad_rewardedReward_foodspeedup"},
    {"map hint", [] { return IsShown(City().offers->dialog_maphint); }, GiveMapHint, "ad_rewardedReward_mapHint"},
    {"random offer", [] { return IsShown(City().offers->dialog_randomOffer); }, GiveRandomOffer,
     "ad_rewardedReward_randomOffer"},
    {"match gun", [] { return IsShown(City().matchDialogs->dialog_multiplayerGunOffer); }, LendMatchGun,
     "ad_rewardedReward_multiplayerGunOffer"},
    {"match car", [] { return IsShown(City().matchDialogs->dialog_multiplayerUnlockCar); }, LendMatchCar,
     "ad_rewardedReward_multiplayerUnlockCar"},
    {"fast travel", [] { return DestinationPanelController::Instance->fastTravelAddActive; }, TravelFast, nullptr},
};

// Accepts null, which means that nothing was open. A row without an event has a grant that logs
// for itself or logs nothing here, as with the continue reward.
void GrantInCity(const CityReward* reward) {
  if (!reward) return;
  Log::Info("Video reward: {}", reward->name);
  reward->grant();
  if (reward->event) LogEvent(reward->event);
}

// The checks are not exclusive, unlike the city's table: each one that holds is acted on. For the
// daily reward only the mark and the event are set here, and the mark stops TryAtLaunch from
// showing an interstitial for the rest of the visit.
void GrantInMenu(garage& menu) {
  if (returnButton::Instance->inSkins()) menu.panels->WatchedAd_Skins();
  if (IsShown(menu.panels->dailyReward_Panel)) {
    menu.ads->DailyRewardAdShown();
    menu.analytics->_Firebase_DailyReward_Ad_Watched();
  }
  if (IsShown(menu.settings->weatherUnlockPanel)) {
    menu.settings->RV_Completed_WeatherUnlock();
    menu.analytics->_Firebase_WeatherUnlock_Ad_Watched();
  }
}

}  // namespace

// The pointer leads into the static table, so it stays valid after the panel has closed.
const CityReward* OpenCityReward() {
  const auto found = std::ranges::find_if(kCityRewards, [](const CityReward& reward) { return reward.isOpen(); });
  return found == std::end(kCityRewards) ? nullptr : found;
}

// Both pointers lie in the same array, so comparing them compares rank. The map hint at index 9
// comes before the random offer at index 10 and gives true; the match gun at index 11 gives false,
// and so does the offer itself.
bool OpenPanelOutranksRandomOffer() {
  const CityReward* open = OpenCityReward();
  return open && open < std::ranges::find(kCityRewards, &GiveRandomOffer, &CityReward::grant);
}

// The three checks stand side by side, so a hub whose instance is null is simply passed over.
void GrantRewardOfOpenPanel() {
  if (mapManager::Instance) GrantInCity(OpenCityReward());
  if (garage::Instance) GrantInMenu(*garage::Instance);
  if (Manager::Instance && IsShown(Manager::Instance->run->secondChancePanel))
    Manager::Instance->run->ContinueDemolition();
}

}  // namespace rb
