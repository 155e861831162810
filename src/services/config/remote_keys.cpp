/*
 * Carries remote values into the preferences by way of one table. Each row names a remote key, its
 * default, the mirror key and a kind that decides when the mirror is written or deleted.
 * RemoteDefaults reads the table to tell the service its defaults; after activation,
 * Set_Remote_Config_Settings walks the same rows, copies each value and runs the row's extra step
 * if the copy changed or rewrote the mirror. A new setting of an existing kind therefore needs
 * just one row.
 */
#include "services/config/remote_keys.h"

#include <string>

#include "garage/menu/garage.h"
#include "garage/menu/menu_launch.h"
#include "garage/menu/menu_showroom.h"
#include "garage/rewards/daily_reward.h"
#include "garage/skins/skins_controller.h"
#include "platform/storage/prefs.h"

namespace rb {
namespace {

using Step = void (*)();

// How one remote value reaches its mirror key in the preferences.
struct Copier {
  enum Kind {
    kSwitch,    // the mirror exists while the value is true
    kLatch,     // written when true, never deleted
    kOnce,      // a latch whose extra step runs only when the mirror is new
    kNumber,    // the decimal text of the value
    kConstant,  // no remote key: written at every copy
  };
  Kind kind;
  // Null for a constant, which has no value to read and no default to announce.
  const char* remoteKey;
  // Holds a number, or a switch's default as 0 or 1.
  int fallback;
  const char* mirror;
  // The text stored in the mirror of every kind but a number, where it is null because the value
  // itself is stored.
  const char* marker;
  Step then;  // runs after the mirror was written or deleted
};

// A default of true means that the mirror exists until the server sends false, as with
// rconf_random_offer_enabled.
constexpr Copier Switch(const char* key, bool fallback, const char* mirror, const char* marker, Step then = nullptr) {
  return {Copier::kSwitch, key, fallback, mirror, marker, then};
}
// The default is fixed at false because a latch is never undone: a true default would write the
// mirror for every player and leave it there even if the server later said false.
constexpr Copier Latch(const char* key, const char* mirror, const char* marker, Step then = nullptr) {
  return {Copier::kLatch, key, false, mirror, marker, then};
}
// The step has no default value here, since running it a single time is the whole difference from
// a latch.
constexpr Copier Once(const char* key, const char* mirror, const char* marker, Step then) {
  return {Copier::kOnce, key, false, mirror, marker, then};
}
constexpr Copier Number(const char* key, int fallback, const char* mirror) {
  return {Copier::kNumber, key, fallback, mirror, nullptr, nullptr};
}
constexpr Copier Constant(const char* mirror, const char* marker) {
  return {Copier::kConstant, nullptr, 0, mirror, marker, nullptr};
}

// A few things in the menu follow their mirror at once, unless the player has left it before the values came.
void HideGameServiceButtons() {
  // A switch runs its step after a deletion too, so the mirror is tested to act only when the
  // buttons are to be hidden.
  if (garage::Instance && Prefs::Has("RCONF_GPGS_OFF")) garage::Instance->launch->Set_No_GPGS();
}
void LowerPoliceCarPrice() {
  // No test of the mirror is needed: a latch reaches its step only after writing. It does so at
  // every copy while the value is true, so the price call can be repeated.
  if (garage::Instance) garage::Instance->showroom->Set_Cheaper_Police_Car();
}
void StartDailyReward() {
  if (DailyReward::Instance) DailyReward::Instance->InitDailyReward();
}
void RefreshSecondSkin() {
  // Runs whether the switch was turned on or off, and nothing passed to the call tells which.
  if (skinsController::Instance) skinsController::Instance->RC_Skin2_SquidGame();
}
void RefreshModePanel() {
  if (garage::Instance) garage::Instance->launch->Check_Multi_Game_Mode_Order_RC();
}

// In copy order. The odd spellings are in players' saves and must stay.
constexpr Copier kCopiers[] = {
    Switch("rconf_enemyattack_weak", false, "RCONF_ENEMYATTACK_WEAK", "rcenatwe"),
    Switch("rconf_exitinteriorads_more", false, "RCONF_EXITINTERIORADS_MORE", "rcexinmo"),
    Switch("rconf_show_splash_ad", false, "RCONF_SHOW_SPLASH_AD", "rcshspad"),
    Switch("rconf_found_money_x2", false, "RCONF_MONEY_X2", "rcmonx2"),
    Switch("rconf_radio_off", false, "RCONF_RADIO_OFF", "rcradof"),
    Switch("rconf_gpgs_off", false, "RCONF_GPGS_OFF", "rcgpgsof", HideGameServiceButtons),
    Latch("rconf_pettrigger_off", "RCONF_PETTRIGGER_OFF", "rcpettof"),
    Latch("rconf_cheaper_police_on", "RCONF_CHEAPER_POLICE_ON", "rcchpoon", LowerPoliceCarPrice),
    Once("rconf_daily_reward_on", "RCONF_DAILY_REWARD_ON", "rcdareon", StartDailyReward),
    Switch("rconf_exitmapads_more", false, "RCONF_EXITMAPADS_MORE", "rcexmamo"),
    Once("rconf_tutorialask", "RCONF_TUTORIALASK_ON", "rctuason", SkipOpeningAndAskForTutorial),
    Latch("rconf_swipe_steering", "RCONF_SWIPE_STEERING", ""),
    Latch("rconf_joy_active_settings", "RCONF_JOY_ACTIVE_SETTINGS", ""),
    Latch("rconf_swipe_active_settings", "RCONF_SWIPE_ACTIVE_SETTINGS", ""),
    Number("rconf_ads_mapexit_count", 5, "RCONF_ADS_COUTN_BETWEEN_MAP_EXIT"),
    Number("rconf_ads_interiorexit_count", 3, "RCONF_ADS_COUTN_BETWEEN_INTERIOR_EXIT"),
    Number("rconf_repair_cost", 100, "RCONF_REPAIR_COST"),
    Number("rconf_continue_cost", 100, "RCONF_CONTINUE_COST"),
    Number("rconf_barter_cost", 50, "RCONF_BARTER_COST"),
    Number("rconf_fuel_tank_level", 480, "RCONF_FULL_TANK_LEVEL"),
    Switch("rconf_fuel_off", false, "RCONF_FUEL_OFF", "rcfueoff"),
    Number("rconf_RV_amount_uzi", 3, "RCONV_RV_AMOUNT_UZI"),
    Number("rconf_RV_amount_sheriffcar", 3, "RCONV_RV_AMOUNT_SHERIFFCAR"),
    Number("rconf_RV_amount_pet1", 3, "RCONV_RV_AMOUNT_PET1"),
    Number("rconf_RV_amount_food_speedup", 30, "RCONV_RV_AMOUNT_FOOD_SPEEDUP"),
    Switch("rconf_yt_button_menu", false, "RCONF_YT_BUTTON_MENU", "rcytbm"),
    Switch("rconf_weather_enabler", false, "RCONF_WEATHER_ENABLER", "rcween"),
    Number("rconf_pipe_damage", 35, "RCONF_PIPE_DAMAGE"),
    Switch("rconf_wasted_get_pulse", false, "RCONF_WASTED_GET_PULSE", "rcwestgp"),
    Switch("rconf_first_ad_city_off", false, "RCONF_FIRST_AD_CITY_OFF", "rcfiadcioff"),
    Switch("rconf_nointerstitial_global", false, "RCONF_NOINTERSTITIAL_ADS", "rcniag"),
    Constant("RCONF_NO_RESTART_AFTER_DEATH", "rcnrad"),
    Number("rconf_map_hint_interval", 600, "RCONF_MAP_HINT_INTERVAL"),
    Number("rconf_map_hint_cost", 50, "RCONF_MAP_HINT_COST"),
    Number("rconf_fast_travel_cost", 100, "RCONF_FAST_TRAVEL_COST"),
    Switch("rconf_disable_arrow_button", false, "RCONF_DISABLE_ARROW_BUTTON", "rcdiarbu"),
    Switch("rconf_second_chance", false, "RCONF_SECOND_CHANCE", "rcsech"),
    Number("rconf_second_chance_time", 20, "RCONF_SECOND_CHANCE_TIME"),
    Number("rconf_demolition_time", 60, "RCONF_DEMOLITION_TIME"),
    Switch("rconf_green_button_continue", false, "RCONF_GREEN_BUTTON_CONTINUE", "rcgrbuco"),
    Number("rconf_random_offer_interval", 600, "RCONF_RANDOM_OFFER_INTERVAL"),
    Number("rconf_random_offer_reset_interval", 43200, "RCONF_RANDOM_OFFER_RESET_INTERVAL"),
    Number("rconf_random_offer_limit", 4, "RCONF_RANDOM_OFFER_LIMIT"),
    Switch("rconf_random_offer_enabled", true, "RCONF_RANDOM_OFFER_ENABLED", "rcroe"),
    Number("rconf_fast_travel_bar_slide_time", 2, "RCONF_FAST_TRAVEL_BAR_SLIDE_TIME"),
    Switch("rconf_fast_travel_enabled", true, "RCONF_FAST_TRAVEL_ENABLED", "rcfte"),
    Switch("rconf_anzu_tags_logs", false, "RCONF_ANZU_TAGS_ON", "rcantaon"),
    Number("rconf_anzu_fallback", 20, "RCONF_ANZU_FALLBACK_TIME"),
    Switch("rconf_anzu_enabler", false, "RCONF_ANZU_ENABLED", "rcanzena134"),
    Number("rconf_multiplayer_game_duration", 180, "RCONF_MULTIPLAYER_GAME_DURATION"),
    Number("rconf_multiplayer_car_unlocked_sessions_number", 5, "RCONF_MULTIPLAYER_CAR_UNLOCKED_SESSIONS_NUMBER"),
    Switch("rconf_random_multiplayer_weapon_offer_enabled", true, "RCONF_RANDOM_MULTIPLAYER_WEAPON_OFFER_ENABLED",
           "rcmwoe"),
    Switch("rconf_net_check_enabled", false, "RCONF_NETCHECK_ENABLED", "rcnechen"),
    Number("rconf_multiplayer_uzi_dps", 5, "RCONF_MULTIPLAYER_UZI_DPS"),
    Number("rconf_multiplayer_player_health", 100, "RCONF_MULTIPLAYER_PLAYER_HEALTH"),
    Switch("rconf_squidgame_skin", false, "RCONF_SQUIDGAME_SKIN", "rcsqgask", RefreshSecondSkin),
    Switch("rconf_modes_4", false, "RCONF_MODES_4", "rcmo4", RefreshModePanel),
    Number("rconf_demolition_points", 1, "RCONF_DEMOLITION_POINTS"),
    Switch("rconf_menu_inter_coop", false, "RCONF_MENU_INTER_COOP", "rcmeinco"),
    Switch("inappreview_enabler", false, "RCONF_IN_APP_REVIEW", "rciar"),
};

// Whether the mirror was written or deleted.
bool Copy(const Copier& copier) {
  // Numbers are written at every copy, zero included, so a later value replaces an earlier one.
  // With the default of 480, RCONF_FULL_TANK_LEVEL receives the text 480.
  if (copier.kind == Copier::kNumber) {
    Prefs::SetString(copier.mirror, std::to_string(RemoteConfig::GetInteger(copier.remoteKey)));
    return true;
  }
  // The kind is tested first, so that GetBool is not called with a constant's null key. On false,
  // a switch deletes its mirror and reports a change, while a latch or once row leaves the mirror
  // alone and skips its step.
  if (copier.kind != Copier::kConstant && !RemoteConfig::GetBool(copier.remoteKey)) {
    if (copier.kind != Copier::kSwitch) return false;
    Prefs::Delete(copier.mirror);
    return true;
  }
  // This must come before the write, which would make every mirror look old. An existing mirror
  // ends the copy here, so StartDailyReward is not run again at the next fetch.
  if (copier.kind == Copier::kOnce && Prefs::Has(copier.mirror)) return false;
  Prefs::SetString(copier.mirror, copier.marker);
  return true;
}

}  // namespace

// Reads only the constant table and fills a local map, without touching preferences or menu
// objects, which is why the calling thread does not matter.
RemoteConfig::Values RemoteDefaults() {
  // The daily reward reads this one from the service itself, so it has no mirror.
  RemoteConfig::Values defaults = {{"rconf_daily_reward_low", false}};
  for (const Copier& copier : kCopiers) {
    // Constants are left out because they have no remote key. The rest go in as integers, so a
    // switch that defaults to true is entered as 1.
    if (copier.remoteKey) defaults[copier.remoteKey] = copier.fallback;
  }
  return defaults;
}

void Set_Remote_Config_Settings() {
  for (const Copier& copier : kCopiers) {
    // Each step runs right after its own row, before the later rows are copied. RefreshModePanel,
    // for example, runs while RCONF_DEMOLITION_POINTS still has its value from before this pass,
    // so a step that needs another mirror must have its row placed after that one.
    if (Copy(copier) && copier.then) copier.then();
  }
}

// As the step of a once row, this runs when the mirror is first created and not at later copies
// while that key remains.
void SkipOpeningAndAskForTutorial() {
  // Copy has just written the same key and text when this runs as a step. Writing it here as well
  // gives a direct caller the same complete state.
  Prefs::SetString("RCONF_TUTORIALASK_ON", "rctuason");
  Prefs::SetString("Tutorial_CarSelect", "tutcarsel");
  Prefs::SetString("Tutorial_Move_Img", "tumov");
  Prefs::SetString("Tutorial_Rotate_Img", "turot");
  Prefs::SetString("Pipe_Found", "pifo");
  Prefs::SetString("Plane_Crash_Done", "pcdone");
  Prefs::SetString("Tutorial_Passed", "tutpass");
}

}  // namespace rb
