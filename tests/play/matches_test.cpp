#include <gmock/gmock.h>

#include "core/damage/base_health.h"
#include "core/hub/hub_death.h"
#include "core/hub/hub_offers.h"
#include "core/hub/hub_pause.h"
#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/score/score_manager.h"
#include "core/weapons/throw_granade.h"
#include "enemies/music/combat_music_activator.h"
#include "enemies/spawning/zombie_spawner.h"
#include "garage/cars/car_selector.h"
#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "multiplayer/match/multiplayer_game_difficulty.h"
#include "multiplayer/match/multiplayer_stats.h"
#include "multiplayer/names/set_name.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/placement.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/config/firebase_init_hdz.h"
#include "services/gif/gif_element.h"
#include "support/game_test.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/car/vehicle_damage.h"
#include "vehicles/radio/asset_car_radio.h"
#include "world/metro/enter_subway.h"

namespace rb {
namespace {

using testing::HasSubstr;

class Matches : public GameTest {
 protected:
  // `morePrefs` is members of a JSON object, without the braces.
  void StartMatch(bool coOp, std::string_view morePrefs = "") {
    std::string prefs = R"({"Tutorial_Passed": "tp", "Plane_Crash_Done": "pc", "Multiplayer_Gameplay": "mu")";
    if (coOp) prefs += R"(, "Multiplayer_Gameplay_CoOp": "mucoop")";
    if (!morePrefs.empty()) prefs += fmt::format(", {}", morePrefs);
    Start("A_MainMap", prefs + "}");
    firebase_init_hdz::isFirebaseInit = true;
  }

  static HubMatchDialogs& Dialogs() { return *mapManager::Instance->matchDialogs; }
  static MultiplayerController& Match() { return *MultiplayerController::Instance; }
  static MultiplayerStats& Board() { return *MultiplayerStats::Instance; }
  static std::string TextOf(std::string_view path) {
    return Named(path).GetInChildren<Text>(Inactive::kInclude)->text();
  }
  static void CreditPlayer(int kills) {
    for (int i = 0; i < kills; ++i) Board().AddKillScoreForAttacker(&Named("Player"));
  }
  // The interstitial between matches holds the game until it is closed.
  void CloseAdIfShown() {
    if (!Time::halted()) return;
    Run(0.5f);
    Do("tap op:Close");
  }
  int Count(std::string_view event) { return static_cast<int>(std::ranges::count(Events("analytics"), event)); }
};

TEST_F(Matches, ADeathmatchRunsToItsEndAndRecentStrongMatchesHardenTheNext) {
  StartMatch(false, R"("RCONF_MULTIPLAYER_GAME_DURATION": "20")");
  ASSERT_TRUE(Dialogs().dialog_searchingForUsers->active());
  EXPECT_EQ(TextOf("MatchClock/Time"), "00:20");
  Run(4.1f);
  EXPECT_FALSE(Dialogs().dialog_searchingForUsers->active());
  EXPECT_EQ(Count("multiplayer_session_start"), 1);
  const std::string name = Match().playerName;
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(TextOf("dialog_searchingForUsers/Card/Content/You/Name").size(), name.size());

  // Four strong matches of late, and this one.
  for (int i = 0; i < 4; ++i) MultiplayerStats::SaveStats(10, 51, 0, true);
  CreditPlayer(3);
  HubDeath::isWastedAdPlaying = true;  // a continue video under way as the clock runs out
  // A coin that a fallen bot drops at his feet may be his on the way; the end pays his kills.
  int coinsBeforeTheEnd = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (Dialogs().dialog_multiplayerEndRanking->active()) return true;
        coinsBeforeTheEnd = ScoreManager::score;
        return false;
      },
      20));
  EXPECT_EQ(TextOf("MatchClock/Time"), "00:00");
  EXPECT_FALSE(Match().isMultiplayerSessionInProgress);
  EXPECT_FALSE(HubDeath::isWastedAdPlaying);
  EXPECT_EQ(ScoreManager::score - coinsBeforeTheEnd, 3);
  EXPECT_TRUE(Named("multiplayerPlayAgainArrow").active());
  EXPECT_EQ(TextOf("dialog_multiplayerEndRanking/Card/Content/You/Kills/Value"), "3");
  const std::vector<MultiplayerStats::GameStats> games = MultiplayerStats::LoadStats().gamesStats;
  ASSERT_EQ(games.size(), 5u);
  EXPECT_EQ(games.back().kills, 3);
  EXPECT_TRUE(games.back().status);
  EXPECT_EQ(MultiplayerGameDifficulty::Instance->GetWeaponsHitProbablilityScaleFactor(), 1);

  Do("tap op:StartMultiplayerGameSession");
  CloseAdIfShown();
  EXPECT_FALSE(Dialogs().dialog_multiplayerEndRanking->active());
  EXPECT_TRUE(Dialogs().dialog_searchingForUsers->active());
  EXPECT_EQ(MultiplayerGameDifficulty::Instance->GetWeaponsHitProbablilityScaleFactor(), 1.5f);
  EXPECT_EQ(MultiplayerGameDifficulty::Instance->GetWeaponsDamageScaleFactor(), 1.5f);
  EXPECT_EQ(Match().playerName, name);
  EXPECT_TRUE(Board().scoresList().empty());
  Run(4.1f);
  EXPECT_EQ(TextOf("MatchClock/Time"), "00:20");

  // The arrow points at the button only once. The bots are not to end this match early: hardened, a few of them
  // can take more than his health in one frame.
  PlayerHealth::Instance->ShelterFor(30);
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_multiplayerEndRanking->active(); }, 22));
  EXPECT_FALSE(Named("multiplayerPlayAgainArrow").active());
}

