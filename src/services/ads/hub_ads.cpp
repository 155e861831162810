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

void HubAds::NoInternetConnection() {
  if (no_internet) Run(_noInternetConnection());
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

Sequence HubAds::_noInternetConnection() {
  no_internet->Show();
  co_await Seconds(kPopupSeconds);
  no_internet->Hide();
}

}  // namespace rb
