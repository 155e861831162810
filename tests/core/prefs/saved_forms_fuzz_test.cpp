/*
 * Feeds damaged text to the readers of stored arrays, times, numbers and match history, which have
 * to fall back or give something that survives being written and read again. Each test builds
 * well-formed samples and hands them to Damage with a callback. Damage mutates the samples in
 * turn, stores each result under "k" and runs the callback, so callbacks may read either the
 * preference or the text they are given.
 */
#include <gtest/gtest.h>

#include "core/prefs/pref_arrays.h"
#include "core/prefs/saved_values.h"
#include "multiplayer/match/multiplayer_stats.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "support/game_test.h"
#include "support/mutator.h"

namespace rb {
namespace {

constexpr int kCases = 3000;

// Pieces that mean something to the formats under test, such as separators, padding, JSON
// punctuation and the two ends of the 64-bit range, plus a byte that is never valid UTF-8.
constexpr std::string_view kTokens[] = {
    "=",
    "==",
    "|",
    "A",
    "/",
    "+",
    "\xff",
    "\xf0\x9f\x98\x80",
    "\xc5\xbc",
    "-",
    "9223372036854775807",
    "-9223372036854775808",
    " ",
    "{",
    "}",
    "[",
    "]",
    "\"",
    ":",
    ",",
    "null",
    "1e999",
    "\"kills\":",
    "\"time\":",
    "\"gamesStats\":",
};

class SavedFormsFuzz : public GameTest {
 protected:
  SavedFormsFuzz() { StartEmpty(); }

  // Damaged values are reported as warnings; no error may be logged, and nothing may escape.
  template <class Read>
  void Damage(const std::vector<std::string>& samples, uint32_t seed, Read read) {
    Mutator mutator(seed, kTokens);
    for (int i = 0; i < kCases; ++i) {
      // Samples take turns: with two of them, even cases damage the first and odd cases the
      // second. The list must not be empty, or the remainder divides by zero.
      const std::string text = mutator.Mutate(samples[static_cast<size_t>(i) % samples.size()]);
      SCOPED_TRACE(testing::Message() << "case " << i << ": " << testing::PrintToString(text));
      Prefs::SetString("k", text);
      EXPECT_NO_THROW(read(text));
      // An ASSERT inside the callback leaves only the callback, so this check is what ends the
      // loop at the first bad case.
      if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
  }
};

TEST_F(SavedFormsFuzz, DamagedArraysReadAsEmptyOrAsWhatTheyHold) {
  PrefArrays::SetBoolArray("k", {true, false, true, true, false, false, false, false, true, true});
  const std::string flags = Prefs::GetString("k");
  PrefArrays::SetStringArray("k", {"car", "", "|\xc5\xbc", "\xf0\x9f\x98\x80!"});
  const std::string names = Prefs::GetString("k");
  Damage({flags, names}, 7, [](const std::string&) {
    // The count is part of the damaged text, so this bound catches a reader that believes an
    // absurd one.
    EXPECT_LE(PrefArrays::GetBoolArray("k").size(), size_t{1} << 16);
    // What reads back is what is stored again.
    const std::vector<std::string> strings = PrefArrays::GetStringArray("k");
    if (!strings.empty()) {
      ASSERT_TRUE(PrefArrays::SetStringArray("k2", strings));
      EXPECT_EQ(PrefArrays::GetStringArray("k2"), strings);
    }
  });
}

TEST_F(SavedFormsFuzz, DamagedTimesAndNumbersFallBack) {
  const std::vector<std::string> samples = {EncodeTime(WallClock::Now()), "-8592549220854775808", "42", " -7 "};
  Damage(samples, 11, [](const std::string& text) {
    if (const auto moment = SavedTime("k")) {
      EXPECT_EQ(DecodeTime(EncodeTime(*moment)), moment);
      EXPECT_TRUE(SecondsSinceSavedTime("k"));
    }
    // Text that parses must give exactly the parsed number, and other text the fallback of 3.
    EXPECT_EQ(MirrorNumber64("k", 3), ParseInteger(text).value_or(3));
    (void)MirrorNumber("k", 3);
  });
}

TEST_F(SavedFormsFuzz, ADamagedMatchHistoryReadsAsNoneOrAsWhatItHolds) {
  Prefs::SetString("StatsVersion", "2");
  const std::vector<std::string> samples = {
      R"({"gamesStats":[{"kills":3,"respawns":1,"status":true,"time":"-8592549220854775808"},)"
      R"({"kills":0,"respawns":0,"status":false,"time":""}]})"};
  Damage(samples, 17, [](const std::string& text) {
    const auto save = MultiplayerStats::ParseStats(text);
    EXPECT_EQ(MultiplayerStats::ParseStats(MultiplayerStats::ToJson(save)).gamesStats.size(), save.gamesStats.size());
  });
  Prefs::SetString("Stats", "{\"gamesStats\": [1]}");
  EXPECT_TRUE(MultiplayerStats::LoadStats().gamesStats.empty());
  // The kill count is too large for a 32-bit int and the respawns are negative. Both read as 0,
  // yet the game stays in the list with its status.
  Prefs::SetString("Stats", R"({"gamesStats": [{"kills": 19223372036857, "respawns": -1, "status": true}]})");
  const auto games = MultiplayerStats::LoadStats().gamesStats;
  ASSERT_EQ(games.size(), 1);
  EXPECT_EQ(games[0].kills, 0);
  EXPECT_EQ(games[0].respawns, 0);
  EXPECT_TRUE(games[0].status);
}

}  // namespace
}  // namespace rb
