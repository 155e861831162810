/*
 * Gives the city's code one call for each thing it reports and turns it into an analytics event.
 * Plain events hand a fixed name straight to LogEvent. Those that must be told apart in a match go
 * through LogByMode, which adds a suffix, or LogEither, which takes two complete names; both ask
 * mapManager for the mode, so they can be called only while it exists. A name has to fit 40
 * characters with its suffix, which is why some use the shorter one.
 */
#pragma once

#include <string_view>

#include "services/analytics/hub_analytics.h"

namespace rb {

// The named analytics events of the city hub. A numbered family is one operation that takes the catalogue number.
class CityAnalytics : public HubAnalytics {
 public:
  // Three of the events below are registered there under their method names as strings. Renaming
  // one of these methods does not rename the string that data uses.
  static void Describe(Schema<CityAnalytics>& type);

  // Kills and deaths. Only kills by or of the player, his car, his pet or the metro are reported.
  void Firebase_Kill(std::string_view killer, std::string_view killed);
  // The score is sent as the event's value, so every score shares one name.
  void _Firebase_kill_count(int killScore) { LogEvent("kill_score", killScore); }
  void _Firebase_bot_kill_count(int killScore) { LogEvent("bot_kill_score", killScore); }
  // Here the number goes into the name instead, grouped by KillBucket. The fixed part takes 23
  // characters, which leaves 17 for the group's text.
  void _Firebase_session_bot_kill_count(int kills) { LogEvent("bot_session_kill_score_" + KillBucket(kills)); }
  void _Firebase_player_death() { LogEvent("player_wasted"); }
  // The caller chooses between this and the plain death event; neither looks at the mode.
  void _Firebase_player_death_multiplayer() { LogEvent("player_wasted_multiplayer"); }

  // Pets 1..7.
  void Firebase_Pet_unlocked(int pet);
  // The number is not checked: pet 3 gives pet3_active, and a number beyond the range would be
  // sent just the same.
  void Firebase_Pet_Activated(int pet);
  void Firebase_PetPanel_Trigger() { LogEvent("petPanel_trigger"); }

  // Weapons.
  void _Firebase_Weapon_Unlocked(int weapon);       // 2..10
  // Weapon 4 gives weapon_4_shotgun_ammobought, with _multi added in a match. The long suffix
  // would take weapon 5's name to 44 characters.
  void _Firebase_Weapon_Ammo(int weapon);           // 2..9
  void _Firebase_Weapon_AmmoLackCoins(int weapon);  // 2..9
  // Weapon 10 is left out because it has two events of its own below. Passing 10 here would send
  // weapon_10_acid_selected even when water was chosen.
  void _Firebase_Weapon_Selected(int weapon);       // 1..9
  // Has one name in both modes, unlike the two ammunition events above.
  void _Firebase_Weapon_ammo_found(int weapon);     // 2..10
  void _Firebase_Weapon10acid_Selected() { LogEvent("weapon_10_acid_selected"); }
  void _Firebase_Weapon10water_Selected() { LogEvent("weapon_10_water_selected"); }

  // Cars 1..14.
  void _Firebase_Car(int car);  // the player gets in
  // Uses the bare number, so car 3 gives car_3_unlocked, whereas getting into it gives
  // car_enter_muscle.
  void _Firebase_Car_Unlocked(int car);
  void _Firebase_Car_LackCoins(int car);
  void _Firebase_CarRifle_Ammo() { LogEvent("car_rifle_ammobought"); }
  void _Firebase_CarRifle_AmmoLackCoins() { LogEvent("car_rifle_ammoLackCoins"); }
  void _Firebase_CarTank_Ammo() { LogEvent("car_tank_ammobought"); }
  void _Firebase_CarTank_AmmoLackCoins() { LogEvent("car_tank_ammoLackCoins"); }
  // Depends on the mode, while the repair and radio events after it do not.
  void _Firebase_car_explosion() { LogByMode("car_destroyed"); }
  void _Firebase_Repair_Button_Coins() { LogEvent("repair_button_coins"); }
  void _Firebase_Repair_Button_RV() { LogEvent("repair_button_RV"); }
  void _Firebase_Repair_Car_Fixed() { LogEvent("repair_car_fixed"); }
  void _Firebase_Repair_Car_LackCoins() { LogEvent("repair_car_lackCoins"); }
  void _Firebase_Repair_NothingToFix() { LogEvent("repair_panel_nothingToFix"); }
  void _Firebase_Radio_ON() { LogEvent("radio_button_on"); }
  void _Firebase_Radio_OFF() { LogEvent("radio_button_off"); }
  void _Firebase_Radio_loaded() { LogEvent("radio_loaded"); }
  void _Firebase_Radio_notloaded() { LogEvent("radio_notloaded"); }
  void _Firebase_Radio_nextstation() { LogEvent("radio_nextstation"); }

