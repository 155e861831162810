/*
 * Connects the ad network's video callbacks to the game for the whole run. A reward is counted,
 * then granted through the open panel, then logged; a close or a failure has to release the city's
 * continue countdown, which waits on the video. The count and the start of its 24-hour window live
 * in the saved preferences, so they outlast a restart.
 */
#include "services/ads/rewarded_videos.h"

#include "core/hub/continue_slider_script.h"
#include "core/hub/hub_death.h"
#include "core/hub/map_manager.h"
#include "core/prefs/saved_values.h"
#include "garage/cars/car_selector.h"
#include "garage/pets/pet_selector.h"
#include "garage/shop/shop_buttons.h"
#include "garage/weapons/weapons_selector.h"
#include "platform/services/ad_network.h"
#include "platform/storage/prefs.h"
#include "services/ads/ad_start.h"
#include "services/ads/reward_dispatch.h"
#include "services/analytics/events.h"
#include "services/first_copy.h"

namespace rb {
namespace {

constexpr char kVideoCount[] = "RV_COUNT_24H";
constexpr char kWindowStart[] = "AdsTimer_24h";
constexpr char kWindowFinished[] = "Timer_Finished_24h";
constexpr double kWindowSeconds = 24 * 60 * 60;
constexpr int kVideosPerEvent = 10;

void StartCounter_24h() { SaveTime(kWindowStart); }

// A window with less than a whole second left has run out. So has one whose start cannot be read.
void ReadCounter_24h() {
  // Without a saved start there is no window to judge; OnStart opens the first one.
  if (!Prefs::Has(kWindowStart)) return;
  const auto age = SecondsSinceSavedTime(kWindowStart);
  // At an age of 86,399 seconds exactly 1 second is left and the window stands; at 86,399.5 only
  // half a second is left and it restarts. The finished mark ends a window whatever its age.
  if (age && !Prefs::Has(kWindowFinished) && kWindowSeconds - *age >= 1) return;
  Prefs::SetInt(kVideoCount, 0);
  Prefs::Delete(kWindowFinished);
  StartCounter_24h();
}

// The count that reaches 10 is saved back as 0, so the event comes once per ten videos and the
// next ten start afresh.
void CountVideo() {
  const int count = AddToCount(kVideoCount);
  if (count == kVideosPerEvent) Prefs::SetInt(kVideoCount, 0);
  if (count == kVideosPerEvent) LogEvent("ad_rewardedReward_10_24h");
}

// Works for any showroom type with a static Instance and a buttons member; one that does not exist
// is skipped.
template <class Showroom>
void ShowAvailability(bool available) {
  if (Showroom::Instance) Showroom::Instance->buttons->ShowVideoAvailable(available);
}

}  // namespace

void ironSource_Rewarded::OnCreate() {
  KeepFirstCopy(this, instance);
  ReadCounter_24h();
}

void ironSource_Rewarded::OnStart() {
  AdNetwork::VideoEvents& events = AdNetwork::video();
  events.opened.Add(this, [] { LogEvent("ad_rewardedOpened"); });
  events.clicked.Add(this, [](const std::string&) { LogEvent("ad_rewardedLeaving"); });
  events.rewarded.Add(this, &ironSource_Rewarded::RewardedVideoAdRewardedEvent);
  events.closed.Add(this, &ironSource_Rewarded::RewardedVideoAdClosedEvent);
  events.showFailed.Add(this, &ironSource_Rewarded::RewardedVideoAdShowFailedEvent);
  events.availabilityChanged.Add(this, &ironSource_Rewarded::RewardedVideoAvailabilityChangedEvent);
  // Runs after OnCreate has read the window, so this is reached without a start only when none was
  // ever saved or it was removed.
  if (!Prefs::Has(kWindowStart) && !Prefs::Has(kWindowFinished)) StartCounter_24h();
}

void ironSource_Rewarded::RewardedVideoAdRewardedEvent(const std::string& /*placement*/) {
  CountVideo();
  GrantRewardOfOpenPanel();
  LogEvent("ad_rewardedReward");
}

// A reward would have closed the continue panel by now, so the player has walked out of the video.
void ironSource_Rewarded::RewardedVideoAdClosedEvent() {
  // Videos started elsewhere than the continue panel end here without effect, since the flag is
  // set only for that one.
  if (!mapManager::Instance || !HubDeath::isWastedAdPlaying) return;
  HubDeath& death = *mapManager::Instance->death;
  if (IsShown(death.continueWastedPanel)) death.Start_Wasted_Finish();
}

void ironSource_Rewarded::RewardedVideoAdShowFailedEvent(const AdError& error) {
  LogAdError("ad_rewFail_", error);
  LogEvent("ad_rewarded_failed");
  // No video will close, so nothing else would let the continue countdown run on.
  if (mapManager::Instance && HubDeath::isWastedAdPlaying) {
    // The flag is lowered along with the pause, so that a later close is not taken for the end of
    // this video.
    HubDeath::isWastedAdPlaying = false;
    continueSliderScript::Instance->UnPause_Slider();
  }
}

// Only the city's three showrooms are told; in other hubs the change is ignored.
void ironSource_Rewarded::RewardedVideoAvailabilityChangedEvent(bool available) {
  if (!mapManager::Instance) return;
  ShowAvailability<weaponsSelector>(available);
  ShowAvailability<petSelector>(available);
  ShowAvailability<carSelector>(available);
}

}  // namespace rb
