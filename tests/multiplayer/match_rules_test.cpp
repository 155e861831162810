/*
 * Checks the rules of a multiplayer match without playing one: the stored history of results, the
 * bots' difficulty worked out from it, the weighted draw of a starting place, the make-up of
 * waves, the order of scores, and the names of bots and zombies. The history links the first
 * tests: MultiplayerStats keeps it as JSON in Prefs with a version beside it, and
 * MultiplayerGameDifficulty judges the newest entries. The draw, the waves and the zombie names
 * are called directly with plain values, so they need no scene of their own.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/prefs/saved_values.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "multiplayer/match/multiplayer_game_difficulty.h"
#include "multiplayer/match/multiplayer_stats.h"
#include "multiplayer/names/set_name.h"
#include "platform/math/random.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace rb {
namespace {

using Stats = MultiplayerStats;

class MatchRules : public GameTest {
 protected:
  MatchRules() { StartEmpty(); }

  // Writes the history directly instead of through SaveStats so that the match can be given any
  // age. Entries are added at the end, so the calls must go from the oldest match to the newest.
  static void Record(int kills, bool finished, double daysAgo) {
    Stats::StatsSave save = Stats::LoadStats();
    // Fractions of a day work: 0.5 becomes 43200 seconds.
    const auto when = WallClock::Now() - std::chrono::seconds(static_cast<int64_t>(daysAgo * 86400));
    save.gamesStats.push_back({kills, 0, finished, EncodeTime(when)});
    Prefs::SetString("StatsVersion", "2");
    Prefs::SetString("Stats", Stats::ToJson(save));
  }
};

TEST_F(MatchRules, TheHistoryKeepsTheTenNewestInTheSavedForm) {
  Stats::SaveStats(10, 7, 2, true);
  // The time depends on the clock, so it is read back and put into the expected text. The rest
  // must match to the character, including the order of the members.
  const std::string time = Stats::LoadStats().gamesStats.at(0).time;
  EXPECT_EQ(Prefs::GetString("Stats"),
            R"({"gamesStats":[{"kills":7,"respawns":2,"status":true,"time":")" + time + R"("}]})");
  EXPECT_EQ(Prefs::GetString("StatsVersion"), "2");
  EXPECT_TRUE(time.starts_with("-"));  // a local time

  // Ten more make eleven, so the first one, with 7 kills, drops out and the list runs from 1 to
  // 10, oldest first.
  for (int kills = 1; kills <= 10; ++kills) Stats::SaveStats(10, kills, 0, false);
  const std::vector<Stats::GameStats> games = Stats::LoadStats().gamesStats;
  ASSERT_EQ(games.size(), 10u);
  EXPECT_EQ(games.front().kills, 1);
  EXPECT_EQ(games.back().kills, 10);
  EXPECT_FALSE(games.back().status);
}

TEST_F(MatchRules, AHistoryOfAnotherVersionOrThatDoesNotParseReadsAsEmpty) {
  // In turn: no version, an older version, text cut short, a list in place of the object, one
  // entry that is no object, and a history that is no list. A single bad entry empties the whole
  // history, even with a good one before it.
  const struct {
    const char* version;  // null: missing
    std::string stats;
  } cases[] = {
      {nullptr, R"({"gamesStats":[{"kills":3}]})"}, {"1", R"({"gamesStats":[{"kills":3}]})"},
      {"2", "{\"gamesStats\":[{\"kills\":3"},       {"2", "[1, 2]"},
      {"2", R"({"gamesStats":[{"kills":3},7]})"},   {"2", R"({"gamesStats":"many"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stats);
    Prefs::DeleteAll();
    if (c.version) Prefs::SetString("StatsVersion", c.version);
    Prefs::SetString("Stats", c.stats);
    EXPECT_TRUE(Stats::LoadStats().gamesStats.empty());
    // Saving over a history that cannot be read starts a new one under the current version, so
    // just this match is found afterwards.
    Stats::SaveStats(10, 1, 0, true);
    EXPECT_EQ(Stats::LoadStats().gamesStats.size(), 1u);
  }
  // Missing members and members of another kind keep their defaults.
  Prefs::SetString("Stats", R"({"gamesStats":[{"kills":"lots","status":true},{"respawns":4,"time":5}]})");
  const std::vector<Stats::GameStats> games = Stats::LoadStats().gamesStats;
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].kills, 0);
  EXPECT_TRUE(games[0].status);
  EXPECT_EQ(games[1].respawns, 4);
  EXPECT_EQ(games[1].time, "");
}

// The newest five matches must have more than 200 kills together, and the third-newest must be
// recent: 5 * 41 = 205 raises the factors, 5 * 40 = 200 does not. A give-up among the five holds
// back the damage factor only. In the last case the five newest make 50 * 4 + 0 = 200, so the 90s
// before them change nothing.
TEST_F(MatchRules, RecentStrongMatchesRaiseTheBotsDifficulty) {
  const struct {
    const char* name;
    std::vector<int> kills;
    int gaveUp;         // index of a give-up among the records, or -1
    double thirdAge;    // days since the third-newest match
    float hit, damage;  // the factors after
  } cases[] = {
      {"five strong wins", {41, 41, 41, 41, 41}, -1, 1, 1.5f, 1.5f},
      {"one give-up", {41, 41, 41, 41, 41}, 2, 1, 1.5f, 1},
      {"200 kills", {40, 40, 40, 40, 40}, -1, 1, 1, 1},
      {"third-newest eight days old", {41, 41, 41, 41, 41}, -1, 8, 1, 1},
      {"four records", {100, 100, 100, 100}, -1, 1, 1, 1},
      {"only the newest five count", {500, 41, 41, 41, 41, 41}, -1, 1, 1.5f, 1.5f},
      {"strong ones before the five", {90, 90, 90, 50, 50, 50, 50, 0}, -1, 2, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::DeleteAll();
    const int n = static_cast<int>(c.kills.size());
    // Records go in oldest first, so n - 3 is the third-newest: index 2 of 5. Newest means last in
    // the list, not latest by time, as the entries before an eight-day-old one are only half a day
    // old.
    for (int i = 0; i < n; ++i) Record(c.kills[i], i != c.gaveUp, i == n - 3 ? c.thirdAge : 0.5);
    // A new component for each case, so no factor carries over from the one before.
    MultiplayerGameDifficulty& difficulty =
        *Spawn(R"({"components": {"MultiplayerGameDifficulty": {}}})")->Get<MultiplayerGameDifficulty>();
    difficulty.CalculateDifficulty();
    EXPECT_EQ(difficulty.GetWeaponsHitProbablilityScaleFactor(), c.hit);
    EXPECT_EQ(difficulty.GetWeaponsDamageScaleFactor(), c.damage);
  }
  // A time that is no date stops the step rather than passing for a recent one.
  Prefs::DeleteAll();
  Stats::StatsSave save;
  // 5 * 60 = 300 finished kills would be enough, so only the unreadable time can hold the factors
  // at 1.
  for (int i = 0; i < 5; ++i) save.gamesStats.push_back({60, 0, true, "soon"});
  Prefs::SetString("StatsVersion", "2");
  Prefs::SetString("Stats", Stats::ToJson(save));
  MultiplayerGameDifficulty& difficulty =
      *Spawn(R"({"components": {"MultiplayerGameDifficulty": {}}})")->Get<MultiplayerGameDifficulty>();
  difficulty.CalculateDifficulty();
  EXPECT_EQ(difficulty.GetWeaponsHitProbablilityScaleFactor(), 1);
}

// The one member that Draw needs from an entry.
struct Place {
  float importanceFactor;
};

TEST_F(MatchRules, TheStartIsDrawnByWeightAndNeverLeftEmpty) {
  const std::vector<Place> places = {{1}, {3}};
  const Place* const kNone = nullptr;
  // Turns the returned pointer into a position in places, with -1 for null. This works because
  // Draw returns a pointer into the vector it was given, not a copy.
  const auto index = [&](const Place* place) { return place ? static_cast<int>(place - places.data()) : -1; };
  // The weights 1 and 3 make 4, so the first place covers draws below 1/4: 0.2499 * 4 is just
  // under 1, and 0.25 * 4 = 1 already belongs to the second.
  EXPECT_EQ(index(MultiplayerController::Draw(places, 4.f, kNone, 0.f)), 0);
  EXPECT_EQ(index(MultiplayerController::Draw(places, 4.f, kNone, 0.2499f)), 0);
  EXPECT_EQ(index(MultiplayerController::Draw(places, 4.f, kNone, 0.25f)), 1);
  EXPECT_EQ(index(MultiplayerController::Draw(places, 4.f, kNone, 0.9999f)), 1);
  // A draw of 1 selects nothing: the previous choice stays, and at the first draw the last entry is taken.
  EXPECT_EQ(index(MultiplayerController::Draw(places, 4.f, &places[0], 1.f)), 0);
  EXPECT_EQ(index(MultiplayerController::Draw(places, 4.f, kNone, 1.f)), 1);
  // With no places there is nothing to fall back on, and the result is null.
  EXPECT_EQ(index(MultiplayerController::Draw(std::vector<Place>{}, 0.f, kNone, 0.5f)), -1);
}

TEST_F(MatchRules, WavesGrowToAHundredAndFortyAndThenHardenOnly) {
  using Wave = MultiplayerController::WaveComposition;
  const auto same = [](Wave a, Wave b) {
    return a.zombies == b.zombies && a.bosses == b.bosses && a.kamikazes == b.kamikazes;
  };
  // What exceeds 140 is taken from the zombies first, then from the kamikazes, and from the bosses
  // last. {5, 150, 3} makes 158, 18 too many: 5 zombies, 3 kamikazes and 10 bosses go, which
  // leaves 140 bosses.
  const struct {
    Wave before, after;
  } caps[] = {
      {{120, 15, 10}, {115, 15, 10}},  // five more zombies are cut
      {{115, 16, 10}, {114, 16, 10}},  // a boss takes a zombie's place
      {{0, 135, 6}, {0, 135, 5}},     {{0, 141, 0}, {0, 140, 0}}, {{5, 150, 3}, {0, 140, 0}}, {{18, 0, 0}, {18, 0, 0}},
  };
  for (const auto& c : caps) {
    // A copy, because CapWave changes the wave it is given.
    Wave wave = c.before;
    MultiplayerController::CapWave(wave);
    EXPECT_TRUE(same(wave, c.after)) << wave.zombies << " " << wave.bosses << " " << wave.kamikazes;
  }
  EXPECT_TRUE(same(MultiplayerController::ComposeWave(1), {18, 0, 0}));
  for (int wave = 2; wave < 400; wave += 7) {
    const Wave w = MultiplayerController::ComposeWave(wave);
    const int total = w.zombies + w.bosses + w.kamikazes;
    EXPECT_LE(total, 140);
    // Each wave adds at least one to the 18 of the first until the cap: wave 2 has 19 or more, and
    // from wave 123 on, where 18 + 122 = 140, the total is exactly 140.
    EXPECT_GE(total, std::min(140, 18 + wave - 1));
  }
}

TEST_F(MatchRules, EqualKillsAreOrderedByNameWhateverTheCase) {
  // A negative result ranks first: more kills win, then the name. By plain character codes
  // "Banana" would come before "apple", as capitals precede small letters, so this pair shows that
  // case is ignored.
  const Stats::Score apple{"apple", 3}, banana{"Banana", 3}, best{"zed", 4};
  EXPECT_LT(apple.CompareTo(banana), 0);
  EXPECT_GT(banana.CompareTo(apple), 0);
  EXPECT_LT(best.CompareTo(apple), 0);
  EXPECT_EQ(apple.CompareTo(Stats::Score{"APPLE", 3}), 0);
  // A name that is the beginning of another comes before it.
  EXPECT_LT(apple.CompareTo(Stats::Score{"apples", 3}), 0);
}

TEST_F(MatchRules, TheNicknamesAreOfTheirShape) {
  const std::vector<std::string>& names = SetName::botNames();
  ASSERT_EQ(names.size(), 1483u);
  // 1483 - 1466 = 17 entries are repeats. Both counts have to be updated whenever the list is
  // edited.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 1466u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_GE(name.size(), 3u);
    EXPECT_LE(name.size(), 22u);
    int words = 1;
    for (char c : name) {
      // The cast is needed because isalnum is undefined for a negative char.
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) ||
                  std::string_view(" -.'@,!").find(c) != std::string::npos);
      // Words are counted by spaces, so a doubled space would count as one more.
      words += c == ' ';
    }
    EXPECT_LE(words, 3);
  }
}

TEST_F(MatchRules, AZombieIsNamedAfterItsKind) {
  // The kind is the part after the first underscore, and some kinds are given another word. The
  // number is padded to four digits. With no second part, or an empty one, only "_0007" remains.
  const struct {
    const char* object;
    const char* name;
  } cases[] = {
      {"ZOMBIE_office_street", "office_0007"},
      {"ZOMBIE_grenade_truck", "Savage_0007"},
      {"Zombie_grenade", "Savage_0007"},
      {"ZOMBIE_TUTORIAL_slow_lane", "TUTORIAL_0007"},
      {"ZOMBIE_Prostitute_street", "Beauty_0007"},
      {"ZOMBIE_Fat man", "Fat_0007"},
      {"ZOMBIE", "_0007"},
      {"a__b", "_0007"},  // empty parts count
  };
  for (const auto& c : cases) EXPECT_EQ(SetName::ZombieName(c.object, 7), c.name) << c.object;
}

TEST_F(MatchRules, ALabelNamesItsOwnerOnceAndOnlyTheFontChangesAfter) {
  const auto label = [&](std::string_view object) -> SetName& { return *Spawn(object)->GetInChildren<SetName>(); };
  // Fonts 0 and 1: a bot's name is a nickname shown as stored, its first letter raised, or all in capitals.
  const auto upper = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  };
  std::set<std::string> asStored, inCapitals;
  for (std::string name : SetName::botNames()) {
    inCapitals.insert(upper(name));
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    asStored.insert(name);
  }
  // Forty bots are spawned because the nickname and the font vary from one to the next.
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    const SetName& bot = label(R"({"name": "Bot 1", "tag": "BotAlly",
      "components": {"SetName": {"fonts": ["bold", "black"]}}, "children": [{"components": {"Text": {}}}]})");
    const std::string& name = bot.characterName;
    const Text& text = *bot.object().GetInChildren<Text>();
    EXPECT_EQ(text.text(), name);
    EXPECT_TRUE((text.font == Font::kBlack ? inCapitals : asStored).contains(name)) << name;
    // Put in capitals first, so that one nickname seen in both fonts counts once. Asking for more
    // than 30 out of 40 leaves room for repeated draws.
    seen.insert(upper(name));
  }
  EXPECT_GT(seen.size(), 30u);

  SetName& scientist =
      label(R"({"name": "ZOMBIE_MAD_SCIENTIST", "components": {"SetName": {"fonts": ["black"]}, "Text": {}}})");
  // This zombie gets its own name with a space, not the kind and number of the others.
  EXPECT_EQ(scientist.characterName, "MAD SCIENTIST");
  SetName& preset = label(
      R"({"name": "X", "components": {"SetName": {"characterName": "Kept", "fonts": ["regular", "black"]}, "Text": {}}})");
  // Ten calls with another object: a name that is already set must survive each of them.
  for (int i = 0; i < 10; ++i) preset.SetNameOnHealthBar(scientist.object());
  EXPECT_EQ(preset.characterName, "Kept");
  EXPECT_EQ(preset.object().Get<Text>()->text(), "Kept");
  // Changes only the text on the label; characterName stays as it was.
  preset.OverrideName("007");
  EXPECT_EQ(preset.object().Get<Text>()->text(), "007");
  EXPECT_EQ(preset.characterName, "Kept");
}

}  // namespace
}  // namespace rb