  // Controls.
  void _Firebase_Controls_Jump_2tap() { LogEvent("controls_jump_2tap"); }
  void _Firebase_Controls_Jump_button() { LogEvent("controls_jump_button"); }
  void _Firebase_Controls_Swipe_Button_Settings() { LogEvent("controls_swipe_button_settings"); }
  void _Firebase_Controls_Joy_Button_Settings() { LogEvent("controls_joy_button_settings"); }
  void _Firebase_Controls_InvertAxissOff() { LogEvent("controls_invertAxis_off_button"); }
  void _Firebase_Controls_InvertAxissOn() { LogEvent("controls_invertAxis_on_button"); }

  // Pickups, keys and the story.
  void _Firebase_money_pickup() { LogByMode("money_found"); }
  // The bonus keeps one name everywhere, although ordinary money is reported separately for a
  // match.
  void _Firebase_money_pickup_bonus() { LogEvent("money_found_bonus"); }
  void _Firebase_money_quest_claimed() { LogEvent("money_quest_claimed"); }
  void _Firebase_health_pickup() { LogEvent("health_found"); }
  void _Firebase_torch_pickup() { LogEvent("torch_found"); }
  void _Firebase_battery_pickup() { LogEvent("battery_found"); }
  void _Firebase_key_bunker() { LogEvent("key_bunker_found"); }
  void _Firebase_key_tolvy() { LogEvent("key_tolvy_found"); }
  void _Firebase_key_hospital() { LogEvent("key_hospital_found"); }
  void _Firebase_hospital_doorlocked() { LogEvent("hospital_doorlocked"); }
  void _Firebase_hospital_dooropened() { LogEvent("hospital_dooropened"); }
  void _Firebase_hospital_glassbroken() { LogEvent("hospital_glassbroken"); }
  void _Firebase_metro_findbattery() { LogEvent("metro_findbattery"); }
  void _Firebase_metro_unlockedfirst() { LogEvent("metro_unlocked"); }
  // Boarding and leaving both follow the mode, so the two can be paired within a match as well as
  // outside it.
  void _Firebase_metrotrain_enter() { LogByMode("metro_train_enter"); }
  void _Firebase_metrotrain_exit() { LogByMode("metro_train_exit"); }
  void _Firebase_c4() { LogEvent("c4_explo"); }
  void _Firebase_building_destroyed() { LogEvent("building_destroyed"); }
  // At 25 characters this still has room for the long suffix, which brings it to 37.
  void _Firebase_respawner_triggered() { LogByMode("respawner_under_triggered"); }
  void _Firebase_umarlak_krzeslo() { LogEvent("trigger_umarlak_krzeslo"); }
  void _Firebase_umarlak_wanna() { LogEvent("trigger_umarlak_wanna"); }

  // Quests, guidance and fast travel. A destination comes in lower case, with "_" for spaces.
  void _Firebase_quest_completed(std::string_view name) { LogQuest("quest_c_", name); }
  // The prefix takes 8 characters and leaves 32 for the quest's name. Spaces may stay in what is
  // passed; LogQuest replaces them and cuts the rest, so two quests that agree in their first 32
  // characters would share an event.
  void _Firebase_quest_discovered(std::string_view name) { LogQuest("quest_d_", name); }
  void _Firebase_waypoint_reached(std::string_view waypointId);
  void _Firebase_waypoint_map_target_reached() { LogEvent("waypoint_map_reached"); }
  void _Firebase_disable_FJ_button() { LogEvent("first_journey_button_disable"); }
  void _Firebase_FastTravel_open() { LogEvent("fast_travel_opened"); }
  // A recommended destination gets "r_" before it. That fixed part takes 21 characters, so a
  // destination of up to 19 stays within 40; nothing shortens a longer one.
  void _Firebase_FastTravel_select(std::string_view destination, bool isRecomendation);
  // The fixed part is 19 characters at its longest, which leaves 21 for the destination.
  void _Firebase_FastTravel_go_m(std::string_view destination, bool isRecomendation);