// The clock shows the remote length in minutes and seconds, an hour as 60 minutes; a length of none, or below none,
// ends the match as the search ends.
TEST_F(Matches, TheClockShowsTheMatchLengthAndANilLengthEndsAtOnce) {
  for (const auto& [length, shown] : {std::pair{"180", "03:00"}, {"3600", "60:00"}, {"0", "00:00"}, {"-30", "00:00"}}) {
    SCOPED_TRACE(length);
    StartMatch(false, fmt::format(R"("RCONF_MULTIPLAYER_GAME_DURATION": "{}")", length));
    EXPECT_EQ(TextOf("MatchClock/Time"), shown);
    Run(4.1f);
    EXPECT_EQ(Dialogs().dialog_multiplayerEndRanking->active(), std::stoi(length) <= 0);
    EXPECT_EQ(TextOf("MatchClock/Time"), shown);
  }
}

TEST_F(Matches, EitherEndScreenLeadsToTheWeaponsAndBackToItself) {
  // Deathmatch first: a start keeps the save, and with it the Co-op key.
  for (const auto& [coOp, leave] : {std::pair{false, "Play_Button"},
                                    {false, "Exit_WeaponsSelect_Panel"},
                                    {true, "Play_Button"},
                                    {true, "Exit_WeaponsSelect_Panel"}}) {
    SCOPED_TRACE(std::string(coOp ? "Co-op, " : "Deathmatch, ") + leave);
    StartMatch(coOp);
    // Past the search, and the first wave's dialog.
    ASSERT_TRUE(
        RunUntil([] { return !Dialogs().dialog_searchingForUsers->active() && !Dialogs().dialog_wave->active(); }, 20));
    Match().FinishMultiplayer();
    coOp ? Dialogs().Dialog_MultiplayerCoOpEndRanking() : Dialogs().Dialog_MultiplayerEndRanking();
    const Object& ranking =
        coOp ? *Dialogs().dialog_multiplayerCoOpEndRanking : *Dialogs().dialog_multiplayerEndRanking;
    Do("tap op:Open_WeaponsSelect_Panel");
    EXPECT_FALSE(ranking.active());
    // The panel's own buttons are to be within reach, not under the end screen.
    Do(std::string("tap op:") + leave);
    EXPECT_FALSE(Named("selectWeaponPanel").active());
    EXPECT_TRUE(ranking.active());
    EXPECT_TRUE(mapManager::Instance->pause->gamePaused);
  }
}

// A match that runs out by itself leaves its end screen over a world that holds still, as a pause does.
TEST_F(Matches, TheWorldHoldsStillBehindAnEndScreenThatTheMatchBringsUp) {
  for (const bool coOp : {false, true}) {
    SCOPED_TRACE(coOp ? "Co-op" : "Deathmatch");
    StartMatch(coOp, R"("RCONF_MULTIPLAYER_GAME_DURATION": "6")");
    const Object& ranking =
        coOp ? *Dialogs().dialog_multiplayerCoOpEndRanking : *Dialogs().dialog_multiplayerEndRanking;
    if (coOp) {
      ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_wave->active(); }, 4));
      ASSERT_TRUE(RunUntil([] { return !Dialogs().dialog_wave->active(); }, 4));
      for (Object* zombie : std::vector<Ref<Object>>(ZombieSpawner::Instance->zombies())) {
        if (zombie) zombie->Get<BaseHealth>()->TakeDamage(1e6f, "Player", &Named("Player"), "Rifle", {}, false);
      }
    }
    ASSERT_TRUE(RunUntil([&] { return ranking.active(); }, 20));
    EXPECT_TRUE(mapManager::Instance->pause->gamePaused);
  }
}

// Neither can be closed, so the key does nothing there rather than open the menu behind them, to show when they go.
TEST_F(Matches, TheBackKeyWaitsOutTheSearchAndTheWaveDialog) {
  for (const bool coOp : {false, true}) {
    SCOPED_TRACE(coOp ? "Co-op" : "Deathmatch");
    StartMatch(coOp);
    const Object& dialog = coOp ? *Dialogs().dialog_wave : *Dialogs().dialog_searchingForUsers;
    ASSERT_TRUE(RunUntil([&] { return dialog.active(); }, 4));
    Run(0.5f);
    Do("back");
    ASSERT_TRUE(RunUntil([&] { return !dialog.active(); }, 8));
    Run(0.5f);
    EXPECT_FALSE(Named("pausePanel").active());
    EXPECT_TRUE(Named("button_pause").active());
  }
}

TEST_F(Matches, TheGunOfferAtTheNextMatchHoldsTheWorldStill) {
  StartMatch(false,
             R"("RCONF_MULTIPLAYER_GAME_DURATION": "5", "RCONF_RANDOM_MULTIPLAYER_WEAPON_OFFER_ENABLED": "rcmwoe")");
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_multiplayerEndRanking->active(); }, 15));
  Do("tap op:StartMultiplayerGameSession");
  ASSERT_TRUE(Dialogs().dialog_multiplayerGunOffer->active());
  EXPECT_TRUE(mapManager::Instance->pause->gamePaused);
  Do("tap op:ContinueAfterMultiplayerGunOffer");
  EXPECT_FALSE(Dialogs().dialog_multiplayerGunOffer->active());
  EXPECT_TRUE(Dialogs().dialog_searchingForUsers->active());
  EXPECT_TRUE(mapManager::Instance->pause->gamePaused);
}

