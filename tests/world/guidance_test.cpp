#include "core/prefs/pref_arrays.h"
#include "core/score/score_manager.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "support/on_foot_test.h"
#include "world/guidance/waypoint_ak.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/guidance/waypoint_set.h"

namespace rb {
namespace {

constexpr char kFastTravel[] = R"("RCONF_FAST_TRAVEL_ENABLED": "on", "FastTravelEnabled": 1)";

class Guidance : public OnFootTest {
 protected:
  static WaypointControllerAK& Controller() { return *WaypointControllerAK::Instance; }
  static WaypointSet& Quest(std::string_view id) { return *Named(fmt::format("Quest_{}", id)).Get<WaypointSet>(); }
  static std::string Guided() {
    const Ref<WaypointAK> waypoint = Controller().CurrentWaypoint();
    return waypoint ? waypoint->name() : "";
  }
  static bool Shows(std::string_view name) { return Named(name).active(); }
};

TEST_F(Guidance, ASavedRouteOfAnotherLengthIsFittedToTheRouteAndUnknownQuestsAreIgnored) {
  struct Case {
    std::vector<bool> saved;
    int index;
    std::vector<bool> status;
    int current;
  };
  StartOnFoot();
  for (const Case& c :
       {Case{{true}, 1, {true, false, false, false}, 1},
        Case{{true, true, true, true, true, true, true, true, true}, 2, {true, true, true, true}, 2},
        Case{{}, 99, {true, true, true, true}, 4}, Case{{false, true}, -3, {false, true, false, false}, 0}}) {
    SCOPED_TRACE(c.index);
    PrefArrays::SetBoolArray("WaypointStatus1", c.saved);
    Prefs::SetInt("CurrentWaypointInSet1", c.index);
    Run(0.1f);
    StartOnFoot();
    EXPECT_EQ(Quest("1").waypointStatus, c.status);
    EXPECT_EQ(Quest("1").currentWaypoint, c.current);
  }
  // The last case left the second waypoint reached early: reaching the first now takes both.
  Quest("1").CheckWaypoint(0);
  EXPECT_EQ(Quest("1").currentWaypoint, 2);

  Controller().SetQuest("7");
  Controller().ChangeQuestOrDisplayDialog("7");
  EXPECT_FALSE(Controller().controllerActive);
  EXPECT_EQ(Controller().activeSet, "-1");
  EXPECT_FALSE(Shows("dialog_changeQuest"));
}

TEST_F(Guidance, TheArrowLeadsOutOfTheWrongBuildingAndBackToTheQuestAndDoorsKeepTheirFlags) {
  StartOnFoot();
  WaypointControllerAK& guidance = Controller();
  guidance.SetQuest("1");
  EXPECT_EQ(Guided(), "Waypoint_Camp_Road");
  guidance.SwitchOffQuestAndDisableWaypointArrow();
  guidance.SetQuest("1");
  EXPECT_TRUE(Named("Cylinder_Hospital").Get<WaypointAK>()->notifyController);

  Do("place Door_Hospital");
  ASSERT_TRUE(RunUntil([] { return Guided() == "Exit_Hospital"; }, 3));
  EXPECT_TRUE(Shows("WaypointArrow"));
  Run(2);
  Do("place Hospital_Exit");
  ASSERT_TRUE(RunUntil([] { return Guided() == "Waypoint_Camp_Road"; }, 3));
  EXPECT_TRUE(Shows("TargetMarker(Clone)"));
  EXPECT_EQ(guidance.activeSet, "1");
}

TEST_F(Guidance, AnOfferedQuestIsRememberedAfterAReloadAndShownInTheList) {
  StartOnFoot();
  Controller().SetQuest("0");
  Controller().ChangeQuestOrDisplayDialog("1");
  EXPECT_TRUE(Shows("dialog_changeQuest"));
  EXPECT_EQ(Controller().activeSet, "0");
  Run(0.1f);

  StartOnFoot();
  EXPECT_TRUE(Controller().discoveredWaypointSets.contains("1"));
  EXPECT_EQ(Controller().activeSet, "0");
  EXPECT_TRUE(Quest("1").mapItem->activeSelf());
  EXPECT_TRUE(Quest("0").mapItem->activeSelf());
  Quest("1").buttonOnMap->click.Fire();
  EXPECT_EQ(Controller().activeSet, "1");
  Quest("1").buttonOnMap->click.Fire();  // the quest being followed: guidance rests
  EXPECT_FALSE(Controller().controllerActive);
  EXPECT_EQ(Controller().activeSet, "1");
}

TEST_F(Guidance, FastTravelCostsItsPriceOnceAndNeverWithoutTheCoins) {
  StartOnFoot(fmt::format(R"("ZombieScore": 150, {})", kFastTravel));
  Controller().SetQuest("1");
  Do("call HubOffers.Dialog_FastTravel");
  Do("tap op:ContinueAfter_FastTravel_Coins");
  EXPECT_EQ(ScoreManager::score, 50);
  EXPECT_LT(Distance(Player().position(), Named("Road_Camp").position()), 0.5f);

  Do("place Arena_1");
  Do("call HubOffers.Dialog_FastTravel");
  Do("tap op:ContinueAfter_FastTravel_Coins");
  EXPECT_EQ(ScoreManager::score, 50);
  EXPECT_GT(Distance(Player().position(), Named("Road_Camp").position()), 50);
}

TEST_F(Guidance, TheFirstJourneyIsDrivenToTheSafeHouseByTheArrowAlone) {
  StartOnFoot(R"("WaypointControllerActive": 1, "CurrentWaypointSet": "0")");
  ASSERT_EQ(Controller().activeSet, "0");
  Do("place Parking_DUNE_BUGGY");
  Run(1);
  Do("tap op:Enter_Car");
  Run(1);
  for (const char* waypoint :
       {"Waypoint_Journey_1", "Waypoint_Journey_2", "Waypoint_Journey_3", "Waypoint_Journey_4"}) {
    SCOPED_TRACE(waypoint);
    ASSERT_EQ(Guided(), waypoint);
    Do(fmt::format("goto {} 120", waypoint));
    Run(0.5f);
    if (std::string_view(waypoint) == "Waypoint_Journey_1") {
      EXPECT_TRUE(Shows("SkipFirstJourney"));
    }
  }
  ASSERT_EQ(Guided(), "Waypoint_SafeHouse");
  Do("goto Waypoint_SafeHouse 120");
  ASSERT_TRUE(RunUntil([] { return Shows("dialog_safehouse"); }, 3));
  EXPECT_TRUE(Quest("0").IsFinished());
  EXPECT_FALSE(Controller().controllerActive);
  EXPECT_FALSE(Shows("WaypointArrow"));
  EXPECT_FALSE(Shows("SkipFirstJourney"));
  EXPECT_EQ(Prefs::GetInt("CurrentWaypointInSet0"), 5);
}

}  // namespace
}  // namespace rb
