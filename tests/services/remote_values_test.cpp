/*
 * Checks how remote settings are copied into prefs, which are called mirrors here. A table gives
 * each setting its mirror and one of four rules for copying it, and the first test takes the whole
 * table through three starts on one save: with an empty document, with the switches on, and with
 * them off. The other tests cover when the copying happens and what survives a bad answer. Values
 * come from remote_config.json in the data folder or from a loopback server, and the game has to
 * run for a moment before the mirrors are read.
 */
#include <gmock/gmock.h>

#include "platform/data/assets.h"
#include "platform/net/workers.h"
#include "platform/services/remote_config.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/config/firebase_init_hdz.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace rb {
namespace {

using testing::Contains;
using testing::HasSubstr;

// How a mirror follows its setting. kNumber holds the value, or a default when none is given.
// kOffUnlessOn holds its marker after a true and loses it after a false. kOnUnlessOff has its
// marker until a false removes it. kSticks gets its marker from a true and keeps it through a
// later false.
enum Kind { kNumber, kOffUnlessOn, kOnUnlessOff, kSticks };

// Keys are matched exactly as written, so spellings such as COUTN and RCONV_ have to stay: a
// corrected one would look for a different key.
constexpr struct {
  const char* remote;
  const char* mirror;
  Kind kind;
  const char* text;  // a number's default, a switch's marker
} kValues[] = {
    {"rconf_enemyattack_weak", "RCONF_ENEMYATTACK_WEAK", kOffUnlessOn, "rcenatwe"},
    {"rconf_exitinteriorads_more", "RCONF_EXITINTERIORADS_MORE", kOffUnlessOn, "rcexinmo"},
    {"rconf_show_splash_ad", "RCONF_SHOW_SPLASH_AD", kOffUnlessOn, "rcshspad"},
    {"rconf_found_money_x2", "RCONF_MONEY_X2", kOffUnlessOn, "rcmonx2"},
    {"rconf_radio_off", "RCONF_RADIO_OFF", kOffUnlessOn, "rcradof"},
    {"rconf_gpgs_off", "RCONF_GPGS_OFF", kOffUnlessOn, "rcgpgsof"},
    {"rconf_pettrigger_off", "RCONF_PETTRIGGER_OFF", kSticks, "rcpettof"},
    {"rconf_cheaper_police_on", "RCONF_CHEAPER_POLICE_ON", kSticks, "rcchpoon"},
    {"rconf_daily_reward_on", "RCONF_DAILY_REWARD_ON", kSticks, "rcdareon"},
    {"rconf_exitmapads_more", "RCONF_EXITMAPADS_MORE", kOffUnlessOn, "rcexmamo"},
    {"rconf_tutorialask", "RCONF_TUTORIALASK_ON", kSticks, "rctuason"},
    {"rconf_swipe_steering", "RCONF_SWIPE_STEERING", kSticks, ""},
    {"rconf_joy_active_settings", "RCONF_JOY_ACTIVE_SETTINGS", kSticks, ""},
    {"rconf_swipe_active_settings", "RCONF_SWIPE_ACTIVE_SETTINGS", kSticks, ""},
    {"rconf_ads_mapexit_count", "RCONF_ADS_COUTN_BETWEEN_MAP_EXIT", kNumber, "5"},
    {"rconf_ads_interiorexit_count", "RCONF_ADS_COUTN_BETWEEN_INTERIOR_EXIT", kNumber, "3"},
    {"rconf_repair_cost", "RCONF_REPAIR_COST", kNumber, "100"},
    {"rconf_continue_cost", "RCONF_CONTINUE_COST", kNumber, "100"},
    {"rconf_barter_cost", "RCONF_BARTER_COST", kNumber, "50"},
    {"rconf_fuel_tank_level", "RCONF_FULL_TANK_LEVEL", kNumber, "480"},
    {"rconf_fuel_off", "RCONF_FUEL_OFF", kOffUnlessOn, "rcfueoff"},
    {"rconf_RV_amount_uzi", "RCONV_RV_AMOUNT_UZI", kNumber, "3"},
    {"rconf_RV_amount_sheriffcar", "RCONV_RV_AMOUNT_SHERIFFCAR", kNumber, "3"},
    {"rconf_RV_amount_pet1", "RCONV_RV_AMOUNT_PET1", kNumber, "3"},
    {"rconf_RV_amount_food_speedup", "RCONV_RV_AMOUNT_FOOD_SPEEDUP", kNumber, "30"},
    {"rconf_yt_button_menu", "RCONF_YT_BUTTON_MENU", kOffUnlessOn, "rcytbm"},
    {"rconf_weather_enabler", "RCONF_WEATHER_ENABLER", kOffUnlessOn, "rcween"},
    {"rconf_pipe_damage", "RCONF_PIPE_DAMAGE", kNumber, "35"},
    {"rconf_wasted_get_pulse", "RCONF_WASTED_GET_PULSE", kOffUnlessOn, "rcwestgp"},
    {"rconf_first_ad_city_off", "RCONF_FIRST_AD_CITY_OFF", kOffUnlessOn, "rcfiadcioff"},
    {"rconf_nointerstitial_global", "RCONF_NOINTERSTITIAL_ADS", kOffUnlessOn, "rcniag"},
    {"rconf_map_hint_interval", "RCONF_MAP_HINT_INTERVAL", kNumber, "600"},
    {"rconf_map_hint_cost", "RCONF_MAP_HINT_COST", kNumber, "50"},
    {"rconf_fast_travel_cost", "RCONF_FAST_TRAVEL_COST", kNumber, "100"},
    {"rconf_disable_arrow_button", "RCONF_DISABLE_ARROW_BUTTON", kOffUnlessOn, "rcdiarbu"},
    {"rconf_second_chance", "RCONF_SECOND_CHANCE", kOffUnlessOn, "rcsech"},
    {"rconf_second_chance_time", "RCONF_SECOND_CHANCE_TIME", kNumber, "20"},
    {"rconf_demolition_time", "RCONF_DEMOLITION_TIME", kNumber, "60"},
    {"rconf_green_button_continue", "RCONF_GREEN_BUTTON_CONTINUE", kOffUnlessOn, "rcgrbuco"},
    {"rconf_random_offer_interval", "RCONF_RANDOM_OFFER_INTERVAL", kNumber, "600"},
    {"rconf_random_offer_reset_interval", "RCONF_RANDOM_OFFER_RESET_INTERVAL", kNumber, "43200"},
    {"rconf_random_offer_limit", "RCONF_RANDOM_OFFER_LIMIT", kNumber, "4"},
    {"rconf_random_offer_enabled", "RCONF_RANDOM_OFFER_ENABLED", kOnUnlessOff, "rcroe"},
    {"rconf_fast_travel_bar_slide_time", "RCONF_FAST_TRAVEL_BAR_SLIDE_TIME", kNumber, "2"},
    {"rconf_fast_travel_enabled", "RCONF_FAST_TRAVEL_ENABLED", kOnUnlessOff, "rcfte"},
    {"rconf_anzu_tags_logs", "RCONF_ANZU_TAGS_ON", kOffUnlessOn, "rcantaon"},
    {"rconf_anzu_fallback", "RCONF_ANZU_FALLBACK_TIME", kNumber, "20"},
    {"rconf_anzu_enabler", "RCONF_ANZU_ENABLED", kOffUnlessOn, "rcanzena134"},
    {"rconf_multiplayer_game_duration", "RCONF_MULTIPLAYER_GAME_DURATION", kNumber, "180"},
    {"rconf_multiplayer_car_unlocked_sessions_number", "RCONF_MULTIPLAYER_CAR_UNLOCKED_SESSIONS_NUMBER", kNumber, "5"},
    {"rconf_random_multiplayer_weapon_offer_enabled", "RCONF_RANDOM_MULTIPLAYER_WEAPON_OFFER_ENABLED", kOnUnlessOff,
     "rcmwoe"},
    {"rconf_net_check_enabled", "RCONF_NETCHECK_ENABLED", kOffUnlessOn, "rcnechen"},
    {"rconf_multiplayer_uzi_dps", "RCONF_MULTIPLAYER_UZI_DPS", kNumber, "5"},
    {"rconf_multiplayer_player_health", "RCONF_MULTIPLAYER_PLAYER_HEALTH", kNumber, "100"},
    {"rconf_squidgame_skin", "RCONF_SQUIDGAME_SKIN", kOffUnlessOn, "rcsqgask"},
    {"rconf_modes_4", "RCONF_MODES_4", kOffUnlessOn, "rcmo4"},
    {"rconf_demolition_points", "RCONF_DEMOLITION_POINTS", kNumber, "1"},
    {"rconf_menu_inter_coop", "RCONF_MENU_INTER_COOP", kOffUnlessOn, "rcmeinco"},
    {"inappreview_enabler", "RCONF_IN_APP_REVIEW", kOffUnlessOn, "rciar"},
};

class RemoteValues : public GameTest {
 protected:
  // Writes the document first, so that this start reads it. Mirrors from earlier restarts remain
  // in the save, which is what lets a test see a marker stick or go.
  void Restart(const std::string& document) {
    WriteWholeFile(dataFolder() / "remote_config.json", document);
    Start("Garage");
    Run(0.2f);
  }
  // Loading the garage sets off a fetch. The first Run lets it begin, Wait sees the request
  // through on its worker, and the last Run lets the answer reach the mirrors.
  void FetchFromServer() {
    driver().runtime().LoadSceneNow("Garage");
    Run(0.1f);
    Workers::Wait();
    Run(0.1f);
  }
  // A missing key reads as absent, a word that no row has as its text, so a removed mirror can be
  // told from a kept one.
  static std::string Mirror(const char* key) { return Prefs::GetString(key, "absent"); }
};

TEST_F(RemoteValues, EachReachesItsOwnMirror) {
  Json on, off;
  // The numbers differ, so a value that lands in the wrong mirror shows up. They run 999999995,
  // 1999999995, 2999999995 and on, and from the third they no longer fit into 32 signed bits.
  int64_t number = -5;
  for (const auto& value : kValues) {
    on.Set(value.remote, value.kind == kNumber ? Json(number += 1'000'000'000) : Json(true));
    // Numbers are left out of this document, so the last restart also shows a missing number going
    // back to its default.
    if (value.kind != kNumber) off.Set(value.remote, false);
  }

  Restart("{}");
  const Json shipped = Assets::ReadRaw("config/remote_config");
  for (const auto& [remote, mirror, kind, text] : kValues) {
    // With an empty document the values shipped with the game count, so a switch listed there is
    // expected to have its marker. One that is not listed has no mirror, unless it is
    // kOnUnlessOff.
    EXPECT_EQ(Mirror(mirror), kind == kNumber || kind == kOnUnlessOff || shipped.Has(remote) ? text : "absent")
        << remote;
  }
  // These two stand outside the table: a mirror that is there even after an empty document, and a
  // setting that is read directly from RemoteConfig.
  EXPECT_EQ(Mirror("RCONF_NO_RESTART_AFTER_DEATH"), "rcnrad");
  EXPECT_FALSE(RemoteConfig::GetBool("rconf_daily_reward_low"));

  Restart(Json(on).Set("rconf_daily_reward_low", true).Dump());
  for (const auto& [remote, mirror, kind, text] : kValues) {
    // The first number row, for example, must now read 999999995 and no longer its default 5.
    EXPECT_EQ(Mirror(mirror), kind == kNumber ? on[remote].Dump() : text) << remote;
  }
  EXPECT_TRUE(RemoteConfig::GetBool("rconf_daily_reward_low"));

  Restart(off.Dump());
  for (const auto& [remote, mirror, kind, text] : kValues) {
    // The same save held every marker a moment ago. A false takes away those of the two kinds that
    // follow their setting, and leaves the kSticks ones.
    EXPECT_EQ(Mirror(mirror), kind == kNumber || kind == kSticks ? text : "absent") << remote;
  }
}

TEST_F(RemoteValues, TheTutorialQuestionSkipsTheOpeningOnlyOnce) {
  Restart(R"({"rconf_tutorialask": true})");
  EXPECT_EQ(Mirror("Tutorial_Passed"), "tutpass");
  // Only this key is removed, so the rest of the first run's prefs stay, among them the
  // RCONF_TUTORIALASK_ON marker. The setting is still true at the second start, yet the key must
  // not return.
  Prefs::Delete("Tutorial_Passed");
  Restart(R"({"rconf_tutorialask": true})");
  EXPECT_FALSE(Prefs::Has("Tutorial_Passed"));
}

TEST_F(RemoteValues, AFailedOrMalformedFetchLeavesTheMirrors) {
  LoopbackServer server;
  // An empty start lets the address be set before the garage is loaded and makes its fetch.
  StartEmpty();
  Settings::Override("remoteConfig.address", server.address() + "/values?key=secret");
  // One answer mixes good and bad fields: 7 is taken, the text "true" counts as a true switch, and
  // a list is no number, so the barter cost stays at its default of 50 without spoiling its
  // neighbours.
  server.Answer(200, R"({"rconf_repair_cost": 7, "rconf_fuel_off": "true", "rconf_barter_cost": [1]})");
  FetchFromServer();
  EXPECT_EQ(Mirror("RCONF_FUEL_OFF"), "rcfueoff");
  EXPECT_EQ(Mirror("RCONF_BARTER_COST"), "50");

  // Taken as values, a body of {} would put the repair cost back to its default of 100, so a cost
  // still at 7 shows that the answer was dropped. The last three come with status 200, so the
  // status alone cannot decide.
  const std::pair<int, const char*> failures[] = {{500, "{}"}, {429, "{}"}, {200, "<html>"}, {200, "[]"}, {200, ""}};
  for (const auto& [status, body] : failures) {
    server.Answer(status, body);
    FetchFromServer();
    EXPECT_EQ(Mirror("RCONF_REPAIR_COST"), "7") << status << body;
  }
  // The 429 row must leave its throttling notice, while the query of the fetch address must not
  // reach the log.
  EXPECT_THAT(Events("log"), AllOf(Contains(HasSubstr("Fetch throttled until")), Not(Contains(HasSubstr("secret")))));
  // A broken file at a new start is held to the same rule: the 7 from the server survives in the
  // save, and isFirebaseInit is still set.
  Restart("{broken");
  EXPECT_EQ(Mirror("RCONF_REPAIR_COST"), "7");
  EXPECT_TRUE(firebase_init_hdz::isFirebaseInit);
}

TEST_F(RemoteValues, ValuesThatArriveAfterTheMenuWasLeftAreStillCopied) {
  Start("Garage");
  ASSERT_FALSE(Prefs::Has("RCONF_DAILY_REWARD_ON"));
  // No Run comes before this, so the garage is left before its values are copied. The copying must
  // then go on in Desert and not end with the menu.
  driver().runtime().LoadSceneNow("Desert");
  Run(0.2f);
  EXPECT_TRUE(Prefs::Has("RCONF_DAILY_REWARD_ON"));
}

}  // namespace
}  // namespace rb