// With the connection gone the video buttons say so for a moment; the end of the match stops the hub's sequences.
TEST_F(Matches, TheNoVideoNoteGoesAsTheMatchEndsUnderIt) {
  StartMatch(false, R"("RCONF_MULTIPLAYER_GAME_DURATION": "5")");
  Run(8);
  Do("call CityAds.NoInternetConnection");
  ASSERT_TRUE(Named("no_internet").active());
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_multiplayerEndRanking->active(); }, 5));
  Run(2.1f);
  EXPECT_FALSE(Named("no_internet").active());
}

// The cooldown's strip is part of the play screen: a menu opened during the countdown lies over it, buttons and all.
TEST_F(Matches, ThePauseMenuOpenedInACoOpCooldownHasEveryButtonToHandAndLeavesNoCountdownBehind) {
  StartMatch(true);
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_wave->active(); }, 4));
  ASSERT_TRUE(RunUntil([] { return !Dialogs().dialog_wave->active(); }, 4));
  for (Object* zombie : std::vector<Ref<Object>>(ZombieSpawner::Instance->zombies())) {
    if (zombie) zombie->Get<BaseHealth>()->TakeDamage(1e6f, "Player", &Named("Player"), "Rifle", {}, false);
  }
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_cooldown->active(); }, 7));
  Do("tap op:pauseMap");
  Do("tap op:Open_Steering_Panel");
  EXPECT_FALSE(driver().Execute("tap op:CancelCooldown")["ok"].AsBool());
  // The countdown runs out under the menu: the end screen comes up alone.
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_multiplayerCoOpEndRanking->active(); }, 11));
  EXPECT_FALSE(Dialogs().dialog_cooldown->activeSelf());
}

TEST_F(Matches, ThePlayerEntersTheFirstMatchWithTheRemoteHealthInFull) {
  StartMatch(false, R"("RCONF_MULTIPLAYER_PLAYER_HEALTH": "150")");
  Run(0.1f);
  const Slider& bar = *Named("HealthBar_Player").Get<Slider>();
  EXPECT_EQ(PlayerHealth::Instance->currentHealth, 150);
  EXPECT_EQ(bar.maxValue(), 150);
  EXPECT_EQ(bar.value(), 150);
}

TEST_F(Matches, HisOwnGrenadeKillsHimButScoresHimNothing) {
  StartMatch(false, R"("Weapon_2_Unlocked": "u", "Weapon_9_Unlocked": "u", "Weapon_9_Active": "a", "Ammo_Granade": 1)");
  Run(4.1f);  // the search
  ASSERT_TRUE(Match().isMultiplayerSessionInProgress);
  PlayerHealth::Instance->currentHealth = 10;
  ASSERT_TRUE(throwGranade::Instance);
  throwGranade::Instance->DestroyGrenade();  // in his hand
  EXPECT_TRUE(PlayerHealth::Instance->isDead);
  EXPECT_EQ(Board().GetCurrentPlayerKills(), 0);
}

TEST_F(Matches, TheBoardShowsTheTopAndThePlayerBelowItAndDistantPlayersScore) {
  StartMatch(false);
  Run(4.1f);
  const std::string me = Match().playerName;
  const auto rowText = [](int i, int cell) {
    return Named("MatchScores/Rows").child(i)->child(cell)->Get<Text>()->text();
  };
  for (int kills = 2; kills <= 7; ++kills) {
    for (int k = 0; k < kills; ++k) Board().AddKillScore(fmt::format("Rival{}", kills));
  }
  CreditPlayer(1);
  Run(1.1f);
  EXPECT_EQ(rowText(0, 0), "Rival7");
  EXPECT_EQ(rowText(2, 0), "Rival5");
  EXPECT_EQ(rowText(3, 0), ". . .");
  EXPECT_EQ(rowText(3, 1), "");
  EXPECT_EQ(rowText(4, 0), fmt::format("<COLOR=#e48333>{} (you)</COLOR>", me));
  EXPECT_EQ(rowText(4, 1), "<COLOR=#e48333>1</COLOR>");

  CreditPlayer(7);
  Run(1.1f);
  EXPECT_EQ(rowText(0, 0), fmt::format("<COLOR=#e48333>{} (you)</COLOR>", me));
  EXPECT_EQ(rowText(4, 0), "Rival4");

  // A round of simulated kills credits at most half the distant players, rounded up.
  for (const auto& [names, most] : {std::pair{std::vector<std::string>{"Far1", "Far2", "Far3"}, 2},
                                    std::pair{std::vector<std::string>{"Far4"}, 1}}) {
    Board().StartNewFakeScoreLoop();
    for (const std::string& name : names) Board().AddBotToFakeStatsGenerator(name);
    const auto credited = [&] {
      int sum = 0;
      for (const MultiplayerStats::Score& score : Board().scoresList()) {
        if (std::ranges::find(names, score.name) != names.end()) sum += score.kills;
      }
      return sum;
    };
    // The match's own bots join the draw as they wander off; only these are drawn here.
    const auto onlyThese = [&] {
      for (const std::string& other : std::vector(Board().fakeScoreBotsNames())) {
        if (std::ranges::find(names, other) == names.end()) Board().RemoveBotFromFakeStatsGenerator(other);
      }
      return credited() > 0;
    };
    ASSERT_TRUE(RunUntil(onlyThese, 9.1f));
    EXPECT_LE(credited(), most);
  }
}

