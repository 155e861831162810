/*
 * Runs two timers side by side from the first start in a run. The ad's timer ends first, at 4.5
 * seconds, so the ad is asked for while the splash is still due to stay 0.7 seconds longer.
 */
#include "core/startup/splash_screen.h"

#include "garage/menu/garage.h"
#include "garage/menu/menu_launch.h"
#include "platform/scene/schema.h"
#include "services/ads/menu_ads.h"

namespace rb {
namespace {

constexpr float kSplashSeconds = 5.2f;
constexpr float kAdSeconds = 4.5f;

}  // namespace

void splash_screen::Describe(Schema<splash_screen>& type) {
  type.Field("fakeSplash", &splash_screen::fakeSplash)
      .Static("splashscreenShown", splashscreenShown)
      .Static("normalSplashDone", normalSplashDone);
}

void splash_screen::OnStart() {
  // The exchange sets the flag and gives its old value, so a later start hides the splash at once.
  if (std::exchange(splashscreenShown, true)) return fakeSplash->Hide();
  Run(EndSplash());
  Run(OfferAd());
}

Sequence splash_screen::EndSplash() {
  co_await Seconds(kSplashSeconds);
  fakeSplash->Hide();
  normalSplashDone = true;
  garage::Instance->launch->Check_YT_Button_RC();
  garage::Instance->launch->Check_Default_City_Settings();
}

Sequence splash_screen::OfferAd() {
  co_await Seconds(kAdSeconds);
  garage::Instance->launch->SetActivationEvent_City_Default();
  garage::Instance->ads->ShowInterstitial_Splash();
}

}  // namespace rb
