#include <cmath>
#include <numbers>

#include "core/prefs/pref_arrays.h"
#include "core/score/score_manager.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/services/ad_network.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/placement.h"
#include "services/config/firebase_init_hdz.h"
#include "support/story_test.h"
#include "world/guidance/waypoint_ak.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/guidance/waypoint_set.h"
#include "world/map/map_pointer.h"

namespace rb {
namespace {

constexpr char kFastTravel[] = R"("RCONF_FAST_TRAVEL_ENABLED": "on", "FastTravelEnabled": 1)";

class Guidance : public StoryTest {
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
       {Case{{true}, 1, {true, false, false, false, false, false}, 1},
        Case{{true, true, true, true, true, true, true, true, true}, 2, {true, true, true, true, true, true}, 2},
        Case{{}, 99, {true, true, true, true, true, true}, 6},
        Case{{false, true}, -3, {false, true, false, false, false, false}, 0}}) {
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

TEST_F(Guidance, ARouteSkipsDoorsAndWhatWasReachedEarlyAndFinishesOnce) {
  StartOnFoot();
  const Ref<Object> route = Spawn(R"({"name": "Route", "components": {"WaypointSet": {
    "setId": "T", "waypoints": ["./A", "./Door", "./B", "./C"]}},
    "children": [{"name": "A", "components": {"WaypointAK": {"waypointId": "A"}}},
                 {"name": "Door", "components": {"WaypointAK": {"waypointId": "D", "exitWaypoint": "../Inside"}}},
                 {"name": "Inside", "components": {"WaypointAK": {"waypointId": "I", "isInterior": true}}},
                 {"name": "B", "components": {"WaypointAK": {"waypointId": "B"}}},
                 {"name": "C", "components": {"WaypointAK": {"waypointId": "C", "canBeReachedEarlier": true}}}]})");
  Run(0.1f);
  WaypointSet& set = *route->Get<WaypointSet>();
  const auto reach = [&](std::string_view name) { route->Find(name)->Get<WaypointAK>()->SetWaypointAsReached(); };
  int finished = 0, lastEvents = 0;
  set.setFinishedEvent.Add(&set, [&] { ++finished; });
  route->Find("C")->Get<WaypointAK>()->waypointEvent.Add(&set, [&] { ++lastEvents; });

  reach("B");  // out of order, and not allowed to be early
  reach("C");
  EXPECT_EQ(set.waypointStatus, (std::vector<bool>{false, false, false, true}));
  reach("A");
  EXPECT_EQ(set.currentWaypoint, 1);
  reach("B");  // past a door that was never used
  EXPECT_TRUE(set.IsFinished());
  reach("A");
  reach("C");
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(lastEvents, 1);
  EXPECT_EQ(Prefs::GetInt("CurrentWaypointInSetT"), 4);
  const std::vector<bool> saved = PrefArrays::GetBoolArray("WaypointStatusT");
  ASSERT_EQ(saved.size(), 4u);
  EXPECT_TRUE(saved[0] && saved[2] && saved[3]);
}

TEST_F(Guidance, TheArrowLeadsOutOfTheWrongBuildingAndBackToTheQuestAndDoorsKeepTheirFlags) {
  StartOnFoot();
  WaypointControllerAK& guidance = Controller();
  guidance.SetQuest("1");
  EXPECT_EQ(Guided(), "Waypoint_Camp_Road");

  Do("place Door_Hospital");
  ASSERT_TRUE(RunUntil([] { return Guided() == "Exit_Hospital"; }, 3));
  EXPECT_TRUE(Shows("WaypointArrow"));
  Run(2);
  Do("place Hospital_Exit");
  ASSERT_TRUE(RunUntil([] { return Guided() == "Waypoint_Camp_Road"; }, 3));
  EXPECT_TRUE(Shows("TargetMarker(Clone)"));

  // Turned off indoors while it points at the way out, he leaves: the door still tells the guidance so, and the arrow
  // does not send him back to it.
  Run(2);
  Do("place Door_Hospital");
  ASSERT_TRUE(RunUntil([] { return Guided() == "Exit_Hospital"; }, 3));
  guidance.SwitchOffQuestAndDisableWaypointArrow();
  Run(2);
  Do("place Hospital_Exit");
  Run(2);
  guidance.SetQuest("1");
  EXPECT_EQ(Guided(), "Waypoint_Camp_Road");
  EXPECT_EQ(guidance.activeSet, "1");
}

