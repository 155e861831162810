/*
 * Shows the menu hub's ads and keeps the marks that hold later ones back. A splash that was shown
 * sets a static flag for the whole run and two marks on this object; TryAtLaunch reads one of
 * them, and the daily reward's video reads the other. Events go through
 * garage::Instance->analytics, so the garage must exist first.
 */
#include "services/ads/menu_ads.h"

#include "garage/menu/garage.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/storage/prefs.h"
#include "services/analytics/menu_analytics.h"

namespace rb {

void MenuAds::Describe(Schema<MenuAds>& type) {
  type.Base<HubAds>()
      .Static("splashAdShownInRun", splashAdShownInRun)
      .Shown("isSplashAdShown", &MenuAds::isSplashAdShown)
      .Shown("dontShowAd", &MenuAds::dontShowAd)
      .Shown("isDailyRewardAdShown", &MenuAds::isDailyRewardAdShown)
      .Operation("ShowRewardedAd_Skin", &MenuAds::ShowRewardedAd_Skin)
      .Operation("RV_Show_WeatherUnlock", &MenuAds::RV_Show_WeatherUnlock);
}

void MenuAds::OnCreate() { Get<garage>()->ads = this; }

void MenuAds::ShowInterstitial_Menu_Multiplayer_Coop() {
  if (Prefs::Has("RCONF_MENU_INTER_COOP")) TryAtLaunch("Interstitial_Menu_Multi_Coop");
}

void MenuAds::ShowInterstitial_Splash() {
  // TryInterstitial comes last because it shows the ad. When none is ready nothing is marked, so a
  // later call in the same run can still succeed.
  if (!Prefs::Has("RCONF_SHOW_SPLASH_AD") || splashAdShownInRun || !TryInterstitial("Interstitial_Splash")) return;
  splashAdShownInRun = true;
  SplashAdShown();
  DontShowAdOnLoadLevel();
  garage::Instance->analytics->_Firebase_Interstitial_Ad_Splash_Opened();
}

void MenuAds::RV_Show_WeatherUnlock() { AdNetwork::ShowRewardedVideo("Rewarded_Unlock_Weather"); }

void MenuAds::ShowRewardedAd_DailyReward() {
  if (isSplashAdShown) return;
  if (!AdNetwork::IsRewardedVideoAvailable()) return garage::Instance->analytics->_Firebase_DailyReward_Ad_NotLoaded();
  AdNetwork::ShowRewardedVideo("Rewarded_DailyReward");
  garage::Instance->analytics->_Firebase_DailyReward_Ad_Opened();
}

void MenuAds::TryAtLaunch(std::string_view placement) {
  // Only both conditions together spare the player: with City_Unlocked saved, the switch no longer
  // matters.
  const bool sparesNewPlayer = Prefs::Has("RCONF_FIRST_AD_CITY_OFF") && !Prefs::Has("City_Unlocked");
  if (!dontShowAd && !isDailyRewardAdShown && !sparesNewPlayer) TryInterstitial(placement);
}

}  // namespace rb