  // Places.
  void _Firebase_interior_church_enter() { LogByMode("interior_church_enter"); }
  void _Firebase_interior_hospital_enter() { LogByMode("interior_hospital_enter"); }
  void _Firebase_interior_store_enter() { LogByMode("interior_store_enter"); }
  void _Firebase_interior_house_enter() { LogByMode("interior_house_enter"); }
  void _Firebase_interior_bunker_enter() { LogByMode("interior_bunker_enter"); }
  void _Firebase_interior_sewer_enter() { LogByMode("interior_sewer_enter"); }
  // The event says metro where the method says subway, so look for these by the string when
  // matching them to reports.
  void _Firebase_interior_subway_enter() { LogByMode("interior_metro_enter"); }
  void _Firebase_interior_subway_enter_orvik() { LogByMode("interior_metro_enter_orvik"); }
  void _Firebase_interior_subway_enter_tolvy() { LogByMode("interior_metro_enter_tolvy"); }
  void _Firebase_interior_subway_enter_centrum() { LogByMode("interior_metro_enter_centrum"); }
  // With the long suffix this comes to exactly 40 characters, and so does centrum above. A place
  // name one letter longer needs the short suffix.
  void _Firebase_interior_subway_enter_espanya() { LogByMode("interior_metro_enter_espanya"); }
  // The long suffix would make 42 characters; the short one makes 36.
  void _Firebase_interior_subway_enter_survivors() { LogByMode("interior_metro_enter_survivors", kShortSuffix); }
  void _Firebase_trigger_building_enter_CityBld11() { LogEvent("trigger_enter_CityBld11"); }
  void _Firebase_trigger_building_enter_CityBld11_2() { LogEvent("trigger_enter_CityBld11_2"); }
  void _Firebase_trigger_building_enter_Gas_Station() { LogEvent("trigger_enter_Gas_Station"); }
  void _Firebase_trigger_building_enter_Gas_Station_2() { LogEvent("trigger_enter_Gas_Station_2"); }
  void _Firebase_trigger_building_enter_Gas_Station_3() { LogEvent("trigger_enter_Gas_Station_3"); }

  // The farm and the survivors.
  void _Firebase_Farmer_Discovered() { LogEvent("farmer_discovered"); }
  void _Firebase_Farmer_Saved() { LogEvent("farmer_saved"); }
  void _Firebase_Farmer_SurvivorsFound() { LogEvent("farmer_survivors_found"); }
  void _Firebase_Food_Claimed() { LogEvent("food_claimed"); }
  // Called by name from data through Describe, so a search for callers in code is not enough to
  // judge whether it is used.
  void _Firebase_Food_Panel_Button() { LogEvent("panel_food_city_button"); }
  void _Firebase_Survivors_Welcome() { LogEvent("survivors_welcome"); }
  void _Firebase_Survivors_Food_Delivered() { LogEvent("survivors_food_delivered"); }
  void _Firebase_Survivors_Food_Zero() { LogEvent("survivors_food_0"); }
  void _Firebase_Survivors_Guards_Saved() { LogEvent("survivors_guard_farmerSaved"); }
  void _Firebase_Survivors_Guards_NotSaved() { LogEvent("survivors_guard_farmerNotSaved"); }

