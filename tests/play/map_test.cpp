/*
 * Play tests that run the game on foot and check the city map: panning and zooming, a target of
 * the player's own, the guidance arrow, paid hints and map pieces. Input goes in as text commands
 * through Do, Run lets game time pass, and the results are read back from scene objects,
 * singletons, Prefs and logged events. StartOnFoot keeps what is saved, so a second call in a test
 * checks what outlives a restart; tests that need a blank save quit and remove the data folder
 * first. Time must be run between an input and its check wherever the effect takes frames to show.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/prefs/pref_arrays.h"
#include "core/score/score_manager.h"
#include "platform/input/devices.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/placement.h"
#include "platform/ui/text.h"
#include "platform/ui/world_pin.h"
#include "services/config/firebase_init_hdz.h"
#include "support/on_foot_test.h"
#include "world/guidance/waypoint_ak.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/guidance/waypoint_set.h"
#include "world/map/map_hint_counter.h"
#include "world/map/map_pointer.h"
#include "world/map/touch_camera.h"
#include "world/props/destroy_and_save_objs.h"

namespace rb {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class CityMap : public OnFootTest {
 protected:
  // Named throws when no object has the name, so this tells a hidden object from a shown one, and
  // a missing one ends the test with an exception.
  static bool Shown(std::string_view name) { return Named(name).active(); }
  static Camera& MapCamera() { return *Named("Cam_Map").Get<Camera>(); }
  static MapHintCounter& Hints() { return *MapHintCounter::Instance; }
  // The counter's routes and current hint are read from its serialised form, by field name, so
  // renaming either field there breaks these two helpers at run time, not at compile time.
  static int Routes() { return TypeOf<MapHintCounter>().Write(&Hints())["routes"].AsInt(); }
  static std::string HintedRoute() { return TypeOf<MapHintCounter>().Write(&Hints())["currentMapSet"].AsString(); }

  // The same button closes the map again, so this must be called only while it is closed. A failed
  // ASSERT leaves this helper alone; the calling test goes on.
  void OpenMap() {
    Do("tap op:VehicleCamera.MapCam_Switch");
    Run(0.5f);
    ASSERT_TRUE(MapCamera().running());
  }
  // The taps come 0.1 s apart to count as one double tap, and the 0.3 s after them lets the map
  // act on it before the caller checks. Coordinates count from the top left.
  void DoubleTap(int x, int y) {
    Do(fmt::format("tap {},{}", x, y));
    Run(0.1f);
    Do(fmt::format("tap {},{}", x, y));
    Run(0.3f);
  }
  // Walks the last few steps onto a map piece.
  void Collect(std::string_view piece) {
    // The player is put 6 units to the side first, so that he reaches the piece by walking into
    // it. The item is not touched after the walk, as collecting may have removed it.
    Object& item = Named(fmt::format("{}/Item", piece));
    Do(fmt::format("place {} 0 {}", item.position().x + 6, item.position().z));
    Run(0.5f);
    Do(fmt::format("goto {}/Item 20", piece));
    Run(0.5f);
  }
};

TEST_F(CityMap, FingersPanAndZoomTheMapAndTwoAtOnePointDoNoHarm) {
  StartOnFoot();
  OpenMap();
  Object& camera = Named("Cam_Map");
  EXPECT_LT(Distance(camera.position(), Player().position() + Vec3(-52, 272, -58)), 0.01f);

  Do("finger 1 down 600 400");
  Do("finger 1 move 700 400");
  // An orthographic camera shows twice its size over the screen's height, so a pixel is 2 * size /
  // height units. With size 160 and a height of 720, a drag of 100 pixels to the right moves the
  // camera 100 * 320 / 720 = 44.4 units to its left.
  EXPECT_NEAR(glm::dot(camera.position() - (Player().position() + Vec3(-52, 272, -58)), camera.right()),
              -100 * MapCamera().orthographicSize * 2 / MapCamera().pixelSize().y, 0.05f)
      << "the map follows the finger";

  Do("finger 2 down 900 400");
  Do("finger 2 move 1000 400");  // 200 pixels apart, then 300
  // The size scales by the old distance over the new: 160 * 200 / 300 = 106.7, so spreading the
  // fingers zooms in.
  EXPECT_NEAR(MapCamera().orthographicSize, 160 * 200 / 300.f, 0.01f);
  // The distance goes from 300 to 0 and then to 10. Neither step gives a usable ratio, since one
  // divides by zero and the other would shrink the size to nothing, so the zoom must stay at 106.7
  // through both.
  Do("finger 2 move 700 400");  // on top of the first
  Do("finger 2 move 710 400");
  EXPECT_TRUE(std::isfinite(camera.position().x));
  EXPECT_NEAR(MapCamera().orthographicSize, 160 * 200 / 300.f, 0.01f) << "no zoom across a zero distance";

  Do("finger 2 up 710 400");
  const Vec3 before = camera.position();
  // Finger 1 is at 700,400 already, so this move has no length. The camera could shift only if the
  // drag were still measured from a point left over from the two-finger gesture.
  Do("finger 1 move 700 400");
  EXPECT_EQ(camera.position(), before) << "the one finger left starts a new drag";
  Do("finger 1 up 700 400");

  const float size = MapCamera().orthographicSize;
  input::FeedWheel(-4);
  Run(1);
  EXPECT_GT(MapCamera().orthographicSize, size) << "the wheel zooms out";
  Do("tap op:VehicleCamera.MapCam_Switch");
  EXPECT_FALSE(MapCamera().running());
}

// Near the crash site the park's name passes under the first map's hint: it must not show through, nor stay away after.
// The title, the errands, the key, the help and the first map's hint: a name under any of them goes quiet, and only
// while.
TEST_F(CityMap, NoDistrictsNameRunsUnderTheMapsOwnWordsAtAnyShapeOfScreen) {
  // The comparisons are strict, so boxes that only share an edge do not overlap: with a ending at
  // x = 100 and b starting there, 100 < 100 is false.
  const auto overlap = [](const Box2& a, const Box2& b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
  };
  for (const glm::ivec2 size : {glm::ivec2(960, 720), glm::ivec2(1024, 768), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    options.run.screenSize = size;
    StartOnFoot();
    // The double tap further down uses up the first map's hint, and the save is kept between
    // sizes. The key has to go before the map opens, or the hint would not show at the next size.
    Prefs::Delete("Map_Tutorial_Target");  // a first map at each size
    Do("place 106 0 242 0");
    OpenMap();
    ASSERT_TRUE(Shown("map_target_tutorial"));
    const Object &view = Named("button_map_bckgr"), &legend = Named("map_legend");
    const std::vector<const Object*> covers = {&*view.Find("Title"), &*legend.Find("Key"), &*legend.Find("Help"),
                                               &Named("mapQuestList"), &Named("map_target_tutorial")};
    std::vector<std::pair<const Object*, Ref<Text>>> names;
    for (const Object* child : Named("button_map_bckgr").children()) {
      if (child->Get<WorldPin>() && child->Get<Text>()) names.emplace_back(child, child->Get<Text>());
    }
    // A name's text must be enabled exactly when no visible cover lies over it. The count of names
    // under the hint goes out by reference, so the caller can tell whether the case came up at
    // all.
    const auto expectQuietOnlyUnderWords = [&](int& underHint) {
      for (const auto& [pin, text] : names) {
        const Box2 at = Placement::Of(*pin).OnScreen();
        bool covered = false;
        for (const Object* cover : covers) {
          const bool under = cover->active() && overlap(at, Placement::Of(*cover).OnScreen());
          // The loop does not stop at the first cover found, because a name under two covers must
          // still be counted for the hint.
          covered |= under;
          underHint += under && cover->name() == "map_target_tutorial";
        }
        EXPECT_NE(text->enabled(), covered) << pin->name();
      }
    };
    int underHint = 0;
    expectQuietOnlyUnderWords(underHint);
    // Without at least one name under the hint, the check above would pass without having tried
    // the hint.
    EXPECT_GT(underHint, 0) << "a name should lie under the hint here";
    DoubleTap(size.x / 3, size.y / 2);
    ASSERT_FALSE(Shown("map_target_tutorial"));
    // One more frame gives the names time to come back after the hint has gone.
    Run(Driver::kFrame);
    int none = 0;
    expectQuietOnlyUnderWords(none);
    EXPECT_EQ(none, 0);
  }
}

TEST_F(CityMap, ADoubleTapSetsTheTargetAndAnotherTakesItAway) {
  StartOnFoot();
  OpenMap();
  EXPECT_TRUE(Shown("map_target_tutorial")) << "the first map says how";
  DoubleTap(400, 300);
  const MapPointer& pointer = *MapPointer::Instance;
  ASSERT_TRUE(pointer.isTargetSet);
  EXPECT_FALSE(Shown("map_target_tutorial")) << "and goes once he has done it";
  const Vec3 marker = Named("MapTarget(Clone)").position();
  // Taps count y from the top and the camera from the bottom, hence 1 - 300 / 720 = 0.58 of the
  // height. The ray's origin is at the camera and not on the ground, so only x and z are compared,
  // and loosely.
  const Vec3 ground = MapCamera().ScreenRay(MapCamera().pixelSize() * Vec2(400 / 1280.f, 1 - 300 / 720.f)).origin;
  EXPECT_LT(glm::length(Vec2(marker.x, marker.z) - Vec2(ground.x, ground.z)), 200) << "it stands where he tapped";

  DoubleTap(900, 500);
  EXPECT_FALSE(pointer.isTargetSet) << "wherever the second double tap lands";
  Run(0.1f);
  EXPECT_THROW(Named("MapTarget(Clone)"), std::exception);

  // While a paid hint leads him, he is asked first.
  WaypointControllerAK::Instance->isMapHintActive = true;
  // With a hint active the double tap only brings up the dialog; the target is set by its
  // confirming button.
  DoubleTap(500, 400);
  EXPECT_FALSE(pointer.isTargetSet);
  ASSERT_TRUE(Shown("dialog_customMapTarget"));
  Do("tap name:setCustomMapTargetButton");
  EXPECT_TRUE(pointer.isTargetSet);
  EXPECT_FALSE(Shown("dialog_customMapTarget"));
}

// Seen from above the city is mostly roofs; a target on one would stand where no walk reaches it.
TEST_F(CityMap, ATargetTappedOnARoofStandsOnTheGroundBesideItAndIsReachedOnFoot) {
  StartOnFoot();
  OpenMap();
  std::optional<glm::ivec2> tap;
  std::optional<RayHit> roof;
  // Scans a grid 50 pixels apart for the first point whose ray hits something higher than 3 units.
  // Both loops stop once tap is set, so roof still holds the hit that belongs to it.
  for (int y = 200; y <= 550 && !tap; y += 50) {
    for (int x = 500; x <= 1100 && !tap; x += 50) {
      const Ray ray = MapCamera().ScreenRay(MapCamera().pixelSize() * Vec2(x / 1280.f, 1 - y / 720.f));
      roof = Raycast(ray.origin, ray.direction, kInfinity, LayerMask::All(), Triggers::kIgnore);
      if (roof && roof->point.y > 3) tap = glm::ivec2(x, y);
    }
  }
  // Both optionals are dereferenced below, so the test has to stop here if the scan found nothing.
  ASSERT_TRUE(tap) << "no roof in sight";
  DoubleTap(tap->x, tap->y);
  ASSERT_TRUE(MapPointer::Instance->isTargetSet);
  const Vec3 marker = Named("MapTarget(Clone)").position();
  EXPECT_LT(marker.y, 2) << "1.3 over the ground";
  EXPECT_LT(glm::length(Vec2(marker.x, marker.z) - Vec2(roof->point.x, roof->point.z)), 30);

  Do("tap op:VehicleCamera.MapCam_Switch");
  Run(0.5f);
  Do("goto MapTarget(Clone) 60");
  Run(0.5f);
  EXPECT_FALSE(MapPointer::Instance->isTargetSet) << "reached";
  EXPECT_FALSE(WaypointControllerAK::Instance->controllerActive);
}

// A target that the guidance drops, at a death, a doorway or the arrow's off button, goes from the ground and the map
// with it: walked over later, it would end the quest he had taken up since.
TEST_F(CityMap, ATargetThatTheGuidanceDropsGoesAndLeavesTheNextQuestAlone) {
  // Three ways to lose the guidance, each from a blank save and a fresh target.
  for (const std::string_view drop : {"death", "doorway", "arrow off"}) {
    SCOPED_TRACE(drop);
    Quit();
    std::filesystem::remove_all(dataFolder());  // with no quest followed as the target is set
    StartOnFoot(R"("RCONF_DISABLE_ARROW_BUTTON": "rcdiarbu")");
    OpenMap();
    DoubleTap(875, 340);
    ASSERT_TRUE(MapPointer::Instance->isTargetSet);
    // Copied by value, since the marker is expected to be gone by the time the spot is walked
    // over.
    const Vec3 target = Named("MapTarget(Clone)").position();
    Do("tap op:VehicleCamera.MapCam_Switch");
    Run(0.5f);
    if (drop == "death") {
      PlayerHealth::Instance->TakeDamage(1000, "ZombieTag", nullptr, {}, Vec3(0), true);
      ASSERT_TRUE(RunUntil([] { return Shown("continueWastedPanel"); }, 5));
      Do("tap op:Start_Wasted_Finish");
      ASSERT_TRUE(RunUntil([] { return !PlayerHealth::Instance->isDead; }, 20));
      Run(1);
      // Execute with its reply ignored, rather than Do: there may be no advertisement to close,
      // and that must not fail the test.
      driver().Execute("tap op:Close");  // the advertisement that may follow a death
    } else if (drop == "doorway") {
      Do("place Door_Church");
    } else {
      Do("tap name:disableArrow_button");
    }
    Run(2);
    EXPECT_FALSE(MapPointer::Instance->isTargetSet);
    // FindByName gives null for a missing object where Named would throw.
    EXPECT_EQ(FindByName("MapTarget(Clone)"), nullptr);

    WaypointControllerAK::Instance->SetQuest("1");
    // Walks over where it stood.
    Do(fmt::format("place {} 0 {} 90", target.x - 6, target.z));
    // He starts 6 units short of the spot, turned towards it, and two seconds of walking are to
    // take him across. A target left behind would count as reached and switch off quest 1.
    Do("key W down");
    Run(2);
    Do("key W up");
    EXPECT_TRUE(WaypointControllerAK::Instance->controllerActive);
    EXPECT_EQ(WaypointControllerAK::Instance->activeSet, "1");
  }
}

// A target of his own is a detour: reached, taken away or given up at a door, the arrow goes back to the quest he was
// on.
TEST_F(CityMap, AfterHisOwnTargetTheArrowTakesUpTheQuestHeLeftForIt) {
  // Behind the church door the quest's own step is out of reach, so there the arrow is expected to
  // point at the exit.
  const struct {
    std::string_view end;
    const char* guided;  // the quest's step, or the way out towards it
  } kCases[] = {{"reached", "Waypoint_Camp_Road"},
                {"taken away", "Waypoint_Camp_Road"},
                {"a doorway", "Exit_Church"},
                {"left for another visit", "Waypoint_Camp_Road"}};
  for (const auto& [end, guided] : kCases) {
    SCOPED_TRACE(end);
    Quit();
    std::filesystem::remove_all(dataFolder());
    StartOnFoot();
    WaypointControllerAK::Instance->SetQuest("1");
    ASSERT_EQ(WaypointControllerAK::Instance->CurrentWaypoint()->name(), "Waypoint_Camp_Road");
    OpenMap();
    DoubleTap(875, 340);
    ASSERT_TRUE(MapPointer::Instance->isTargetSet);
    if (end == "reached") {
      Do("tap op:VehicleCamera.MapCam_Switch");
      Run(0.5f);
      Do("goto MapTarget(Clone) 60");
      Run(0.5f);
    } else if (end == "taken away") {
      // While a target is set, a double tap anywhere on the map removes it.
      DoubleTap(600, 500);
    } else if (end == "a doorway") {
      Do("tap op:VehicleCamera.MapCam_Switch");
      Run(0.5f);
      Do("place Door_Church");
      Run(2);
    } else {
      Run(0.1f);  // the save is written at the end of a frame
      StartOnFoot();
    }
    EXPECT_FALSE(MapPointer::Instance->isTargetSet);
    // Fetched only now, because the last case has restarted the game and an earlier reference
    // could belong to the run before.
    WaypointControllerAK& guidance = *WaypointControllerAK::Instance;
    EXPECT_TRUE(guidance.controllerActive);
    EXPECT_EQ(guidance.activeSet, "1");
    EXPECT_EQ(Prefs::GetString("CurrentWaypointSet"), "1") << "and is taken up at the next start too";
    ASSERT_TRUE(guidance.CurrentWaypoint());
    EXPECT_EQ(guidance.CurrentWaypoint()->name(), guided);
    const Vec3 marker = Named("TargetMarker(Clone)").position();
    EXPECT_LT(Distance(marker, guidance.CurrentWaypoint()->position()), 2) << "the marker stands over it";
  }
}

TEST_F(CityMap, ASavedClipStandsAsideWhileTheMapIsOpen) {
  StartOnFoot();
  // A fatal failure inside a helper returns from the helper only; this wrapper makes it end the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(RecordAndSaveAClip());
  OpenMap();
  // Where the clip's card stood over play, the map takes a double tap.
  DoubleTap(200, 300);
  EXPECT_TRUE(MapPointer::Instance->isTargetSet);
  Do("tap op:VehicleCamera.MapCam_Switch");
  Run(0.5f);
  EXPECT_TRUE(Shown("imageGIF")) << "and comes back with play";
}

TEST_F(CityMap, AHintIsBoughtByTheDialogAndAPieceIsCountedOnceForGood) {
  StartOnFoot(R"("ZombieScore": 120, "RCONF_MAP_HINT_INTERVAL": "3")");
  EXPECT_EQ(Routes(), 20);
  EXPECT_EQ(Hints().mapHintPrice, 50);
  Hints().EnableHintCounter();
  // The interval is 3 s: nothing may show after 2 s, and the offer must be up after 3.5 s.
  Run(2);
  EXPECT_FALSE(Shown("dialog_maphint"));
  Run(1.5f);
  ASSERT_TRUE(Shown("dialog_maphint"));
  Do("tap op:mapManager.MapHint_Coins");
  EXPECT_FALSE(Shown("dialog_maphint"));
  // 120 coins less the price of 50.
  EXPECT_EQ(Prefs::GetInt("ZombieScore"), 70);
  const std::string route = HintedRoute();
  ASSERT_THAT(route, testing::StartsWith("MapHint_"));

  // The prefix "MapHint_" has 8 characters, so substr(8) leaves the piece's suffix: "MapHint_7"
  // would give "Pickup_map7".
  const std::string piece = "Pickup_map" + route.substr(8);
  firebase_init_hdz::isFirebaseInit = true;
  // Reading the events also empties the log, so this drops whatever came before the pickup.
  Events("analytics");
  Collect(piece);
  EXPECT_EQ(Prefs::GetInt("COUNT_MAP"), 1);
  EXPECT_EQ(Prefs::GetInt("MapScore"), 1);
  EXPECT_TRUE(Shown("mapPiecesPanel"));
  EXPECT_EQ(Routes(), 19);
  EXPECT_EQ(HintedRoute(), "") << "the hint has led him there";
  // Kept in a variable because a second call would no longer return these events, and two checks
  // need them.
  const std::vector<std::string> logged = Events("analytics");
  EXPECT_THAT(logged, IsSupersetOf({"map_found", "map_score_1", "map_pieces_panel"}));
  EXPECT_THAT(logged, Contains("map_location_" + route.substr(8)));
  EXPECT_THAT(destroyAndSaveObjs::Instance->namesOfDestroyedObjects, Contains(piece));

  // Restarts on the same save: the piece must stay collected and the counter active, while the
  // price follows the new setting.
  StartOnFoot(R"("RCONF_MAP_HINT_COST": "7")");
  EXPECT_THROW(Named(piece), std::exception);
  EXPECT_EQ(Routes(), 19);
  EXPECT_EQ(Hints().mapHintPrice, 7);
  EXPECT_TRUE(PrefArrays::GetBool("HintCounterActive"));
}

// It would hold the world behind the achievements and let it go when closed, or lie under a story dialog or the wasted
// banner.
TEST_F(CityMap, NoHintIsOfferedOverAMenuOrAStoryDialogNorWhileHeLiesDead) {
  StartOnFoot(R"("RCONF_MAP_HINT_INTERVAL": "1")");
  Hints().EnableHintCounter();
  Do("tap op:OpenAchievementsPanel");
  Run(1.5f);
  EXPECT_FALSE(Shown("dialog_maphint")) << "over the achievements";
  Do("tap op:CloseAchievementsPanel");

  Do("call HubDialogs.Dialog_AcidGun_Found");
  // An offer held back is not made later by itself, so the counter is restarted; otherwise the
  // next check would pass with no offer due.
  Hints().ResetCounter();
  Run(1.5f);
  EXPECT_FALSE(Shown("dialog_maphint")) << "under a story dialog";
  Do("tap name:dialog_acidgunfound/Card/Buttons/Ok");

  Do("call PlayerHealth.Death");
  Hints().ResetCounter();
  Run(1.5f);
  EXPECT_FALSE(Shown("dialog_maphint")) << "over his fall";
}

TEST_F(CityMap, NoHintIsOfferedWhileTheArrowLeadsOrWhenNoPieceIsLeft) {
  StartOnFoot(R"("RCONF_MAP_HINT_INTERVAL": "1")");
  // Only the flag is set, with no quest behind it, to show that the flag alone holds the offer
  // back.
  WaypointControllerAK::Instance->controllerActive = true;
  Hints().EnableHintCounter();
  Run(1.5f);
  EXPECT_FALSE(Shown("dialog_maphint"));
  WaypointControllerAK::Instance->controllerActive = false;
  Run(1.5f);
  EXPECT_FALSE(Shown("dialog_maphint")) << "the lapsed offer waits for a restart";
  Hints().ResetCounter();
  Run(1.5f);
  EXPECT_TRUE(Shown("dialog_maphint"));
  Do("tap op:mapManager.Exit_Dialog_MapHint");

  // Takes all 20 pieces off the list without collecting them, leaving the counter no route to
  // choose.
  for (int n = 1; n <= 20; ++n) Hints().RemoveMapFromList(Named(fmt::format("Pickup_map{}/Item", n)));
  Hints().SetMapHint();
  EXPECT_EQ(HintedRoute(), "");
  Hints().ResetCounter();
  Run(1.5f);
  EXPECT_FALSE(Shown("dialog_maphint"));

  Hints().DisableHintCounter();
  // Hints() after this start reads the state that was loaded, which shows that switching the
  // counter off was saved.
  StartOnFoot();
  EXPECT_FALSE(TypeOf<MapHintCounter>().Write(&Hints())["hintCounterActive"].AsBool());
}

TEST_F(CityMap, TheTwentiethPieceShowsTheHospitalKey) {
  // Both counts start one short of 20 while the pieces themselves are still in the city, so a
  // single pickup completes the set.
  StartOnFoot(R"("COUNT_MAP": 19, "MapScore": 19)");
  EXPECT_FALSE(Named("Key_Hospital").active());
  Collect("Pickup_map7");
  EXPECT_EQ(Prefs::GetInt("COUNT_MAP"), 20);
  EXPECT_TRUE(Prefs::Has("Scientist_HQ_Revealed"));
  EXPECT_TRUE(Shown("dialog_maps_collected"));
  // activeSelf reads the item's own switch, which can be on while the closed map above it keeps it
  // from showing.
  EXPECT_TRUE(Named("mapUI_scientist").activeSelf()) << "on the map";
  EXPECT_TRUE(Named("Key_Hospital").active());

  StartOnFoot();
  EXPECT_TRUE(Named("Key_Hospital").active()) << "until it is taken";
  // He left before the dialog's offer of the last errand, which is in the map's list all the same.
  EXPECT_TRUE(Named("Quest_2").Get<WaypointSet>()->mapItem->activeSelf());
}

}  // namespace
}  // namespace rb