// Had a bot drawn the player's name, they would share a line on the board, and he its kills and their coins.
TEST_F(Matches, ABotNeverBearsThePlayersName) {
  StartMatch(false);
  Run(4.1f);
  const auto newBot = [this] {
    return Spawn(R"({"name": "Bot", "tag": "Bot", "components": {"SetName": {"fonts": ["bold", "black"]}}})")
        ->Get<SetName>()
        ->characterName;
  };
  const Rng before = Random();
  const std::string drawn = newBot();
  for (const bool otherCase : {false, true}) {
    Random() = before;  // the same draw again, now that it is his
    std::string his = drawn;
    if (otherCase) std::ranges::transform(his, his.begin(), [](unsigned char c) { return std::tolower(c); });
    Match().playerName = his;
    const std::string other = newBot();
    EXPECT_FALSE(std::ranges::equal(other, drawn, [](unsigned char a, unsigned char b) {
      return std::toupper(a) == std::toupper(b);
    })) << other;
  }
}

// A name the scene sets stays on the search from its start to its end, in either mode, and is never drawn over.
TEST_F(Matches, APresetPlayerNameShowsThroughTheWholeSearch) {
  for (const bool coOp : {false, true}) {
    SCOPED_TRACE(coOp ? "Co-op" : "Deathmatch");
    StartMatch(coOp);
    Run(0.05f);  // before the first name is drawn
    Match().playerName = "Kept Name";
    Match().isFirstMultiplayerGame = true;
    Match().StartMultiplayerGameSession();
    ASSERT_TRUE(Dialogs().dialog_searchingForUsers->active());
    const std::string label = "dialog_searchingForUsers/Card/Content/You/Name";
    for (int step = 0; step < 30 && Dialogs().dialog_searchingForUsers->active(); ++step) {
      EXPECT_EQ(TextOf(label), "KEPT NAME") << step;
      Run(0.1f);
    }
    EXPECT_EQ(Match().playerName, "Kept Name");
  }
}

// A name runs up to its kills but never under them, however long: it shrinks first.
TEST_F(Matches, TheBoardKeepsEachNameClearOfItsKills) {
  StartMatch(false);
  Run(4.1f);
  const Object& row = *Named("MatchScores/Rows").child(0);
  const Box2 name = Placement::Of(*row.child(0)).OnScreen();
  const Box2 kills = Placement::Of(*row.child(1)).OnScreen();
  EXPECT_LE(name.high.x, kills.low.x);
}

// The clip recorder's buttons, all three shown while a clip is made, leave the whole board to be read, on foot and at
// the wheel, where their captions also stay clear of the radio and the car's other controls.
TEST_F(Matches, TheClipButtonsKeepClearOfAFullBoard) {
  for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1024, 768)}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    options.run.screenSize = screen;
    StartMatch(false);
    Run(4.1f);
    for (int i = 1; i <= 6; ++i) Board().AddKillScore(fmt::format("Rival{}", i));
    Do("tap name:BtnRec");
    Run(1.1f);
    ASSERT_EQ(Named("MatchScores/Rows").child(4)->child(0)->Get<Text>()->text(),
              fmt::format("<COLOR=#e48333>{} (you)</COLOR>", Match().playerName));
    for (const std::string_view button : {"BtnRec", "BtnSave", "BtnReset"}) {
      EXPECT_FALSE(Overlap(button, "MatchScores")) << button;
    }
    Do("tap name:BtnReset");

    const Object& buggy = Named("DUNE_BUGGY");
    Named("Player").SetPosition(buggy.position() - buggy.right() * 2.8f);
    Run(0.5f);
    Do("tap op:Enter_Car");
    Run(1.5f);
    const Box2 caption = Placement::Of(Named("BtnRec/Label")).OnScreen();
    const Box2 radio = Placement::Of(Named("RadioButtons")).OnScreen();
    EXPECT_TRUE(caption.high.x <= radio.low.x || radio.high.x <= caption.low.x || caption.high.y <= radio.low.y ||
                radio.high.y <= caption.low.y);

    // Recording again at the wheel, the three buttons and their captions leave the board and the car's controls be.
    Do("tap name:BtnRec");
    Run(0.1f);
    const auto apart = [](const Box2& a, const Box2& b) {
      return a.high.x <= b.low.x || b.high.x <= a.low.x || a.high.y <= b.low.y || b.high.y <= a.low.y;
    };
    const Box2 board = Placement::Of(Named("MatchScores")).OnScreen();
    const std::vector<Ref<Button>> carControls = Named("ButtonsSteering").GetAllInChildren<Button>();
    ASSERT_GE(carControls.size(), 6u);
    for (const std::string_view button : {"BtnRec", "BtnSave", "BtnReset"}) {
      SCOPED_TRACE(button);
      for (const Object* part : {&Named(button), &Named(fmt::format("{}/Label", button))}) {
        const Box2 box = Placement::Of(*part).OnScreen();
        EXPECT_TRUE(apart(box, board));
        for (const Button* control : carControls) {
          EXPECT_TRUE(apart(box, Placement::Of(control->object()).OnScreen())) << control->object().name();
        }
      }
    }
    std::vector<std::string> reachable;
    const Json ui = Do("ui");
    for (const Json& widget : ui["widgets"].items()) {
      if (widget["reachable"].AsBool()) reachable.push_back(widget["name"].AsString());
    }
    EXPECT_THAT(reachable, testing::IsSupersetOf({"BtnRec", "BtnSave", "BtnReset"}));
  }
}

