/*
 * Registers itself as the ads launcher of the desert hub's Manager, and offers scene data the
 * continue button's handler, which asks for the video and then logs the press.
 */
#include "services/ads/desert_ads.h"

#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "services/analytics/events.h"
#include "vehicles/demolition/manager.h"

namespace rb {

void DesertAds::Describe(Schema<DesertAds>& type) {
  type.Base<HubAds>().Operation("RV_Continue_Demolition", &DesertAds::RV_Continue_Demolition);
}

void DesertAds::OnCreate() { Get<Manager>()->ads = this; }

void DesertAds::RV_Continue_Demolition() {
  AdNetwork::ShowRewardedVideo("Rewarded_ContinueDemolition");
  LogEvent("demolition_continue_RV_button");
}

}  // namespace rb
