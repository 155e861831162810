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
  type.Optional("no_internet", &HubAds::no_internet)
      .Optional("no_internet_shop", &HubAds::no_internet_shop)
      .Operation("NoInternetConnection", &HubAds::NoInternetConnection);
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

// A call, not a sequence: the end of a match stops the hub's sequences, and the popup would then stay for good. A press
// while it shows gives it its whole time again, rather than have the earlier press's end take it away at once.
void HubAds::ShowPopup(const Ref<Object>& popup) {
  if (!popup) return;
  HidePopups();
  popup->Show();
  CancelCalls("HideNoInternet");
  CallAfter("HideNoInternet", kPopupSeconds, &HubAds::HidePopups);
}

void HubAds::HidePopups() {
  for (const Ref<Object>& popup : {no_internet, no_internet_shop}) {
    if (popup) popup->Hide();
  }
}

bool HubAds::ShowShopVideoOrPopup(std::string_view placement) {
  return ShowVideoOrPopup(placement, no_internet_shop ? no_internet_shop : no_internet);
}

bool HubAds::ShowVideoOrPopup(std::string_view placement, const Ref<Object>& popup) {
  if (!AdNetwork::IsRewardedVideoAvailable()) {
    ShowPopup(popup);
    return false;
  }
  AdNetwork::ShowRewardedVideo(placement);
  return true;
}

void HubAds::OnApplicationPause(bool paused) { AdNetwork::SetApplicationPaused(paused); }

}  // namespace rb