// A saved clip's card, which play goes on behind, leaves the board to be read and the camera button, the stick and the
// jump to hand.
TEST_F(Matches, TheSavedClipsCardKeepsClearOfTheBoard) {
  for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    options.run.screenSize = screen;
    StartMatch(false);
    Run(4.1f);
    for (int i = 1; i <= 6; ++i) Board().AddKillScore(fmt::format("Rival{}", i));
    Run(1.1f);
    Named("GIFElement").Get<Quorvane::ClipGif::GIFElement>()->DisplaySpriteGIF(true);
    Run(0.1f);
    ASSERT_TRUE(Named("GIF_CANVAS").active());
    const auto apart = [](const Box2& a, const Box2& b) {
      return a.high.x <= b.low.x || b.high.x <= a.low.x || a.high.y <= b.low.y || b.high.y <= a.low.y;
    };
    const Object& card = Named("GIF_CANVAS/Card");
    // The stick comes up wherever a thumb lands in the lower left of the screen.
    const Box2 stickArea{{0, 0.44f * static_cast<float>(screen.y)}, {0.36f * static_cast<float>(screen.x), screen.y}};
    EXPECT_TRUE(apart(Placement::Of(card).OnScreen(), stickArea));
    for (const Object* part : std::initializer_list<const Object*>{&card, card.FindDescendant("Title").get()}) {
      for (const std::string_view other :
           {"MatchScores", "button_camera_gameui", "MatchClock", "jumpToggle", "shootToggle"}) {
        EXPECT_TRUE(apart(Placement::Of(*part).OnScreen(), Placement::Of(Named(other)).OnScreen()))
            << part->name() << " over " << other;
      }
    }
  }
  // Co-op's countdown between waves takes the middle, and its button with it.
  Named("dialog_cooldown").Show();
  Run(0.1f);
  EXPECT_FALSE(Named("GIF_CANVAS").active());
}

// Ridden in a match, the train's readouts and the station's screen stand clear of the clock, on a 4:3 screen too.
TEST_F(Matches, TheTrainsReadoutsKeepClearOfTheClock) {
  for (const Vec2 size : {Vec2(1024, 768), Vec2(2560, 1080)}) {
    options.run.screenSize = size;
    StartMatch(false, R"("Batter_Found": "bf", "Subway_Unlocked": "subunl")");
    Run(4.1f);
    Do("place Street_Orvik");
    Run(0.5f);
    Do("goto Cylinder_Orvik 20");
    ASSERT_TRUE(RunUntil([] { return Named("buildings_metro_all").active(); }, 5));
    Run(2);
    driver().Execute("goto TrainDoor 40");
    Run(0.5f);
    ASSERT_TRUE(enterSubway::isInSubway);
    for (const char* readout : {"Readouts", "Screen_Orvik"}) {
      EXPECT_FALSE(Overlap(readout, "MatchClock")) << readout << " at " << size.x;
      EXPECT_FALSE(Overlap(readout, "button_metro_camera_gameui")) << readout << " at " << size.x;
      EXPECT_LE(Placement::Of(Named(readout)).OnScreen().high.x, size.x) << readout;
    }
  }
}

TEST_F(Matches, ThePlayerFindsHisOwnLineAndPlaceBeforeHisFirstKill) {
  StartMatch(false, R"("RCONF_MULTIPLAYER_GAME_DURATION": "5")");
  Run(4.1f);
  // Only the rivals below score: the live bots go, and with them the distant ones' timer.
  BotSpawner::Instance->Handle_ConnectionLost();
  Board().StopFakeScoreLoop();
  const std::string me = Match().playerName;
  const auto rowText = [](int i, int cell) {
    return Named("MatchScores/Rows").child(i)->child(cell)->Get<Text>()->text();
  };
  Board().AddKillScore("Rival");
  Run(1.1f);
  EXPECT_EQ(rowText(1, 0), fmt::format("<COLOR=#e48333>{} (you)</COLOR>", me)) << "below the others";
  EXPECT_EQ(rowText(1, 1), "<COLOR=#e48333>0</COLOR>");
  for (int i = 1; i <= 6; ++i) Board().AddKillScore(fmt::format("Rival{}", i));
  Run(1.1f);
  EXPECT_EQ(rowText(3, 0), ". . .");
  EXPECT_EQ(rowText(4, 0), fmt::format("<COLOR=#e48333>{} (you)</COLOR>", me));

  const std::string ranking = "dialog_multiplayerEndRanking/Card/Content/Ranking/Rank5/";
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_multiplayerEndRanking->active(); }, 5));
  EXPECT_THAT(TextOf(ranking + "Name"), HasSubstr(" (YOU)"));
  EXPECT_EQ(TextOf(ranking + "Place"), "8");
  EXPECT_EQ(TextOf(ranking + "Kills"), "0");
  EXPECT_EQ(TextOf("dialog_multiplayerEndRanking/Card/Content/You/Place"), "8TH PLACE");
  EXPECT_TRUE(Named("dialog_multiplayerEndRanking/Card/Content/You/Badges/Other").active());
  EXPECT_FALSE(Named("dialog_multiplayerEndRanking/Card/Content/You/Badges/Winner").active());
  Board().ClearScorePanel();
  CreditPlayer(2);
  Board().AddKillScore("Rival");
  Board().FillMultiplayerEndScreen();
  EXPECT_EQ(TextOf("dialog_multiplayerEndRanking/Card/Content/You/Place"), "1ST PLACE");
  EXPECT_TRUE(Named("dialog_multiplayerEndRanking/Card/Content/You/Badges/Winner").active());
  EXPECT_EQ(TextOf(ranking + "Place"), "5");
  EXPECT_EQ(TextOf(ranking + "Name"), "");
  Board().ClearScorePanel();  // a match in which nobody scored has no winner
  Board().FillMultiplayerEndScreen();
  EXPECT_EQ(TextOf("dialog_multiplayerEndRanking/Card/Content/You/Place"), "NO WINNER");
  EXPECT_TRUE(Named("dialog_multiplayerEndRanking/Card/Content/You/Badges/Other").active());
  EXPECT_FALSE(Named("dialog_multiplayerEndRanking/Card/Content/You/Badges/Winner").active());
}

