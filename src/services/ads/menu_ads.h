#pragma once

#include "services/ads/hub_ads.h"

namespace rb {

// The menu hub's interstitials and video buttons. A visit that has had the splash ad or the daily reward's video shows
// no interstitial when a mode is launched.
class MenuAds : public HubAds {
 public:
  static void Describe(Schema<MenuAds>& type);

  void ShowInterstitial_Menu_City() { TryAtLaunch("Interstitial_Menu_City"); }
  void ShowInterstitial_Menu_Demolition() { TryAtLaunch("Interstitial_Menu_Demolition"); }
  void ShowInterstitial_Menu_Multiplayer() { TryAtLaunch("Interstitial_Menu_Multiplayer"); }
  void ShowInterstitial_Menu_Multiplayer_Coop();
  void ShowInterstitialAdmob() { TryAtLaunch("Interstitial_Menu"); }
  // The splash's whole attempt: the switch, once per run, the marks of this visit and the event.
  void ShowInterstitial_Splash();

  void ShowRewardedAd_Skin() { ShowVideoOrPopup("Rewarded_Unlock_Skin"); }
  void RV_Show_WeatherUnlock();
  // The video that goes with a daily claim, and its events. The claim does not wait for it.
  void ShowRewardedAd_DailyReward();

  void SplashAdShown() { isSplashAdShown = true; }
  void DontShowAdOnLoadLevel() { dontShowAd = true; }
  void DailyRewardAdShown() { isDailyRewardAdShown = true; }

 private:
  void OnCreate() override;
  void OnStart() override { WaitBeforeLoadAdInvoke(); }
  void TryAtLaunch(std::string_view placement);

  static inline bool splashAdShownInRun = false;

  bool isSplashAdShown = false;
  bool dontShowAd = false;
  bool isDailyRewardAdShown = false;
};

}  // namespace rb
