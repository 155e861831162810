/*
 * Plays the garage menu and two map scenes through taps and checks the services around them:
 * sign-in and scores, the rating panel, push messages, the request made at start, cross-promotion
 * and billboards. A test sets its state through prefs or files in the data folder, and reads the
 * result from prefs, scene objects and the event journal. A new start keeps the save, so some
 * tests lean on what an earlier run left, while others clear the prefs between cases.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/hub/map_manager.h"
#include "core/startup/splash_screen.h"
#include "platform/animation/animator.h"
#include "platform/net/workers.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "services/config/listeners.h"
#include "services/promo/billboards.h"
#include "services/promo/cross_promo.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace rb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class MenuServices : public GameTest {
 protected:
  // Ends the running game and starts another on the same data folder, with GDPR_Accept added to
  // the given prefs.
  void StartMenu(std::string_view prefs = "{}") {
    Start("Garage", Json::Parse(prefs).Set("GDPR_Accept", "gacc").Dump());
    Run(5.5f);  // the splash
  }
  void Tap(const std::string& control) {
    Do("tap " + control);
    Run(0.3f);
  }
  // Reloads the garage within the same run, so what lives only in memory, such as
  // normalSplashDone, stays as it was.
  void Revisit() {
    driver().runtime().LoadSceneNow("Garage");
    Run(0.2f);
  }
  // Keeps to objects under a root whose name starts with Profile, so a label of the same name
  // elsewhere in the menu is left out.
  static std::vector<std::string> TextsNamed(std::string_view name) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : FindAll<Text>()) {
      if (text->name() == name && text->object().root().name().starts_with("Profile")) texts.push_back(text->text());
    }
    return texts;
  }
};

TEST_F(MenuServices, APlayerSignsInOnceAndFindsHisScores) {
  StartMenu(R"({"COUNT_DEATHS_ALL": 501, "bestDestroyedCars": 41.9, "MapScore": 19, "Weapon_8_Unlocked": "w8u"})");
  Tap("op:LeaderboardsButton");
  EXPECT_TRUE(FindByName("Spinner(Clone)"));
  Tap("text:Cancel");
  // Cancelling must leave no GPGS_OK, so that the next tap asks again.
  EXPECT_FALSE(FindByName("Spinner(Clone)") || Prefs::Has("GPGS_OK"));

  Tap("op:LeaderboardsButton");
  Tap("'text:Sign in'");
  // 41.9 is cut down to 41, not rounded.
  EXPECT_THAT(TextsNamed("Score"), ElementsAre("501", "41", "0", "0"));
  EXPECT_TRUE(Prefs::Has("Butcher_Status") && !Prefs::Has("Lawbringer_Status"));

  // GPGS_OK is still in the save from the last run, so the achievements open without a new
  // sign-in. The lower count of 3 must not replace the 501 on the board.
  StartMenu(R"({"COUNT_DEATHS_ALL": 3})");
  Tap("op:AchievementsButton");
  EXPECT_THAT(TextsNamed("Player"), ElementsAre("Survivor: 2 of 14"));
  Do("back");
  Tap("op:LeaderboardsButton");
  EXPECT_THAT(TextsNamed("Score"), Contains("501")) << "a board keeps its best";
  Do("back");

  Prefs::Delete("GPGS_OK");  // signed in, with the key lost
  Tap("op:LeaderboardsButton");
  EXPECT_FALSE(FindByName("Spinner(Clone)"));
}

TEST_F(MenuServices, TheRatePanelOpensAtItsThreeMoments) {
  // A score of 3 with 39 bot deaths opens nothing, while a score of 4 or 40 deaths opens the panel
  // once; 20 launches do not bring on a later opening before the first. After the first, 3
  // launches add nothing, 9 add the second opening, and 10 leave all three keys set within one
  // visit.
  const std::pair<const char*, int> cases[] = {
      {R"({"MapScore": 3, "COUNT_BOT_DEATHS_ALL": 39})", 0},
      {R"({"MapScore": 4, "TimesLaunched": 20})", 1},
      {R"({"COUNT_BOT_DEATHS_ALL": 40})", 1},
      {R"({"MapScore": 4, "Already_Rated": ""})", 0},
      {R"({"Rate_Was_Opened": "", "TimesLaunched": 3})", 1},
      {R"({"Rate_Was_Opened": "", "TimesLaunched": 9})", 2},
      {R"({"Rate_Was_Opened": "", "TimesLaunched": 10})", 3},
  };
  StartMenu(R"({"MapScore": 20})");
  EXPECT_FALSE(Prefs::Has("Rate_Was_Opened")) << "never at the first start of a run";
  // Marks the first start as over, so that the revisits below may open the panel.
  splash_screen::normalSplashDone = true;
  for (const auto& [prefs, openings] : cases) {
    Prefs::DeleteAll();
    const Json values = Json::Parse(prefs);
    // A string in a row only marks its key as present, and is stored as 1.
    for (const auto& [key, value] : values.members()) Prefs::SetInt(key, value.isInteger() ? value.AsInt() : 1);
    Revisit();
    EXPECT_EQ(Prefs::Has("Rate_Was_Opened") + Prefs::Has("Rate_Was_Opened_2") + Prefs::Has("Rate_Was_Opened_3"),
              openings)
        << prefs;
  }
}

// Both panels are due at once, the rating by the score of 4 and the reward by its timer. The
// reward comes first, closing it brings up the rating, and closing that must bring back neither.
TEST_F(MenuServices, TheRatePanelWaitsForTheDailyRewardThatOpenedItself) {
  StartMenu(R"({"MapScore": 4})");
  splash_screen::normalSplashDone = true;
  Prefs::SetString("DailyRewardTimer", "630822816000000000");  // a claim long due
  Revisit();
  EXPECT_TRUE(Named("dailyRewardPanel").active());
  EXPECT_FALSE(Named("ratePanel").active());
  Tap("op:CloseDailyRewardPanel");
  EXPECT_TRUE(Named("ratePanel").active());
  Do("back");
  Run(0.3f);
  EXPECT_FALSE(Named("ratePanel").active() || Named("dailyRewardPanel").active());
}

TEST_F(MenuServices, ThreeAndAHalfStarsLeadToTheStoreAndFewerToAMail) {
  StartMenu();
  Named("ratePanel").Show();
  Run(0.3f);
  // Touch6 and Touch5 lie on either side of the line between the store and the mail. The check on
  // links wants exactly one, so choosing stars must not open anything by itself.
  Tap("name:Touch6");
  EXPECT_TRUE(Named("ButtonRateUs").active());
  Tap("name:Touch5");
  Tap("name:ButtonWriteUs");
  EXPECT_THAT(Events("links"),
              ElementsAre(HasSubstr("mailto:hello%40rotborough.example?subject=About%20Rotborough&body=")));
  // Writing a mail counts as having rated, and this key keeps the panel from opening by itself
  // again.
  EXPECT_TRUE(Prefs::Has("Already_Rated"));
}

TEST_F(MenuServices, TheStoresReviewIsAskedForOncePerRun) {
  // Has to be in place before the start, when the values are read.
  WriteWholeFile(dataFolder() / "remote_config.json", R"({"inappreview_enabler": true})");
  StartMenu();
  Do("call garage.Rate_Open_Native");
  Run(2.5f);
  Tap("text:'Not now'");
  Do("call garage.Rate_Open_Native");
  Run(2.5f);
  EXPECT_THAT(Events("analytics"), Contains("panel_rate_inapp").Times(1));
}

TEST_F(MenuServices, APushMessageIsLoggedOnceAndTheTokenNever) {
  WriteWholeFile(dataFolder() / "push_inbox/1.json", R"({"from": "maker", "data": {"news": "hello"}})");
  // A message that cannot be parsed must not hold up the good one beside it.
  WriteWholeFile(dataFolder() / "push_inbox/2.json", "garbage");
  StartMenu();
  Run(3);
  EXPECT_THAT(Events("log"), AllOf(Contains("Received a new message from orvik: maker").Times(1),
                                   Contains(HasSubstr("token was received")), Not(Contains(HasSubstr("local-")))));
}

TEST_F(MenuServices, TheFileAskedForAtStartOnlyNotesAFailure) {
  LoopbackServer server;
  // The address is known only once the server runs, so it goes into settings.json before the game
  // starts.
  WriteWholeFile(dataFolder() / "settings.json",
                 fmt::format(R"({{"remoteFile": {{"server": "{}"}}}})", server.address()));
  for (const auto& [status, down] : {std::pair{200, false}, std::pair{404, true}}) {
    // Set before StartMenu, because the request goes out during the start.
    server.Answer(status, "12");
    StartMenu();
    Workers::Wait();
    Run(0.1f);
    EXPECT_EQ(server.lastRequest().path, "/achdz.txt");
    EXPECT_EQ(serverConnector::isNetDown, down) << status;
  }
}

TEST_F(MenuServices, EveryDrawPutsThreeDifferentGamesOnTheTiles) {
  Start("A_MainMap");
  CrossPromo& promo = *mapManager::Instance->crossPromo;
  for (int draw = 0; draw < 5; ++draw) {  // with no closing in between
    promo.CrossPromo_Draw();
    // Tiles -1 and 3 lie outside the three on show and must do nothing. The set merges equal
    // events, so a game drawn twice would leave fewer than three, and an extra event from an
    // outside tile would make more.
    for (int tile = -1; tile <= 3; ++tile) promo.CrossPromo_Redirect(tile);
    // Events empties the topic, so each draw is judged by its own taps.
    const std::vector<std::string> events = Events("analytics");
    EXPECT_THAT(std::set(events.begin(), events.end()), SizeIs(3));
  }
  EXPECT_THAT(Events("links"), testing::Each(HasSubstr("&referrer=utm_source%3DWFQ")));
  EXPECT_FALSE(Prefs::Has("WasInKRQ"));
}

TEST_F(MenuServices, BillboardsStandOnlyWhereTheSwitchAndTheDeviceAllowThem) {
  struct Case {
    const char* scene;
    const char* prefs;
    bool standing;
  };
  // The switch must be on, and RCONF_ANZU_DISABLER_MEM takes the billboards down in Desert even
  // then.
  for (const Case& c : {Case{"A_MainMap", R"({"RCONF_ANZU_ENABLED": "on"})", true}, Case{"A_MainMap", "{}", false},
                        Case{"Desert", R"({"RCONF_ANZU_ENABLED": "on"})", true},
                        Case{"Desert", R"({"RCONF_ANZU_ENABLED": "on", "RCONF_ANZU_DISABLER_MEM": "off"})", false}}) {
    Start(c.scene, c.prefs);
    Run(0.2f);
    EXPECT_EQ(Named("Billboards").activeSelf(), c.standing) << c.scene << c.prefs;
    // Cleared before the skip below, so that a case without billboards does not pass its prefs on
    // either.
    Prefs::DeleteAll();  // for the next case, on the same save
    if (!c.standing) continue;
    for (const Ref<mediaCheckerCity>& board : FindAll<mediaCheckerCity>()) {
      const Object& billboard = board->object();
      EXPECT_TRUE(billboard.Find("Frame")->active()) << billboard.name();
      EXPECT_EQ(billboard.Find("Posts")->active(), billboard.name().find("noleg") == std::string::npos)
          << billboard.name();
    }
  }
}

TEST_F(MenuServices, ThePauseFrameFoldsAwayOnceEveryGameHasBeenVisited) {
  struct Case {
    const char* scene;
    const char* prefs;
    const char* pause;
  };
  // The fold shows at the next pause, not during the visits: direction_cross is still 1 after the
  // third game, reads -1 when the pause is opened again, and returns to 1 through
  // Animator_Crosspromo_Down.
  for (const auto& [scene, prefs, pause] :
       {Case{"A_MainMap", R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass"})",
             "op:pauseMap"},
        Case{"Desert", R"({"Demolishion_Gameplay": "dm", "DemolishionDialogOK": "ddok"})", "op:openOptionsPanel"}}) {
    Start(scene, prefs);
    Run(2);
    // Held across both pauses, so the scene must not be reloaded within a case.
    const Animator& frame = *Named("crosspromo_pause").Get<Animator>();
    Do(std::string("tap ") + pause);
    Run(0.5f);
    for (const char* game : {"KRQ", "SPQ", "HDZ"}) {
      Do(fmt::format("tap name:Visit{}", game));
      Do("back");  // the link's notice
      Run(0.1f);
    }
    EXPECT_THAT(Events("links"), testing::Each(HasSubstr("&referrer=utm_source%3DGRFL")));
    EXPECT_EQ(frame.GetFloat("direction_cross"), 1) << scene;
    Do("back");
    Run(0.5f);
    Do(std::string("tap ") + pause);
    Run(0.5f);
    EXPECT_EQ(frame.GetFloat("direction_cross"), -1) << scene;
    Do("tap op:Animator_Crosspromo_Down");
    EXPECT_EQ(frame.GetFloat("direction_cross"), 1) << scene;
    // What the visits wrote to prefs would otherwise reach the next case, whose frame has to start
    // unfolded.
    Prefs::DeleteAll();
  }
}

}  // namespace
}  // namespace rb