// The camera flown in at a wave's start lands where the follow camera takes over, in each view on foot.
TEST_F(Matches, TheCoOpFlyInLandsOnTheChosenViewOnFoot) {
  for (const int view : {0, 1, 2}) {  // behind, close behind, through his eyes
    StartMatch(true);
    VehicleCamera& follow = *VehicleCamera::Instance;
    for (int i = 0; i < view; ++i) follow.CameraSwitch();
    ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_wave->active(); }, 4)) << view;
    ASSERT_TRUE(RunUntil([&] { return follow.isCameraActive; }, 3.2f)) << view;
    const Object& eye = Named("Cam_Moto");
    const Pose landed = eye.pose();
    Run(0.1f);
    EXPECT_LT(glm::distance(eye.position(), landed.position), 0.5f) << view;
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(landed.rotation) * eye.rotation())), 10) << view;
  }
}

// The yard's walls hold the player as they hold his allies: he cannot hop out over one, whichever it is.
TEST_F(Matches, ThePlayerCannotJumpOutOfTheCoOpYard) {
  StartMatch(true);
  ASSERT_TRUE(RunUntil([] { return Match().coOpWall && Dialogs().dialog_wave->active(); }, 4));
  Run(9);
  const Object& yard = *Match().coOpWall;
  Object& player = Named("Player");
  for (const char* wall : {"WallNorth", "WallEast"}) {
    SCOPED_TRACE(wall);
    const Vec3 at = yard.FindDescendant(wall)->position();
    const Vec3 inward = Normalized(Flat(yard.position() - at));
    player.SetPosition(at + inward * 1.2f);
    player.SetRotation(LookRotation(-inward));
    Run(0.5f);
    Do("key W down");
    Run(0.3f);
    Do("key Space down");
    Run(0.1f);
    Do("key Space up");
    Run(1.5f);
    Do("key W up");
    EXPECT_LT(glm::dot(player.position() - at, -inward), 0) << "he stands beyond the wall";
  }
}

TEST_F(Matches, CoOpWavesGrowAndAGiveUpReturnsToTheFirst) {
  StartMatch(true);
  ASSERT_TRUE(Dialogs().dialog_searchingForUsers->active());
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_wave->active(); }, 4));
  EXPECT_FALSE(Dialogs().dialog_searchingForUsers->active());
  EXPECT_EQ(TextOf("dialog_wave/Card/Content/Zombies/Value"), "18");
  EXPECT_EQ(TextOf("dialog_wave/Card/Content/Players/Value"), std::to_string(BotSpawner::Instance->BotCount() + 1));
  EXPECT_THAT(TextOf("MatchWave/Number"), HasSubstr(">1<"));
  EXPECT_FALSE(VehicleCamera::Instance->isCameraActive);  // the camera flies in
  // It lands where the follow camera takes over, and never at his feet.
  const Object& eye = Named("Cam_Moto");
  float lowest = kInfinity;
  ASSERT_TRUE(RunUntil(
      [&] {
        lowest = std::min(lowest, eye.position().y - Named("Player").position().y);
        return VehicleCamera::Instance->isCameraActive;
      },
      3.2f));
  const Vec3 landed = eye.position();
  Run(0.1f);
  EXPECT_GT(lowest, 1);
  EXPECT_LT(glm::distance(eye.position(), landed), 0.5f);
  ASSERT_TRUE(RunUntil([] { return !Dialogs().dialog_wave->active(); }, 3.2f));
  EXPECT_TRUE(VehicleCamera::Instance->isCameraActive);
  EXPECT_EQ(Count("multiplayer_wave_start"), 1);

  const auto killWave = [] {
    const std::vector<Ref<Object>> wave = ZombieSpawner::Instance->zombies();  // the dead leave the list
    for (Object* zombie : wave) {
      if (zombie)
        zombie->Get<BaseHealth>()->TakeDamage(1e6f, "Player", &Named("Player"), "Rifle", zombie->position(), false);
    }
  };
  killWave();
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_cooldown->active(); }, 7));
  EXPECT_EQ(TextOf("dialog_cooldown/Line"), "WAVE 1 COMPLETED");
  Run(3);
  const int coins = ScoreManager::score;
  Do("tap op:CancelCooldown");
  EXPECT_FALSE(Dialogs().dialog_cooldown->active());
  EXPECT_TRUE(Dialogs().dialog_multiplayerCoOpEndRanking->active());
  EXPECT_EQ(ScoreManager::score, coins + 18);
  EXPECT_EQ(Prefs::GetInt("COOP_MAX_WAVE"), 2);
  EXPECT_EQ(Match().currentWave, 2);
  EXPECT_EQ(TextOf("dialog_multiplayerCoOpEndRanking/Card/Content/You/Team/Value"), "18");
  EXPECT_EQ(TextOf("dialog_multiplayerCoOpEndRanking/Card/Content/You/Place"), "1ST PLACE");  // all 18 his
  EXPECT_TRUE(Named("dialog_multiplayerCoOpEndRanking/Card/Content/You/Badges/Winner").active());
  EXPECT_FALSE(Named("dialog_multiplayerCoOpEndRanking/Card/Content/You/Badges/Other").active());
  Run(12);  // the cut cooldown does not finish a second time
  EXPECT_EQ(ScoreManager::score, coins + 18);
  EXPECT_TRUE(MultiplayerStats::LoadStats().gamesStats.empty());

  Do("tap op:StartMultiplayerGameSession");
  CloseAdIfShown();
  EXPECT_FALSE(Dialogs().dialog_searchingForUsers->active());
  ASSERT_TRUE(Dialogs().dialog_wave->active());
  EXPECT_GE(std::stoi(TextOf("dialog_wave/Card/Content/Zombies/Value")), 19);
  EXPECT_THAT(TextOf("MatchWave/Number"), HasSubstr(">2<"));
  Run(3.2f);

  // The second wave is fought from a car, brought onto the pitch; the next one begins on foot among the team.
  const Object& buggy = Named("DUNE_BUGGY");
  Named("Player").SetPosition(buggy.position() - buggy.right() * 2.8f);
  Run(0.5f);
  Do("tap op:Enter_Car");
  Run(0.7f);
  ASSERT_FALSE(carSelector::Instance->isCharacterActive);
  const Vec3 pitch = Named("CoOpArena(Clone)/BotsDropPosition").position() + Vec3(12, 0, 0);
  Do(fmt::format("place {} {} {} 90", pitch.x, pitch.y, pitch.z));
  killWave();
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_cooldown->active(); }, 7));
  Do("tap op:CancelCooldown");
  EXPECT_EQ(Match().currentWave, 3);
  Do("tap op:StartMultiplayerGameSession");
  CloseAdIfShown();
  ASSERT_TRUE(Dialogs().dialog_wave->active());
  EXPECT_TRUE(carSelector::Instance->isCharacterActive);
  EXPECT_LT(Distance(Named("Player").position(), Named("CoOpArena(Clone)/BotsDropPosition").position()), 16);
  EXPECT_THAT(TextOf("MatchWave/Number"), HasSubstr(">3<"));
  Run(3.2f);

  PlayerHealth::Instance->TakeDamage(1e6f, "ZombieTag", nullptr, {}, Vec3(0), true);
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_searchingForUsers->active(); }, 25));
  EXPECT_EQ(Match().currentWave, 1);
  EXPECT_EQ(Prefs::GetInt("COOP_MAX_WAVE"), 3);  // the best stays
  const std::vector<MultiplayerStats::GameStats> games = MultiplayerStats::LoadStats().gamesStats;
  ASSERT_EQ(games.size(), 1u);
  EXPECT_FALSE(games[0].status);
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_wave->active(); }, 4));
  EXPECT_EQ(TextOf("dialog_wave/Card/Content/Zombies/Value"), "18");
}

