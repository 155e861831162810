#pragma once

#include "services/ads/hub_ads.h"

namespace rb {

// The city hub's interstitials with their pacing, and the video buttons of its panels.
class CityAds : public HubAds {
 public:
  static void Describe(Schema<CityAds>& type);

  void ShowAdmobInterstitial() { TryInterstitial("Interstitial_City"); }
  void ShowInterstitial_AfterDeath();
  void ShowInterstitial_Restart_Multiplayer();
  // These count an exit, and try an ad at every few of them.
  void ShowInterstitial_ExitMap();
  void ShowInterstitial_ExitInterior();

  void ShowRewardedFreeFillUpAd();
  void ShowRewardedAd_ClaimFood();
  void ShowRewardedGetUziAd() { OfferShopVideo("Rewarded_Get_Uzi", "get_uzi_button_RV"); }
  void ShowRewardedGetSheriffCarAd() { OfferShopVideo("Rewarded_Get_SheriffCar", "get_sheriffcar_button_RV"); }
  void ShowRewardedGetPet1Ad() { OfferShopVideo("Rewarded_Get_Pet1", "get_pet1_button_RV"); }
  void ShowRewardedFoodSpeedUpForAd() { OfferVideo("Rewarded_Food_Speedup", "food_speedup_ad_button_RV"); }
  void ShowRewardedMapHintForAd() { OfferVideo("Rewarded_Map_Hint", "map_hint_playAd"); }
  void ShowRewardedAd_FastTravel();
  void ShowRewardedAd_FastTravelMetro();
  void ShowRewardedAd_RandomOffer() { ShowGiftVideo("Rewarded_Random_Offer"); }
  void ShowRewardedAd_MultiplayerGunOffer() { ShowGiftVideo("Rewarded_Multiplayer_Gun_Offer"); }
  void ShowRewardedAd_MultiplayerUnlockCar();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Pace(int& count, int threshold, std::string_view placement, std::string_view event);
  // The press is logged even when there is no video.
  void OfferVideo(std::string_view placement, std::string_view event);
  void OfferShopVideo(std::string_view placement, std::string_view event);
  void ShowGiftVideo(std::string_view placement);
  bool ShowFastTravelVideo(std::string_view event);

  int countAds_Map = 0;  // exits from the map view since the last try
  int countAds = 0;      // exits from buildings since the last try
  int Int_ads_count_between_map_exit = 5;
  int Int_ads_count_between_interior_exit = 3;
};

}  // namespace rb
