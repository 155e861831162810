/*
 * Decides when the city shows interstitials, and ties rewarded videos to their analytics events.
 * Leaving the map or an interior goes through Pace, which lets an ad through only after enough
 * exits, while a death or a multiplayer restart tries one at once. Rewarded videos either log the
 * request whatever comes of it, or log only when the helper reports success. Fast travel also
 * marks the destination panel.
 */
#include "services/ads/city_ads.h"

#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/prefs/saved_values.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "services/analytics/city_analytics.h"
#include "world/guidance/destination_panel_controller.h"

namespace rb {

void CityAds::Describe(Schema<CityAds>& type) {
  type.Base<HubAds>()
      .Shown("countAds_Map", &CityAds::countAds_Map)
      .Shown("countAds", &CityAds::countAds)
      .Shown("Int_ads_count_between_map_exit", &CityAds::Int_ads_count_between_map_exit)
      .Shown("Int_ads_count_between_interior_exit", &CityAds::Int_ads_count_between_interior_exit)
      .Operation("ShowRewardedFreeFillUpAd", &CityAds::ShowRewardedFreeFillUpAd)
      .Operation("ShowRewardedAd_ClaimFood", &CityAds::ShowRewardedAd_ClaimFood)
      .Operation("ShowRewardedGetUziAd", &CityAds::ShowRewardedGetUziAd)
      .Operation("ShowRewardedGetSheriffCarAd", &CityAds::ShowRewardedGetSheriffCarAd)
      .Operation("ShowRewardedGetPet1Ad", &CityAds::ShowRewardedGetPet1Ad)
      .Operation("ShowRewardedFoodSpeedUpForAd", &CityAds::ShowRewardedFoodSpeedUpForAd)
      .Operation("ShowRewardedMapHintForAd", &CityAds::ShowRewardedMapHintForAd)
      .Operation("ShowRewardedAd_FastTravel", &CityAds::ShowRewardedAd_FastTravel)
      .Operation("ShowRewardedAd_RandomOffer", &CityAds::ShowRewardedAd_RandomOffer)
      .Operation("ShowRewardedAd_MultiplayerGunOffer", &CityAds::ShowRewardedAd_MultiplayerGunOffer)
      .Operation("ShowRewardedAd_MultiplayerUnlockCar", &CityAds::ShowRewardedAd_MultiplayerUnlockCar);
}

// The mapManager has to be there already, as the pointer is used at once.
void CityAds::OnCreate() { Get<mapManager>()->ads = this; }

void CityAds::OnStart() {
  LoadInterstitialSoon();
  // Both thresholds are replaced by what MirrorNumber returns, and Pace compares its counts with
  // them from then on.
  Int_ads_count_between_map_exit = MirrorNumber("RCONF_ADS_COUTN_BETWEEN_MAP_EXIT", Int_ads_count_between_map_exit);
  Int_ads_count_between_interior_exit =
      MirrorNumber("RCONF_ADS_COUTN_BETWEEN_INTERIOR_EXIT", Int_ads_count_between_interior_exit);
}

// Not paced: outside multiplayer each call tries an ad and leaves both exit counts alone.
void CityAds::ShowInterstitial_AfterDeath() {
  if (!mapManager::Instance->isMultiplayerGamplay) TryInterstitial("Interstitial_City_AfterDeath");
}

void CityAds::ShowInterstitial_Restart_Multiplayer() {
  // Leaves before the load below as well, so nothing is fetched while interstitials are off.
  if (InterstitialsAreOff()) return;
  TryInterstitial(mapManager::Instance->isMultiplayerCoOp ? "Interstitial_MultiCoop_Restart"
                                                          : "Interstitial_Multi_Restart");
  LoadInterstitialSoon();
}

void CityAds::ShowInterstitial_ExitMap() {
  // A fall closes the map too, and the ad would come over it: that closing is not the player's.
  if (PlayerHealth::Instance->isDead) return;
  // Map and interior exits have separate counts and thresholds, so one kind does not bring the
  // other's ad nearer.
  Pace(countAds_Map, Int_ads_count_between_map_exit, "Interstitial_City_ExitMap", "ad_interstitial_mapexit");
}

void CityAds::ShowInterstitial_ExitInterior() {
  Pace(countAds, Int_ads_count_between_interior_exit, "Interstitial_City_ExitInterior", "ad_interstitial_interiorexit");
}

// The count starts again, and the event is sent, whether or not an ad was there to show.
void CityAds::Pace(int& count, int threshold, std::string_view placement, std::string_view event) {
  // Multiplayer is tested first, so exits there do not raise the count. With a threshold of 3, the
  // first two exits return and the third tries an ad; a threshold of 1 or less tries at every
  // exit.
  if (mapManager::Instance->isMultiplayerGamplay || ++count < threshold) return;
  TryInterstitial(placement);
  // Asks for the next ad now, so that it has the coming exits to load in.
  LoadInterstitialSoon();
  count = 0;
  LogEvent(event);
}

void CityAds::ShowRewardedFreeFillUpAd() {
  AdNetwork::ShowRewardedVideo("Rewarded_Fuel_Fillup");
  // Sent whatever comes of the video, so it counts requests and not videos watched.
  mapManager::Instance->analytics->LogByMode("fuel_nofuel_button_RV");
}

void CityAds::ShowRewardedAd_ClaimFood() {
  AdNetwork::ShowRewardedVideo("Rewarded_Claim_Food");
  LogEvent("food_claim_RV_button");
}

void CityAds::ShowRewardedAd_FastTravel() {
  // A metro trip whose video was never watched would otherwise take this one's reward.
  if (ShowFastTravelVideo("fast_travel_playAd")) DestinationPanelController::Instance->currentMetroTarget = nullptr;
}

// Unlike ShowRewardedAd_FastTravel, this leaves currentMetroTarget alone, as the reward belongs to
// that metro trip.
void CityAds::ShowRewardedAd_FastTravelMetro() { ShowFastTravelVideo("fast_travel_metro_playAd"); }

void CityAds::ShowRewardedAd_MultiplayerUnlockCar() {
  // Logged only on success, so a call that ends in the popup does not count as a played ad.
  if (ShowVideoOrPopup("Rewarded_Multiplayer_UnlockCar")) LogEvent("multiplayer_unlock_car_playAd");
}

// Logs the offer even when ShowVideoOrPopup returns false; ShowGiftVideo is the one to use when
// only a success should count.
void CityAds::OfferVideo(std::string_view placement, std::string_view event) {
  ShowVideoOrPopup(placement);
  LogEvent(event);
}

void CityAds::OfferShopVideo(std::string_view placement, std::string_view event) {
  ShowShopVideoOrPopup(placement);
  LogEvent(event);
}

void CityAds::ShowGiftVideo(std::string_view placement) {
  if (!ShowVideoOrPopup(placement)) return;
  mapManager::Instance->analytics->LogEither("random_offer_playAd", "gun_offer_playAd_multiplayer");
}

// Returns whether the video was shown, which ShowRewardedAd_FastTravel needs before it clears the
// metro target.
bool CityAds::ShowFastTravelVideo(std::string_view event) {
  if (!ShowVideoOrPopup("Rewarded_Fast_Travel")) return false;
  // Set only after the check above, so a failed request does not leave the panel marked as waiting
  // for a fast travel reward.
  DestinationPanelController::Instance->fastTravelAddActive = true;
  LogEvent(event);
  return true;
}

}  // namespace rb