// The allies alone clear a wave with bosses and kamikazes in it, in either arena.
TEST_F(Matches, TheTeamFightsOutAWaveWhateverTheSeed) {
  for (const uint64_t seed : {5u, 17u, 23u, 41u, 77u}) {
    SCOPED_TRACE(seed);
    options.run.seed = seed;
    StartMatch(true);
    Match().SetCurrentWave(6);
    ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_wave->active(); }, 4));
    EXPECT_GT(std::stoi(TextOf("dialog_wave/Card/Content/Zombies/Value")), 18);
    EXPECT_TRUE(RunUntil(
        [] {
          PlayerHealth::Instance->ResetHealth();
          return Dialogs().dialog_cooldown->active();
        },
        150));
  }
}

TEST_F(Matches, ALostConnectionEndsTheBotsButNotTheMatch) {
  StartMatch(false, R"("RCONF_MULTIPLAYER_GAME_DURATION": "30")");
  Settings::Override("network.reachable", false);
  Run(9.9f);
  EXPECT_FALSE(Dialogs().dialog_connection_lost->active());
  Run(0.2f);
  EXPECT_TRUE(Dialogs().dialog_connection_lost->active());
  EXPECT_EQ(BotSpawner::Instance->BotCount(), 0);
  EXPECT_EQ(Count("multiplayer_connection_lost"), 1);
  Run(16);
  EXPECT_EQ(Count("multiplayer_connection_lost"), 0);  // once only
  EXPECT_TRUE(Match().isMultiplayerSessionInProgress);
  ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_multiplayerEndRanking->active(); }, 10));
  EXPECT_EQ(MultiplayerStats::LoadStats().gamesStats.size(), 1u);
  // The end screen waits out of sight beneath the dialog: one dialog on screen, not two.
  const auto titled = [&](std::string_view title) {
    return std::ranges::any_of(Do("ui")["widgets"].items(),
                               [&](const Json& widget) { return widget["text"].AsString() == title; });
  };
  EXPECT_TRUE(titled("CONNECTION LOST"));
  EXPECT_FALSE(titled("MATCH OVER"));
  Settings::Override("network.reachable", true);
}