// Every doorway sets him down a stride from the way out, with the camera over it: the marker standing there filled the
// view from inside its column. It stands aside while the camera is in it and is there when he looks back from the room.
TEST_F(Guidance, TheWayOutIsMarkedWithoutTheCameraInsideTheMarker) {
  StartOnFoot();
  Controller().SetQuest("1");
  for (const std::string_view place : {"Church", "Hospital", "Store", "House", "Bunker", "Sewer"}) {
    SCOPED_TRACE(place);
    Do(fmt::format("place Door_{}", place));
    const std::string exit = fmt::format("Exit_{}", place);
    ASSERT_TRUE(RunUntil([&] { return Guided() == exit; }, 3));
    const Object& marker = Named("TargetMarker(Clone)");
    const Vec3 door = Named(exit).position();
    EXPECT_NEAR(Distance(marker.position(), door + Vec3(0, 1.3f, 0)), 0, 0.01f);
    const auto cameraOffDoor = [&] {
      const Vec3 eye = Camera::Main()->position();
      return Distance(Vec3(eye.x, 0, eye.z), Vec3(door.x, 0, door.z));
    };
    // Past the curtain that hides the move.
    ASSERT_TRUE(RunUntil([&] { return cameraOffDoor() < 2.5f; }, 4)) << "no longer set down by the way out";
    Run(0.1f);
    EXPECT_FALSE(marker.active());

    // Ten strides in, turned round to the door.
    const Vec3 in = Normalized(Named("Player").position() - door);
    const Vec3 at = door + in * 10.0f;
    Do(fmt::format("place {} {} {} {}", at.x, at.y, at.z, std::atan2(-in.x, -in.z) * 180 / std::numbers::pi_v<float>));
    Run(1.5f);
    EXPECT_GT(cameraOffDoor(), 2.5f);
    EXPECT_TRUE(marker.active());
    Do(fmt::format("place Street_{}", place));
    Run(0.5f);
  }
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

// The map's list of errands is ruled off below its last row as far as above its first, so that its end shows.
TEST_F(Guidance, TheQuestListEndsAsClearOfItsLastRowAsItBeginsAboveItsFirst) {
  for (const auto& [save, count] :
       {std::pair{AfterFarm(), 1}, {Then(AfterFarm(), R"("DiscoveredSets": "AwEBAQ==|012")"), 2}}) {
    SCOPED_TRACE(count);
    StartOnFoot(save);
    Do("tap op:MapCam_Switch");
    Run(0.5f);
    const Object& list = Named("mapQuestList");
    std::vector<Box2> rows;
    for (const Object* row : list.children()) {
      if (row->active() && row->name() == "QuestRow(Clone)") rows.push_back(Placement::Of(*row).OnScreen());
    }
    ASSERT_EQ(std::ssize(rows), count);
    // The room between two boxes one above the other, whichever way up the screen counts.
    const auto between = [](const Box2& a, const Box2& b) {
      return std::max(a.low.y, b.low.y) - std::min(a.high.y, b.high.y);
    };
    const float above = between(rows.front(), Placement::Of(*list.Find("StartSeparator")).OnScreen());
    const float below = between(rows.back(), Placement::Of(*list.Find("EndSeparator")).OnScreen());
    EXPECT_GT(below, 0);
    EXPECT_NEAR(above, below, 3);
  }
}

// All three errands at once (the drive skipped, say), on the screens where the map's key stands nearest the list.
TEST_F(Guidance, ThreeErrandsLeaveTheMapKeyInSight) {
  for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(2560, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    options.run.screenSize = screen;
    Quit();
    StartOnFoot(R"("CurrentWaypointInSet0": 2, "DiscoveredSets": "AwEBAQ==|012")");
    Do("tap op:MapCam_Switch");
    Run(0.5f);
    const Object& errands = Named("mapQuestList");
    const auto isRow = [](const Object* row) { return row->active() && row->name() == "QuestRow(Clone)"; };
    ASSERT_EQ(std::ranges::count_if(errands.children(), isRow), 3);
    const Box2 list = Placement::Of(*errands.Find("EndSeparator")).OnScreen();
    const Box2 key = Placement::Of(*Named("map_legend").Find("Key")).OnScreen();
    EXPECT_TRUE(list.high.y <= key.low.y || key.high.y <= list.low.y);
  }
}

TEST_F(Guidance, FastTravelIsPaidWithCoinsOrAVideoAndTheBarGoesByItself) {
  StartOnFoot(fmt::format(R"("ZombieScore": 150, {})", kFastTravel));
  AdNetwork::Initialize("test", AdNetwork::Unit::kRewardedVideo);  // as the menu does
  Controller().SetQuest("1");
  Do("tap text:FAST\\ TRAVEL");
  Do("tap op:ContinueAfter_FastTravel_Coins");
  EXPECT_EQ(ScoreManager::score, 50);
  EXPECT_LT(Distance(Player().position(), Named("Road_Camp").position()), 0.5f);

  Do("place Arena_1");
  Do("call HubOffers.Dialog_FastTravel");
  Do("tap op:ContinueAfter_FastTravel_Coins");
  EXPECT_EQ(ScoreManager::score, 50);
  EXPECT_GT(Distance(Player().position(), Named("Road_Camp").position()), 50);
  Do("back");
  EXPECT_FALSE(Shows("dialog_fastTravel"));

  // Left alone, the bar goes after its time. The camp's road has been reached; the hospital's key lies in the open.
  Controller().SetQuest("2");
  EXPECT_TRUE(Shows("fastTravelBar"));
  Run(2.2f);
  EXPECT_FALSE(Shows("fastTravelBar"));

  // A video pays for the jump as well.
  Controller().SetQuest("2");
  Do("tap text:FAST\\ TRAVEL");
  Do("tap op:ShowRewardedAd_FastTravel");
  ASSERT_TRUE(RunUntil([] { return Distance(Player().position(), Named("Hospital_Key").position()) < 0.5f; }, 10));
  EXPECT_EQ(ScoreManager::score, 50);
  EXPECT_FALSE(Shows("dialog_fastTravel"));
}

// His own target tapped on the top of the cliffs that edge the city to the west, which do not bear him: the jump lands
// him, or his car, on the ground at their foot, instead of in a fall through them that never ends, and he is there.
// A target tapped on the street is reached once, as it always was.
TEST_F(Guidance, AJumpToHisOwnTargetLandsOnTheGroundAndReachesIt) {
  const struct {
    const char* where;
    float x;  // above which the target is tapped; the street's own when none
    bool driving;
  } kCases[] = {{"a cliff, on foot", -7, false}, {"a cliff, at the wheel", -7, true}, {"the street", NAN, false}};
  for (const auto& [where, x, driving] : kCases) {
    SCOPED_TRACE(where);
    StartOnFoot(fmt::format(R"("ZombieScore": 150, {})", kFastTravel));
    firebase_init_hdz::isFirebaseInit = true;
    if (driving) {
      Do("tap op:Open_CarSelect_Panel");
      Do("tap op:Select_Button_Activate");
      Run(1);
    }
    const Vec3 street = Named("Centre_Suburb").position();
    const Vec3 above(std::isnan(x) ? street.x : x, 200, street.z);
    const std::optional<RayHit> tapped = Raycast(above, -kUp, kInfinity, LayerMask::All(), Triggers::kIgnore);
    ASSERT_TRUE(tapped);
    ASSERT_EQ(tapped->point.y > 20, !std::isnan(x)) << "a cliff top, or the street";
    MapPointer::Instance->SetMapTarget(tapped->point);
    Events("analytics");
    Do("call HubOffers.Dialog_FastTravel");
    Do("tap op:ContinueAfter_FastTravel_Coins");
    EXPECT_EQ(ScoreManager::score, 50);
    const Object& traveller = driving ? *Player().parent() : Player();
    EXPECT_LT(Distance(traveller.position(), tapped->point), 100) << "he went";
    for (int second = 0; second < 4; ++second) {
      Run(1.5f);
      EXPECT_NEAR(traveller.position().y, 0, 1.5f) << "standing on the ground";
    }
    EXPECT_FALSE(MapPointer::Instance->isTargetSet || Controller().controllerActive) << "he is there";
    EXPECT_EQ(std::ranges::count(Events("analytics"), "waypoint_map_reached"), 1);
  }
}

// A pause holds the bar full; if its video is gone by the resume, the bar goes rather than stay for good.
TEST_F(Guidance, TheBarHeldThroughAPauseGoesWhenItsVideoHasGone) {
  StartOnFoot(kFastTravel);
  AdNetwork::Initialize("test", AdNetwork::Unit::kRewardedVideo);
  Controller().SetQuest("2");
  ASSERT_TRUE(Shows("fastTravelBar"));
  Do("call HubPause.Pause");
  Run(3);
  EXPECT_TRUE(Shows("fastTravelBar"));
  Settings::Override("ads.videoAvailable", false);
  Do("call HubPause.Resume");
  Run(2.2f);
  EXPECT_FALSE(Shows("fastTravelBar"));
}

// On a 4:3 screen, where the top edge is narrowest, on foot and at the wheel.
TEST_F(Guidance, TheWayToFastTravelKeepsClearOfTheCounters) {
  options.run.screenSize = {1024, 768};
  StartOnFoot(Then(AfterFarm(), kFastTravel));
  for (const char* counter : {"score_label", "MapCount", "FoodCount"}) {
    EXPECT_FALSE(Overlap("chooseDestinationBar", counter)) << counter;
  }
  Do("tap op:Open_CarSelect_Panel");
  Do("tap op:Select_Button_Activate");
  Run(1);
  for (const char* counter : {"score_label", "MapCount", "FoodCount"}) {
    EXPECT_FALSE(Overlap("chooseDestinationBarInCar", counter)) << counter;
  }
}

// A saved clip's card stands beside the counters, where the first journey's skip and the destination lists also lie:
// it stands aside while they show, and comes back once they have gone.
TEST_F(Guidance, ASavedClipLeavesTheSkipAndTheDestinationListsInSight) {
  const struct {
    std::string save;
    const char* shows;  // once the clip is saved
    const char* shown;
    const char* closes;
  } kCases[] = {
      {R"("WaypointControllerActive": 1, "CurrentWaypointSet": "0")", "place Journey_1", "SkipFirstJourney",
       "tap text:SKIP\\ THE\\ DRIVE"},
      {Then(AfterFarm(), kFastTravel), "tap name:chooseDestinationBar", "recommendedDestinationPanel",
       "tap name:chooseDestinationBar"},
  };
  const auto apart = [](const Box2& a, const Box2& b) {
    return a.high.x <= b.low.x || b.high.x <= a.low.x || a.high.y <= b.low.y || b.high.y <= a.low.y;
  };
  for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1024, 768)}) {
    options.run.screenSize = screen;
    for (const auto& [save, shows, shown, closes] : kCases) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", shown, screen.x, screen.y));
      Quit();
      std::filesystem::remove_all(dataFolder());  // each case on its own save
      StartOnFoot(save);
      Do("tap name:BtnRec");
      Run(0.5f);
      Do("tap name:BtnSave");
      Do(shows);
      Run(1);
      ASSERT_TRUE(Shows(shown));
      const Object& card = *Named("imageGIF").parent();
      EXPECT_TRUE(!card.active() || apart(Placement::Of(card).OnScreen(), Placement::Of(Named(shown)).OnScreen()));
      Do(closes);
      Run(0.5f);
      EXPECT_TRUE(card.active()) << "the clip is there again";
    }
  }
}

