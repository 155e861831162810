#include <fmt/format.h>

#include "garage/rewards/mystery_box.h"
#include "platform/storage/prefs.h"
#include "support/menu_test.h"
#include "vehicles/car_table.h"

namespace rb {
namespace {

class DailyRewardTest : public MenuTest {
 protected:
  void PassHours(float hours) {
    WallClock::Advance(hours * 3600);
    Run(1.1f);
  }

  // Gives the coins that it paid.
  int Claim() {
    const int before = Prefs::GetInt("ZombieScore");
    Press("ShowDailyRewardPanel");
    Press("Claim");
    EXPECT_TRUE(RunUntil([] { return !Shown("dailyRewardPanel"); }, 20));
    return Prefs::GetInt("ZombieScore") - before;
  }
};

TEST_F(DailyRewardTest, PaysOnceADayInOrderHoweverLongThePause) {
  StartMenu();
  for (const int coins : {200, 300, 400, 500}) {
    PassHours(23.9f);
    EXPECT_FALSE(Named("claimButton").activeSelf());
    EXPECT_TRUE(TextOf("menuTimer").starts_with("00:05:"));
    PassHours(50);
    EXPECT_EQ(TextOf("menuTimer"), "00:00:00");
    EXPECT_EQ(Claim(), coins);
  }
  PassHours(-100);
  EXPECT_FALSE(Named("claimButton").activeSelf());

  // Whatever the box holds, it shows one prize.
  PassHours(125);
  Press("ShowDailyRewardPanel");
  Press("Claim");
  ASSERT_TRUE(RunUntil([] { return !Shown("MysteryBox"); }, 10));
  const auto isPrize = [](const Object* o) { return o->active() && o->name().starts_with("Prize"); };
  EXPECT_EQ(std::ranges::count_if(Named("Day5").children(), isPrize), 1);
  Run(5.1f);
  EXPECT_EQ(Prefs::GetInt("DailyRewardDay"), 5);
}

// A claim is either there or counted down to, and no countdown reads more than a day, wherever the clock is moved.
TEST_F(DailyRewardTest, AClockSetBackTakesTheClaimAwayUntilTheDayHasPassed) {
  StartMenu();
  const struct {
    float hours;  // from a claim just due
    const char* countdown;
  } cases[] = {{-24, "22:59:5"}, {-24 * 30, "24:00:00"}, {-24 * 365, "24:00:00"}, {24 * 365, "00:00:00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hours);
    PassHours(25);
    ASSERT_TRUE(Named("claimButton").activeSelf());
    PassHours(c.hours);
    EXPECT_TRUE(TextOf("menuTimer").starts_with(c.countdown)) << TextOf("menuTimer");
    EXPECT_EQ(Named("claimButton").activeSelf(), c.hours > 0);
    PassHours(-c.hours - 25);
  }
  // A day claimed with the clock a year ahead is not claimed again once it is put right.
  PassHours(24 * 365 + 25);
  EXPECT_EQ(Claim(), 200);
  PassHours(-24 * 365);
  EXPECT_EQ(TextOf("menuTimer"), "24:00:00");
  EXPECT_FALSE(Named("claimButton").activeSelf());
  EXPECT_EQ(Prefs::GetInt("DailyRewardDay"), 1);
}

TEST_F(DailyRewardTest, DueClaimOpensAtStartAndABrokenDayCountsAsTheFirst) {
  StartMenu(R"({"DailyRewardLow": 1})");
  StartMenu(R"({"DailyRewardDay": -7, "DailyRewardTimer": "630822816000000000"})");
  Press("Claim");
  WatchVideo();
  EXPECT_TRUE(Logged("ad_rewarded_DR_watched"));
  Run(5);
  EXPECT_EQ(Prefs::GetInt("ZombieScore"), 100);
  EXPECT_EQ(Prefs::GetInt("DailyRewardDay"), 1);

  StartMenu(R"({"DailyRewardTimer": "soon"})");
  PassHours(25);
  EXPECT_EQ(Claim(), 150);
}

// A game closed while the day's coins are on show, or while its video plays, has counted the day it paid.
TEST_F(DailyRewardTest, AGameClosedDuringAClaimPaysTheNextDayNext) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    StartMenu(R"({"DailyRewardTimer": "630822816000000000"})");
    Press("Claim");
    if (watched) WatchVideo();
    EXPECT_EQ(Prefs::GetInt("ZombieScore"), 200);
    StartMenu();
    EXPECT_EQ(Prefs::GetInt("DailyRewardDay"), 1);
    PassHours(25);
    EXPECT_EQ(Claim(), 300);
    Prefs::DeleteAll();
  }
}

// The claim is the panel's green button, which Enter presses, and the claim takes it away at once.
TEST_F(DailyRewardTest, EnterClaimsOnceHoweverOftenItIsPressed) {
  StartMenu(R"({"DailyRewardTimer": "630822816000000000"})");
  ASSERT_TRUE(Shown("dailyRewardPanel"));
  for (int press = 0; press < 3; ++press) {
    Do("key Return down");
    Do("key Return up");
    Run(0.2f);
  }
  ASSERT_TRUE(RunUntil([] { return !Shown("dailyRewardPanel"); }, 20));
  EXPECT_EQ(Prefs::GetInt("ZombieScore"), 200);
  EXPECT_EQ(Prefs::GetInt("DailyRewardDay"), 1);
}

// The prize shows for a while after it is paid; the menu left meanwhile must find the day claimed all the same.
TEST_F(DailyRewardTest, ADayLeftWhileItsPrizeShowsStaysClaimed) {
  for (const int claimed : {0, 4}) {
    SCOPED_TRACE(claimed);
    StartMenu(fmt::format(R"({{"DailyRewardDay": {}, "DailyRewardTimer": "630822816000000000"}})", claimed));
    const int coins = Prefs::GetInt("ZombieScore");
    Press("Claim");
    WatchVideo();
    // The box bursts before it pays.
    if (claimed == 4) {
      ASSERT_TRUE(RunUntil([] { return !Shown("MysteryBox"); }, 10));
    }
    StartMenu();
    EXPECT_EQ(Prefs::GetInt("DailyRewardDay"), claimed + 1);
    EXPECT_FALSE(Shown("dailyRewardPanel"));
    if (claimed == 0) {
      EXPECT_EQ(Prefs::GetInt("ZombieScore"), coins + 200);
    }
  }
}

TEST_F(DailyRewardTest, BoxGivesOnlyWhatIsMissingAndOtherwiseCoins) {
  StartMenu();
  for (const char* key : {"Ammo_TMPSMG", "Ammo_Revolver"}) Prefs::SetInt(key, 990);
  for (const int weapon : {2, 3}) Prefs::SetString(fmt::format("Weapon_{}_Unlocked", weapon), "x");
  const MysteryBox box;
  const auto open = [&](float roll, int times) {
    for (int i = 0; i < times; ++i) MysteryBox::Grant(box.Draw(roll));
  };

  open(0.05f, 1);
  EXPECT_EQ(Prefs::GetInt("Ammo_TMPSMG"), 1000);
  open(0.15f, 6);
  EXPECT_EQ(Prefs::GetString("Weapon_9_Unlocked"), "w9u");
  EXPECT_EQ(Prefs::GetInt("Ammo_Granade"), 20);
  open(0.25f, cars::kCount - 1);
  EXPECT_EQ(Prefs::GetString("Car7_Unlocked"), "vc7");
  EXPECT_EQ(Prefs::GetInt("ZombieScore"), 0);

  for (const float roll : {0.05f, 0.15f, 0.25f, 0.9f}) {
    SetCoins(0);
    open(roll, 1);
    EXPECT_NEAR(Prefs::GetInt("ZombieScore"), 74.5, 25) << roll;
  }
}

}  // namespace
}  // namespace rb