TEST_F(Matches, ALockedCarAsksForAVideoOnlyWhenThereIsOne) {
  StartMatch(false);
  Run(4.1f);
  Settings::Override("ads.videoAvailable", false);
  Events("sounds");
  Dialogs().Dialog_MultiplayerUnlockCar();
  EXPECT_FALSE(Dialogs().dialog_multiplayerUnlockCar->active());
  EXPECT_THAT(Events("sounds"), testing::Contains("ui/warning"));
  Settings::Override("ads.videoAvailable", true);
  Dialogs().Dialog_MultiplayerUnlockCar();
  EXPECT_TRUE(Dialogs().dialog_multiplayerUnlockCar->active());
  EXPECT_EQ(TextOf("dialog_multiplayerUnlockCar/Card/Content/Sessions"), "5 SESSIONS!");
  Do("tap op:Exit_Dialog_MultiplayerUnlockCar_Dismissed");
  EXPECT_FALSE(Dialogs().dialog_multiplayerUnlockCar->active());
  EXPECT_EQ(Count("multiplayer_car_unlock_dismiss"), 1);
}

TEST_F(Matches, ALentCarStaysForItsSessionsAndTheSessionsLineCountsThem) {
  StartMatch(false, R"("RCONF_MULTIPLAYER_CAR_UNLOCKED_SESSIONS_NUMBER": "3")");
  EXPECT_EQ(TextOf("dialog_multiplayerUnlockCar/Card/Content/Sessions"), "3 SESSIONS!");
  Match().FillCarUnlockedGamesCounter("MONSTER");
  for (int session = 1; session <= 3; ++session) {
    EXPECT_TRUE(Match().CheckIfCarUnlocked("MONSTER")) << session;
    Match().StartMultiplayerGameSession();
    CloseAdIfShown();
  }
  EXPECT_FALSE(Match().CheckIfCarUnlocked("MONSTER"));

  StartMatch(false, R"("RCONF_MULTIPLAYER_CAR_UNLOCKED_SESSIONS_NUMBER": "1")");
  EXPECT_EQ(TextOf("dialog_multiplayerUnlockCar/Card/Content/Sessions"), "1 SESSION!");

  // A count below zero lends the car for this session only.
  StartMatch(false, R"("RCONF_MULTIPLAYER_CAR_UNLOCKED_SESSIONS_NUMBER": "-2")");
  EXPECT_EQ(TextOf("dialog_multiplayerUnlockCar/Card/Content/Sessions"), "0 SESSIONS!");
  Match().FillCarUnlockedGamesCounter("MONSTER");
  EXPECT_TRUE(Match().CheckIfCarUnlocked("MONSTER"));
  Match().StartMultiplayerGameSession();
  CloseAdIfShown();
  EXPECT_FALSE(Match().CheckIfCarUnlocked("MONSTER"));
}

TEST_F(Matches, TheCarRadioDrownsTheCoOpMusicWhileItPlays) {
  StartMatch(true);
  const AudioSource& music = *CombatMusicActivator::Instance->Get<AudioSource>();
  ASSERT_TRUE(
      RunUntil([] { return !Dialogs().dialog_wave->active() && !Dialogs().dialog_searchingForUsers->active(); }, 20));
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.volume(), 1);

  const Object& buggy = Named("DUNE_BUGGY");
  Named("Player").SetPosition(buggy.position() - buggy.right() * 2.8f);
  Run(0.5f);
  Do("tap op:Enter_Car");
  Run(1.5f);
  const AudioSource& radio = *AssetCarRadio::Instance->object().Find("Music")->Get<AudioSource>();
  EXPECT_TRUE(radio.isPlaying());
  EXPECT_EQ(music.volume(), 0);
  Do("tap op:Exit_Car");
  Run(1.1f);
  EXPECT_FALSE(radio.isPlaying());
  EXPECT_EQ(music.volume(), 1);
}

// The match runs on under the empty-tank panel, and the panel must not outlive the car or the match.
TEST_F(Matches, TheEmptyTankPanelGoesWithAWreckedCarAndWithTheMatch) {
  for (const bool wrecked : {true, false}) {
    SCOPED_TRACE(wrecked ? "wrecked" : "match over");
    StartMatch(false, R"("RCONF_FULL_TANK_LEVEL": "2", "RCONF_MULTIPLAYER_GAME_DURATION": "12")");
    ASSERT_TRUE(RunUntil([] { return !Dialogs().dialog_searchingForUsers->active(); }, 20));
    const Object& buggy = Named("DUNE_BUGGY");
    Named("Player").SetPosition(buggy.position() - buggy.right() * 2.8f);
    Run(0.5f);
    Do("tap op:Enter_Car");
    const Object& panel = *mapManager::Instance->offers->emptyFuelTankPanel;
    ASSERT_TRUE(RunUntil([&] { return panel.active(); }, 5));
    if (wrecked) {
      buggy.Get<VehicleDamage>()->RemoveCarHitPoints(100, "Bot1");
      EXPECT_TRUE(PlayerHealth::Instance->isDead);
    } else {
      ASSERT_TRUE(RunUntil([] { return Dialogs().dialog_multiplayerEndRanking->active(); }, 20));
    }
    EXPECT_FALSE(panel.active());
  }
}

TEST_F(Matches, TheRampageVoiceCallsAThirdQuickKillOnceInEightSeconds) {
  StartMatch(true);
  Run(9);
  Events("sounds");
  const auto voices = [&] {
    return std::ranges::count_if(Events("sounds"),
                                 [](const std::string& clip) { return clip.starts_with("speech/rampage"); });
  };
  const auto kill = [&](float after) {
    Run(after);
    Match().PlayRampageAudio();
  };
  kill(0), kill(5), kill(5);
  EXPECT_EQ(voices(), 1);
  kill(5), kill(6);  // too slow: the streak is gone
  kill(1), kill(1);
  EXPECT_EQ(voices(), 0);
  kill(1);
  EXPECT_EQ(voices(), 1);
}

}  // namespace
}  // namespace rb
