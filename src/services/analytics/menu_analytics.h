/*
 * Gives each menu action a method of its own, so callers never spell an event name. Fixed names
 * are sent inline, while those built from a number are formatted in the source file; all of them
 * end in LogEvent and share its rule of dropping events before the start.
 */
#pragma once

#include "services/analytics/hub_analytics.h"

namespace rb {

// The named analytics events of the menu hub.
class MenuAnalytics : public HubAnalytics {
 public:
  static void Describe(Schema<MenuAnalytics>& type);

  void _Firebase_Interstitial_Ad_Splash_Opened() { LogEvent("ad_interstitialOpened_splash"); }
  void _Firebase_WeatherUnlock_Ad_Watched() { LogEvent("ad_rewardedReward_weatherunlock"); }

  // The ranges here and below are not checked: any number is formatted into the name as it is, so
  // 5 gives skin_5_unlocked.
  void _Firebase_Skin_Unlocked(int skin);  // 2..20
  void _Firebase_Skin_selected(int skin);  // 1..20
  void _Firebase_Car_Unlocked(int car);    // 2..14

  // The one method of this class that Describe lists as an operation; the others are reached from
  // C++ through the garage's pointer.
  void _Firebase_DailyReward_Panel() { LogEvent("panel_dailyReward"); }
  void _Firebase_DailyReward_Ad_Opened() { LogEvent("ad_rewarded_DR_Opened"); }
  void _Firebase_DailyReward_Ad_NotLoaded() { LogEvent("ad_rewarded_DR_notLoaded"); }
  void _Firebase_DailyReward_Ad_Watched() { LogEvent("ad_rewarded_DR_watched"); }
  // Sent for each of the first hundred days, and for every hundredth after them.
  void _Firebase_DailyReward_DayNumber(int day);
  void _Firebase_DailyReward_Claim() { LogEvent("dailyReward_claim_button"); }
  void _Firebase_DailyReward_MysteryBox_Ammo() { LogEvent("dailyReward_mysteryBox_ammo"); }
  void _Firebase_DailyReward_MysteryBox_Weapon() { LogEvent("dailyReward_mysteryBox_weapon"); }
  void _Firebase_DailyReward_MysteryBox_Car() { LogEvent("dailyReward_mysteryBox_car"); }
  void _Firebase_DailyReward_MysteryBox_Coins() { LogEvent("dailyReward_mysteryBox_coins"); }

 private:
  void OnCreate() override;
};

}  // namespace rb
