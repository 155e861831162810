#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace rb {

// What the ad launchers of the three hubs share. It also tells the network when the application pauses.
class HubAds : public Component {
 public:
  static void Describe(Schema<HubAds>& type);

  // Shows the ad unless interstitials are switched off or none is ready. True when it was asked for.
  static bool TryInterstitial(std::string_view placement);
  // Asks for an interstitial unless one is ready.
  void WaitBeforeLoadAdInvoke();
  void LoadInterstitialSoon();

  // Shows the no-internet popup for a moment.
  void NoInternetConnection() { ShowPopup(no_internet); }

  // The game shows no banners.
  void Show_Admob_Banner() {}
  void Hide_Admob_Banner() {}

 protected:
  static bool InterstitialsAreOff();
  // Shows the video, or the popup when none is available. True for the video.
  bool ShowVideoOrPopup(std::string_view placement) { return ShowVideoOrPopup(placement, no_internet); }
  // The same, with the popup that a shop's panel leaves room for.
  bool ShowShopVideoOrPopup(std::string_view placement);

 private:
  void OnApplicationPause(bool paused) override;
  bool ShowVideoOrPopup(std::string_view placement, const Ref<Object>& popup);
  void ShowPopup(const Ref<Object>& popup);
  void HidePopups();

  Ref<Object> no_internet;
  Ref<Object> no_internet_shop;  // clear of the shops' buttons and captions
};

}  // namespace rb
