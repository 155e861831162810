#include "services/ads/hub_ads.h"

#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/storage/prefs.h"

namespace rb {
namespace {

constexpr float kReloadDelay = 2;  // seconds
constexpr float kPopupSeconds = 2;

}  // namespace

void HubAds::Describe(Schema<HubAds>& type) {
  type.Optional("no_internet", &HubAds::no_internet).Operation("NoInternetConnection", &HubAds::NoInternetConnection);
}

bool HubAds::InterstitialsAreOff() { return Prefs::Has("RCONF_NOINTERSTITIAL_ADS"); }

bool HubAds::TryInterstitial(std::string_view placement) {
  if (InterstitialsAreOff() || !AdNetwork::IsInterstitialReady()) return false;
  AdNetwork::ShowInterstitial(placement);
  return true;
}

void HubAds::WaitBeforeLoadAdInvoke() {
  if (!AdNetwork::IsInterstitialReady()) AdNetwork::LoadInterstitial();
}

void HubAds::LoadInterstitialSoon() {
  CallAfter("WaitBeforeLoadAdInvoke", kReloadDelay, &HubAds::WaitBeforeLoadAdInvoke);
}

// A call, not a sequence: the end of a match stops the hub's sequences, and the popup would then stay for good. Each
// showing hides it at its own end.
void HubAds::NoInternetConnection() {
  if (!no_internet) return;
  no_internet->Show();
  CallAfter("HideNoInternet", kPopupSeconds, [popup = no_internet] {
    if (popup) popup->Hide();
  });
}

bool HubAds::ShowVideoOrPopup(std::string_view placement) {
  if (!AdNetwork::IsRewardedVideoAvailable()) {
    NoInternetConnection();
    return false;
  }
  AdNetwork::ShowRewardedVideo(placement);
  return true;
}

void HubAds::OnApplicationPause(bool paused) { AdNetwork::SetApplicationPaused(paused); }

}  // namespace rb