  // Map pieces.
  void _Firebase_map_count();              // with the saved count as its score
  // Takes how many pieces the player now has, not which one was picked up; that goes to
  // _Firebase_map_location. The overload without an argument reads the saved count, so the new
  // count must be saved before it is called.
  void _Firebase_map_count(int found);     // the player's Nth piece; nothing beyond the twentieth
  void _Firebase_map_location(int piece);  // 1..20
  void _Firebase_map_panel_pieces() { LogEvent("map_pieces_panel"); }
  void _Firebase_map_pickup() { LogEvent("map_found"); }
  // A separate event for the full set; it does not replace the numbered one, which also covers 20.
  void _Firebase_map_20_pickup() { LogEvent("map_20_collected"); }

  // The opening, the tutorials and the reminders.
  void _Firebase_tutorial_intro_skipped() { LogEvent("tutorial_intro_skipped"); }
  void _Firebase_tutorial_pipe_found() { LogEvent("tutorial_pipe_found"); }
  void _Firebase_tutorial_zombie_activate() { LogEvent("tutorial_zombie_activate"); }
  void _Firebase_tutorial_zombie_killed() { LogEvent("tutorial_zombie_killed"); }
  void _Firebase_tutorial_survivor_dialog() { LogEvent("tutorial_dialog_survivor"); }
  // Finishing and skipping the tutorial follow the mode, while the steps before them have one name
  // each.
  void _Firebase_tutorial_done() { LogByMode("tutorial_done"); }
  void _Firebase_tutorial_skipped() { LogByMode("tutorial_skipped"); }
  void _Firebase_reminder_tutorial_weapon_opened() { LogEvent("reminder_tutorial_weaponselect_opened"); }
  void _Firebase_reminder_first_weapon() { LogEvent("reminder_first_weaponselect"); }
  void _Firebase_reminder_second_weapon() { LogEvent("reminder_second_weaponselect"); }
  void _Firebase_reminder_first_weapon_opened() { LogEvent("reminder_first_weaponselect_opened"); }
  void _Firebase_reminder_second_weapon_opened() { LogEvent("reminder_second_weaponselect_opened"); }

  // Offers.
  void _Firebase_RandomOffer_open() { LogEither("random_offer_panel", "gun_offer_panel_multiplayer"); }
  // The match name begins with gun_ instead of random_, so a suffix alone could not make it and
  // both names are written out.
  void _Firebase_RandomOffer_dismissed() {
    LogEither("random_offer_panel_dismissed", "gun_offer_panel_dismissed_multiplayer");
  }
  // Unlike opening and dismissing, this has the same name in and out of a match, with the offer's
  // name at its end.
  void _Firebase_RandomOffer_Got(std::string_view offerName);

  // Matches.
  void _Firebase_Multiplayer_Session_Start() { LogEvent("multiplayer_session_start"); }
  void _Firebase_Multiplayer_Wave_Start() { LogEvent("multiplayer_wave_start"); }
  void _Firebase_Multiplayer_EndScreen() { LogEvent("multiplayer_end_screen_opened"); }
  void _Firebase_Multiplayer_CoOp_EndScreen() { LogEvent("multiplayer_coop_end_screen_opened"); }
  void _Firebase_Multiplayer_Weapon_Panel() { LogEvent("multiplayer_end_screen_weapon_panel"); }
  // Already exactly 40 characters long, so nothing can be added to this name.
  void _Firebase_Multiplayer_CoOp_Weapon_Panel() { LogEvent("multiplayer_coop_end_screen_weapon_panel"); }
  void _Firebase_Multiplayer_CarUnlock_Panel() { LogEvent("multiplayer_car_unlock_panel"); }
  void _Firebase_Multiplayer_CarUnlock_Dismiss() { LogEvent("multiplayer_car_unlock_dismiss"); }

  // Sends `name`, or in a match `name` followed by the suffix.
  void LogByMode(std::string_view name, std::string_view matchSuffix = "_multiplayer");
  // For pairs that no suffix can form. Both names are ready before the mode is read, and just one
  // is sent.
  void LogEither(std::string_view name, std::string_view matchName);

 private:
  // For names that the long suffix would push past the service's 40 characters.
  static constexpr std::string_view kShortSuffix = "_multi";

  void OnCreate() override;
  // Shared by the completed and discovered events, which differ only in their prefix.
  void LogQuest(std::string_view prefix, std::string_view name);
};

}  // namespace rb
