/*
 * Starts the ad network and turns its callbacks into analytics events. ironsourceInit forwards the
 * revenue of impressions, while ironSource_Interstitial logs failures, clicks and openings, and
 * can end the splash screen when an ad opens. The helper at the end validates the integration and
 * turns on adapter debugging.
 */
#include "services/ads/ad_start.h"

#include "core/startup/splash_screen.h"
#include "garage/menu/garage.h"
#include "platform/services/ad_network.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings.h"
#include "platform/storage/text.h"
#include "services/analytics/events.h"
#include "services/first_copy.h"

namespace rb {

void LogAdError(std::string_view prefix, const AdError& error) {
  std::string text = SpacesToUnderscores(error.ToString());
  // With the prefix "ad_intFail_", an error reading "No fill: 509" becomes
  // "ad_intFail_No_fill_509".
  std::erase(text, ':');
  LogEvent(std::string(prefix) + text);
}

void ironsourceInit::OnCreate() {
  // A copy that is turned away must not go on, or it would add a second listener and start the
  // network again.
  if (KeepFirstCopy(this, Instance)) Initialize();
}

void ironsourceInit::Initialize() {
  // Added before the network starts, so that no early impression goes unheard.
  AdNetwork::impressionDataReady().Add(this, &ironsourceInit::ImpressionDataReadyEvent);
  const std::string appID = Settings::Text("ads.appKey");
  AdNetwork::Initialize(appID, AdNetwork::Unit::kRewardedVideo);
  AdNetwork::Initialize(appID, AdNetwork::Unit::kInterstitial);
}

// Revenue is reported even before analytics has started.
void ironsourceInit::ImpressionDataReadyEvent(const std::optional<AdImpression>& impression) {
  // All three names are dereferenced below, so an impression that lacks one is dropped whole.
  if (!impression || !impression->adNetwork || !impression->adUnit || !impression->instanceName) return;
  // Asks whether a revenue was given, not how large it is: a zero is still sent.
  if (!impression->revenue) return;
  Analytics::Send("custom_ad_impression", {{"ad_platform", "ironSource"},
                                           {"ad_source", *impression->adNetwork},
                                           {"ad_unit_name", *impression->adUnit},
                                           {"ad_format", *impression->instanceName},
                                           {"currency", "USD"},
                                           {"value", *impression->revenue}});
}

void ironSource_Interstitial::OnCreate() { KeepFirstCopy(this, instance); }

void ironSource_Interstitial::OnStart() {
  AdNetwork::InterstitialEvents& events = AdNetwork::interstitial();
  events.loadFailed.Add(this, [](const AdError& error) {
    LogAdError("ad_intFail_", error);
    LogEvent("ad_interstitialLoadFailed");
  });
  events.showFailed.Add(this, [](const AdError&) { LogEvent("ad_interstitialShowFailed"); });
  events.clicked.Add(this, [] { LogEvent("ad_interstitialLeaving"); });
  events.opened.Add(this, &ironSource_Interstitial::InterstitialAdOpenedEvent);
}

void ironSource_Interstitial::InterstitialAdOpenedEvent() {
  // Applies only while the splash and the garage both exist and the flag is still unset; an ad
  // opened at another time is just logged.
  if (splash_screen::Instance && garage::Instance && !garage::afterSplashScreen) {
    splash_screen::Instance->StopSplashAfterAdOpen();
  }
  LogEvent("ad_interstitialOpened");
}

void ironsource_integration_helper::OnStart() {
  AdNetwork::ValidateIntegration();
  AdNetwork::SetAdaptersDebug(true);
}

}  // namespace rb
