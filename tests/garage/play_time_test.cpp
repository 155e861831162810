/*
 * Checks two things kept from one visit to the next: the minutes played, and the analytics
 * reminders about weapon selection, which depend on the launch number. Both rest on Prefs
 * outliving a new Start, so the order of the calls within a test matters.
 */
#include "platform/storage/prefs.h"
#include "services/config/firebase_init_hdz.h"
#include "support/on_foot_test.h"

namespace rb {
namespace {

class PlayTimeTest : public OnFootTest {
 protected:
  std::vector<std::string> RemindersOfLaunch(int launch) {
    Start("A_MainMap",
          fmt::format(
              R"({{"City_Gameplay": "ci", "Plane_Crash_Done": "x", "Tutorial_Passed": "x", "TimesLaunched": {}}})",
              launch));
    firebase_init_hdz::isFirebaseInit = true;  // the menu would have started the service
    Run(2);
    return Reminders();
  }

  std::vector<std::string> Reminders() {
    // Takes the events gathered so far, so a second call returns only what came later.
    std::vector<std::string> events = Events("analytics");
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("reminder_"); });
    return events;
  }
};

TEST_F(PlayTimeTest, EachVisitAddsItsNearestWholeMinutes) {
  StartOnFoot(R"("Time_InGame": 7)");
  // 32 seconds round to one minute, 7 + 1 = 8; the 5 seconds below round to none.
  Run(32);
  StartOnFoot();
  EXPECT_EQ(Prefs::GetInt("Time_InGame"), 8);
  Run(5);
  Start("Garage");
  EXPECT_EQ(Prefs::GetInt("Time_InGame"), 8);
}

TEST_F(PlayTimeTest, WeaponButtonIsPointedOutOnTwoLaterLaunches) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(RemindersOfLaunch(1), Names{});
  EXPECT_EQ(RemindersOfLaunch(2), Names{"reminder_first_weaponselect"});
  // The same launch number again: a reminder already sent is not repeated.
  EXPECT_EQ(RemindersOfLaunch(2), Names{});
  EXPECT_EQ(RemindersOfLaunch(3), Names{"reminder_second_weaponselect"});
  // Once the visit to weapon selection is stored, the running scene reports it without a restart.
  Prefs::SetString("WasInWeaponSelect", "winwse");
  Run(10);
  EXPECT_EQ(Reminders(), Names{"reminder_second_weaponselect_opened"});
}

}  // namespace
}  // namespace rb