TEST_F(Guidance, SkippingTheFirstJourneyEndsItForThisVisitOnlyAndOldPlayersHaveMadeIt) {
  StartOnFoot(R"("WaypointControllerActive": 1, "CurrentWaypointSet": "0")");
  Do("place Journey_1");
  Run(0.5f);
  Do("tap text:SKIP\\ THE\\ DRIVE");
  EXPECT_FALSE(Shows("SkipFirstJourney"));
  EXPECT_TRUE(Quest("0").IsFinished());
  EXPECT_FALSE(Controller().controllerActive);
  EXPECT_FALSE(Named("mapQuestList").activeSelf());  // nothing left to do
  Run(0.1f);

  StartOnFoot();
  EXPECT_EQ(Quest("0").currentWaypoint, 1);
  EXPECT_FALSE(Shows("SkipFirstJourney"));

  // Who played before the journey was a route has made it, at every visit.
  StartOnFoot(R"("V1.05": "old")");
  EXPECT_TRUE(Quest("0").IsFinished());
  EXPECT_FALSE(Named("mapQuestList").activeSelf());
}

TEST_F(Guidance, TheFirstJourneyIsDrivenToTheSafeHouseByTheArrowAlone) {
  StartOnFoot(R"("WaypointControllerActive": 1, "CurrentWaypointSet": "0")");
  ASSERT_EQ(Controller().activeSet, "0");
  Do("place Parking_DUNE_BUGGY");
  Run(1);
  Do("tap op:Enter_Car");
  Run(1);
  ASSERT_TRUE(Player().parent());  // in Sal's buggy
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
  ASSERT_TRUE(DriveIntoTheSafeHouse());
  EXPECT_TRUE(Quest("0").IsFinished());
  EXPECT_FALSE(Controller().controllerActive);
  EXPECT_FALSE(Shows("WaypointArrow"));
  EXPECT_FALSE(Shows("SkipFirstJourney"));
  EXPECT_EQ(Prefs::GetInt("CurrentWaypointInSet0"), 5);
  Do("tap text:TIME\\ TO\\ ROAM");
  EXPECT_FALSE(Shows("dialog_safehouse"));
  ExpectSaveHolds(AfterJourney());  // where the farm begins
}

// Who knows the way drives straight to the house: the arrow sends him round what he missed, and the house still waits.
TEST_F(Guidance, AShortCutToTheSafeHouseNeitherEndsNorJamsTheFirstJourney) {
  StartOnFoot(R"("WaypointControllerActive": 1, "CurrentWaypointSet": "0")");
  Do("place Parking_DUNE_BUGGY");
  Run(1);
  Do("tap op:Enter_Car");
  Run(1);
  Do("goto Waypoint_Journey_1 120");
  Do("goto Waypoint_SafeHouse 120");
  Run(0.5f);
  EXPECT_FALSE(Shows("dialog_safehouse"));
  for (int step = 0; step < 3 && Guided().starts_with("Waypoint_Journey_"); ++step) {
    Do(fmt::format("goto {} 120", Guided()));
    Run(0.5f);
  }
  ASSERT_EQ(Guided(), "Waypoint_SafeHouse");
  ASSERT_TRUE(DriveIntoTheSafeHouse());
  EXPECT_TRUE(Quest("0").IsFinished());
}

}  // namespace
}  // namespace rb
