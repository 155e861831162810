#pragma once

#include "services/ads/hub_ads.h"

namespace rb {

// The desert hub's interstitial, and the video that buys a second chance.
class DesertAds : public HubAds {
 public:
  static void Describe(Schema<DesertAds>& type);

  void ShowAdmobInterstitial() { TryInterstitial("Interstitial_Demolition"); }
  void RV_Continue_Demolition();

 private:
  void OnCreate() override;
  void OnStart() override { LoadInterstitialSoon(); }
};

}  // namespace rb
