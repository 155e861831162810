/*
 * Pins down the exact text of stored arrays and times, and what the readers return when that text
 * is missing, damaged or out of range. Every test writes a preference directly or through the code
 * under test, then reads it back. Expected log lines count as part of the result, because a
 * damaged array has to be reported as well as read as empty.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/prefs/pref_arrays.h"
#include "core/prefs/saved_values.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace rb {
namespace {

using testing::ElementsAre;

class SavedForms : public GameTest {
 protected:
  SavedForms() { StartEmpty(); }
};

TEST_F(SavedForms, ArraysAreStoredInTheFormThatOldSavesHold) {
  // Nine flags are one more than a byte can hold, so the form has to run on into a second byte.
  const std::vector<bool> flags = {true, false, false, false, false, false, false, false, true};
  PrefArrays::SetBoolArray("flags", flags);
  EXPECT_EQ(Prefs::GetString("flags"), "AgkAAAABAQ==");
  EXPECT_EQ(PrefArrays::GetBoolArray("flags"), flags);
  Prefs::SetString("flags", "AgMAAAA=");  // three flags, and no byte for them
  EXPECT_EQ(PrefArrays::GetBoolArray("flags"), std::vector<bool>(3));
  EXPECT_EQ(PrefArrays::GetBoolArray("missing", true, 2), std::vector<bool>(2, true));

  // The lengths are 1, 0 and 3, since the emoji takes two units. The strings follow with nothing
  // between them, so a "|" inside one does no harm.
  PrefArrays::SetStringArray("names", {"ż", "", "|😀"});  // lengths count 16-bit units, not bytes
  EXPECT_EQ(Prefs::GetString("names"), "AwEAAw==|ż|😀");
  // 255 units is the longest string accepted. A refused write returns false and leaves the earlier
  // array in place, as the next read shows.
  EXPECT_FALSE(PrefArrays::SetStringArray("names", {std::string(256, 'x')}));
  EXPECT_THAT(PrefArrays::GetStringArray("names"), ElementsAre("ż", "", "|😀"));
  EXPECT_TRUE(PrefArrays::SetStringArray("names", {std::string(255, 'x')}));

  Prefs::SetInt("flag", 2);
  EXPECT_FALSE(PrefArrays::GetBool("flag", true));
  EXPECT_TRUE(PrefArrays::GetBool("missing", true));
}

TEST_F(SavedForms, ADamagedArrayIsReportedAndReadsAsEmpty) {
  const std::string corrupt = "Corrupt preference file for k";
  const struct {
    bool isFlags;
    std::string stored, message;
  } cases[] = {
      {true, "AgAA", corrupt},          {true, "Av////8=", corrupt},  // a count of -1
      {true, "Av///38=", corrupt},                                    // two thousand million
      {true, "not base 64!", corrupt},  {true, "AwAAAAA=", "k is not a boolean array"},
      {false, "AgkAAAABAQ==", corrupt}, {false, "Aw|", corrupt},
      {false, "AwU=|abc", corrupt},     {false, "AgE=|a", "k is not a string array"},
  };
  for (const auto& [isFlags, stored, message] : cases) {
    Prefs::SetString("k", stored);
    // Only the reader that matches the case is called. Calling both would log a second message and
    // break the exact match below.
    EXPECT_TRUE(isFlags ? PrefArrays::GetBoolArray("k").empty() : PrefArrays::GetStringArray("k").empty()) << stored;
    EXPECT_THAT(Events("log"), ElementsAre(message)) << stored;
  }
}

TEST_F(SavedForms, ACountStopsAtTheMostAnIntHoldsAndReadsJunkAsNone) {
  Prefs::SetInt("k", INT_MAX - 1);
  EXPECT_EQ(AddToCount("k"), INT_MAX);
  EXPECT_EQ(AddToCount("k", 60), INT_MAX);
  EXPECT_EQ(Prefs::GetInt("k"), INT_MAX);
  Prefs::SetInt("k", INT_MIN);
  EXPECT_EQ(AddToCount("k", -1), INT_MIN);
  // A count stored as text is not converted: adding 5 to "12" gives 5, not 17.
  Prefs::SetString("k", "12");
  EXPECT_EQ(AddToCount("k", 5), 5);
}

TEST_F(SavedForms, TimesAndMirrorsFallBackWhenTheirTextIsNoNumber) {
  const WallClock::Moment millennium = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
  EXPECT_EQ(EncodeTime(millennium), "-8592549220854775808");
  EXPECT_EQ(DecodeTime("-8592549220854775808"), millennium);
  Prefs::SetString("k", "-5");
  EXPECT_EQ(MirrorNumber("k", 9), -5);
  // The whole text has to be a number that fits 64 bits, so "12x" is not read as 12 and "1.5" is
  // not cut to 1.
  for (const char* text : {"", "soon", "12x", "1.5", "99999999999999999999"}) {
    Prefs::SetString("k", text);
    EXPECT_EQ(MirrorNumber("k", 9), 9) << text;
    EXPECT_FALSE(SavedTime("k")) << text;
  }
}

TEST_F(SavedForms, AMirrorBeyondAnIntStopsAtItsEndsRatherThanWrapRound) {
  // 4294967396 is 2^32 + 100, so plain narrowing to 32 bits would give a believable 100 instead of
  // INT_MAX.
  const std::pair<const char*, int> cases[] = {
      {"3000000000", INT_MAX}, {"4294967396", INT_MAX}, {"-3000000000", INT_MIN}, {"2147483647", INT_MAX}};
  for (const auto& [text, number] : cases) {
    Prefs::SetString("k", text);
    EXPECT_EQ(MirrorNumber("k", 9), number) << text;
    EXPECT_EQ(std::to_string(MirrorNumber64("k", 9)), text);
  }
}

}  // namespace
}  // namespace rb
