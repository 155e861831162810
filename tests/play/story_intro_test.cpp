#include <gmock/gmock.h>

#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/model_renderer.h"
#include "platform/storage/prefs.h"
#include "platform/ui/placement.h"
#include "platform/ui/text.h"
#include "services/config/firebase_init_hdz.h"
#include "support/game_test.h"

namespace rb {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kFreshCity = R"({"City_Gameplay": "ci"})";

class StoryIntro : public GameTest {
 protected:
  void StartFresh(std::string_view prefs = kFreshCity) {
    Start("A_MainMap", prefs);
    firebase_init_hdz::isFirebaseInit = true;
  }
  static bool Shown(std::string_view name) { return Named(name).active(); }
  static std::string Words(std::string_view panel, std::string_view label) {
    return Named(panel).FindDescendant(label)->Get<Text>()->text();
  }
  static std::string HintText(std::string_view hint) {
    return Named(hint).FindDescendant("Label")->Get<Text>()->text();
  }
  void Press(std::string_view key, float seconds = 0.2f) {
    Do(fmt::format("key '{}' down", key));
    Run(seconds);
    Do(fmt::format("key '{}' up", key));
  }
  // Runs on while noting whether the crash site's camera is ever the one looking.
  bool CrashCameraSeenWithin(float seconds) {
    bool seen = false;
    driver().onFrame = [&] { seen = seen || Shown("CameraAfterCrash"); };
    Run(seconds);
    driver().onFrame = nullptr;
    return seen;
  }
};

TEST_F(StoryIntro, ANewPlayerFliesCrashesAndLearnsEveryControlOnTheWayToTheBuggy) {
  StartFresh();
  Run(1);
  EXPECT_TRUE(Shown("CameraPeople") && Shown("Cabin") && Shown("button_skip_intro") && Shown("FlightCaption"));
  EXPECT_FALSE(Shown("Player") || Shown("Cam_Moto") || Shown("Player_Buttons"));
  const float aisleStart = Named("CameraPeople").position().z;
  Run(6);
  EXPECT_GT(Named("CameraPeople").position().z, aisleStart + 3);

  // The plane comes apart on cue, then the crash site, then the lesson.
  bool blasted = false, zombieSeen = false;
  driver().onFrame = [&] {
    blasted = blasted || Shown("EngineBlast");
    zombieSeen = zombieSeen || Shown("CabinZombie");
  };
  ASSERT_TRUE(RunUntil([] { return Shown("CameraAfterCrash"); }, 30));
  driver().onFrame = nullptr;
  EXPECT_TRUE(blasted && zombieSeen);
  EXPECT_FALSE(Shown("FlightCaption"));  // the park, hours later, is no flight
  EXPECT_TRUE(Shown("CrashSiteFire"));
  EXPECT_FALSE(Prefs::Has("Plane_Crash_Done"));
  ASSERT_TRUE(RunUntil([] { return Prefs::Has("Plane_Crash_Done"); }, 11));
  Run(0.2f);
  EXPECT_TRUE(Shown("Player") && Shown("Cam_Moto") && Camera::Main()->object().name() == "Cam_Moto");
  EXPECT_FALSE(Shown("PlaneAllObjs") || Shown("button_skip_intro"));
  EXPECT_NEAR(glm::distance(Named("Player").position(), Named("Crash_Player").position()), 0, 0.5f);

  // No finger has touched the screen, so the hints speak of keys.
  ASSERT_TRUE(Shown("UI_swipe_move"));
  EXPECT_EQ(HintText("UI_swipe_move"), "Walk with <color=coin>W A S D</color>");
  Run(2);
  EXPECT_TRUE(Shown("button_skip_tutorial"));
  Press("W", 1);
  EXPECT_FALSE(Shown("UI_swipe_move"));
  Do("mouse 120 0");
  Run(3);
  EXPECT_TRUE(Prefs::Has("Tutorial_Move_Img") && Prefs::Has("Tutorial_Rotate_Img"));
  EXPECT_FALSE(Shown("UI_swipe_rotate"));  // the look came before its hint, which then stays away

  ASSERT_TRUE(Shown("TutorialBlocker1"));
  Do("goto TutorialPipe 30");
  Run(0.5f);
  EXPECT_TRUE(Prefs::Has("Pipe_Found"));
  EXPECT_FALSE(Shown("TutorialBlocker1"));
  EXPECT_TRUE(Shown("UI_shoot") && Shown("shootToggle"));

  Do("goto TriggerZombie 30");
  Run(0.5f);
  ASSERT_TRUE(Shown("ZOMBIE_Pilot_stab_TUTORIAL"));
  EXPECT_FALSE(Shown("UI_shoot"));
  Do("fight 30");  // he shambles up slowly
  ASSERT_TRUE(RunUntil([] { return Shown("dialog_firstcoin"); }, 3));
  Run(5);  // the body is taken away
  EXPECT_THAT(Events("analytics"), Contains("tutorial_zombie_killed"));
  EXPECT_TRUE(Shown("button_weaponselect"));
  Press("Return");
  Run(0.5f);

  Do("goto TriggerSurvivor 30");
  Run(0.5f);
  EXPECT_TRUE(Shown("MaleSurvivor") && Shown("ArrowsSurvivor"));
  ASSERT_TRUE(Shown("TutorialBlocker2"));
  Do("goto MaleSurvivor 30");
  Run(0.5f);
  ASSERT_TRUE(Shown("dialog_survivor_explanation"));
  Press("Return");
  Run(0.5f);
  EXPECT_FALSE(Shown("TutorialBlocker2") || Shown("ArrowsSurvivor"));
  EXPECT_TRUE(Shown("ArrowsCar") && Shown("MapLabels"));
  // A pause on the way leaves the map to the tutorial's end.
  Do("tap op:pauseMap");
  Do("tap op:unpauseMap");
  EXPECT_FALSE(Shown("button_map"));

  Do("goto TutorialCarDoor 30");
  Run(0.5f);
  EXPECT_TRUE(Shown("UI_entercar"));
  EXPECT_TRUE(Shown("TutorialBlocker3"));
  Press("E");
  Run(1);
  EXPECT_TRUE(Prefs::Has("Tutorial_Passed") && Shown("button_map"));
  EXPECT_FALSE(Shown("TutorialBlocker3") || Shown("UI_entercar") || Shown("button_skip_tutorial") ||
               Shown("ArrowsCar"));
  EXPECT_THAT(Events("analytics"), Contains("tutorial_done"));
  // Out of the lane and through the park gate.
  Do("goto Journey_1 40");

  // The next visit opens on the city, with the wreck still burning.
  Start("A_MainMap", kFreshCity);
  Run(1);
  EXPECT_FALSE(Shown("PlaneAllObjs") && Shown("Cabin"));
  EXPECT_TRUE(Shown("CrashSiteFire") && Shown("Player") && Camera::Main()->object().name() == "Cam_Moto");
  EXPECT_FALSE(Shown("UI_swipe_move") || Shown("UI_move") || Shown("TutorialBlocker1"));
}

// A video in the menu can dress him before his first visit.
TEST_F(StoryIntro, HeFliesInTheOutfitHeChoseInTheMenu) {
  StartFresh(R"({"City_Gameplay": "ci", "Skin_6_Unlocked": "sk_6", "6_choosed": "6ch"})");
  Run(1);
  EXPECT_EQ(std::string(Named("PlayerFigure").Get<ModelRenderer>()->model().name()), "skins/6");
}

// The rain falls round whichever camera looks, down to the first thing under each drop: over the flight's cameras that
// must be the cabin's roof, or a player who chose rain before his first visit sees it fall in the aisle.
TEST_F(StoryIntro, TheRainMeetsTheCabinsRoof) {
  StartFresh(R"({"City_Gameplay": "ci", "Weather_Rain": "wr"})");
  for (const float at : {2.f, 12.f}) {
    Run(at - Time::sinceSceneLoad());
    const Camera& camera = *Camera::Main();
    const std::optional<RayHit> roof =
        Raycast(camera.position() + kUp * 11.f, -kUp, 11, LayerMask::All(), Triggers::kIgnore);
    ASSERT_TRUE(roof) << camera.name();
    EXPECT_LT(Distance(roof->point, camera.position()), 3) << camera.name();
  }
}

// The first shot glides up the aisle at head height past the seated passengers and holds at both ends; the second looks
// at him from across the aisle. A head may pass by at the picture's edge on the way, but none may fill a side of it,
// and none but his may stand large in a held picture, at any shape of screen.
TEST_F(StoryIntro, NoPassengersHeadFillsThePictureInTheCabin) {
  constexpr float kHat = 0.32f;  // half the side of a box that holds a head with its hat or hair
  for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    options.run.screenSize = size;
    StartFresh();
    std::vector<Ref<Object>> heads;
    for (Object* seated : Named("Cabin").children()) {
      if (!seated->name().starts_with("Passenger_") && seated->name() != "PlayerFigure") continue;
      Ref<Object> head =
          Spawn(R"({"active": false, "position": [0, 0.29, 0], "components": {"JointFollower": {"joint": "head"}}})");
      head->SetParent(seated, Object::Keep::kLocalPose);
      head->SetActive(true);
      heads.push_back(head);
    }
    ASSERT_EQ(heads.size(), 8u);
    const Camera& aisle = *Named("CameraPeople").Get<Camera>();
    const Camera& across = *Named("CameraSecond").Get<Camera>();
    struct Widest {
      float width = 0;
      std::string whose;
    } held, gliding;
    const Vec3 start = aisle.position(), end = Named("CameraPeopleEnd").position();
    driver().onFrame = [&] {
      const bool inAisle = Shown("CameraPeople");
      if (!inAisle && !Shown("CameraSecond")) return;
      const Camera& camera = inAisle ? aisle : across;
      const bool still =
          !inAisle || Distance(aisle.position(), start) < 0.01f || Distance(aisle.position(), end) < 0.1f;
      Widest& widest = still ? held : gliding;
      for (const Ref<Object>& head : heads) {
        const Object& seated = *head->parent();
        if (!seated.active() || (!inAisle && seated.name() == "PlayerFigure")) continue;
        Box2 box{Vec2(1), Vec2(0)};
        bool ahead = true, seenByTheLens = false;
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 at = camera.WorldToViewport(
              head->position() + kHat * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
          ahead = ahead && at.z > 0.05f;
          seenByTheLens = seenByTheLens || (at.z > 0.05f && Box2{Vec2(0), Vec2(1)}.Contains(Vec2(at)));
          box.low = glm::min(box.low, Vec2(at));
          box.high = glm::max(box.high, Vec2(at));
        }
        // A head reaching past the lens, and seen, fills the picture.
        const float width = ahead ? std::min(box.high.x, 1.f) - std::max(box.low.x, 0.f) : seenByTheLens ? 1.f : 0.f;
        if ((!ahead || (box.high.y > 0 && box.low.y < 1)) && width > widest.width) {
          widest = {width,
                    fmt::format("{} in {} at {:.1f} s", seated.name(), camera.object().name(), Time::sinceSceneLoad())};
        }
      }
    };
    ASSERT_TRUE(RunUntil([] { return Shown("CameraAfterCrash"); }, 30));
    driver().onFrame = nullptr;
    EXPECT_LT(held.width, 0.17f) << held.whose;
    EXPECT_LT(gliding.width, 0.3f) << gliding.whose;
  }
}

// The cabin takes a moment to come up; a pause tapped meanwhile brought the whole HUD back over the flight on resume.
TEST_F(StoryIntro, TheHudIsGoneFromTheFirstFrameOfTheFlight) {
  StartFresh();
  for (const std::string_view control : {"op:pauseMap", "op:MapCam_Switch", "op:Open_CarSelect_Panel"}) {
    EXPECT_FALSE(driver().Execute(fmt::format("tap {}", control))["ok"].AsBool()) << control;
  }
  Run(1);
  EXPECT_FALSE(Shown("gameGUI"));
}

TEST_F(StoryIntro, ASkipEndsTheFlightForGoodAtAnyPoint) {
  for (const float skipAt : {0.5f, 12.f, 26.f}) {
    SCOPED_TRACE(fmt::format("skipped after {} s", skipAt));
    std::filesystem::remove_all(dataFolder());
    StartFresh();
    const Vec3 aisleStart = Named("CameraPeople").position();
    Run(skipAt);
    Do("tap op:SkipIntro");
    Run(0.2f);
    EXPECT_TRUE(Prefs::Has("Plane_Crash_Done"));
    EXPECT_THAT(Events("analytics"), Contains("tutorial_intro_skipped"));
    EXPECT_TRUE(Shown("Player") && Shown("UI_swipe_move") && Shown("CrashSiteFire"));
    EXPECT_FALSE(Shown("PlaneAllObjs"));
    Press("W", 1);
    // Whatever was left of the flight never comes back, nor does the tutorial start again.
    EXPECT_FALSE(CrashCameraSeenWithin(40));
    EXPECT_EQ(Camera::Main()->object().name(), "Cam_Moto");
    EXPECT_FALSE(Shown("UI_swipe_move") || Shown("UI_move"));
    if (skipAt < 1.75f) {
      EXPECT_EQ(Named("CameraPeople").position(), aisleStart);
    }
  }
}

TEST_F(StoryIntro, TheTutorialSkipLeavesNoHintBehindAndStillWantsTheCar) {
  StartFresh();
  Run(1);
  Do("tap op:SkipIntro");
  Run(2.5f);
  Press("W", 0.3f);  // the swipe look hint is now on its way
  Do("tap op:SkipTutorialButton");
  Run(3);
  for (const auto* hint :
       {"UI_move", "UI_rotate", "UI_jump", "UI_shoot", "UI_swipe_move", "UI_swipe_rotate", "UI_swipe_jump"}) {
    EXPECT_FALSE(Shown(hint)) << hint;
  }
  for (const auto* key :
       {"Tutorial_Skipped", "Tutorial_Move_Img", "Tutorial_Rotate_Img", "Pipe_Found", "Tutorial_CarSelect"}) {
    EXPECT_TRUE(Prefs::Has(key)) << key;
  }
  EXPECT_FALSE(Prefs::Has("Tutorial_Passed"));
  EXPECT_NEAR(glm::distance(Named("Player").position(), Named("Tutorial_Skip").position()), 0, 0.5f);
  EXPECT_THAT(Events("sounds"), Contains("pickups/coin"));  // the first coin was put under his feet
  EXPECT_FALSE(Shown("TutorialBlocker1") || Shown("TutorialBlocker2") || Shown("MaleSurvivor") ||
               Shown("button_skip_tutorial"));
  EXPECT_TRUE(Shown("TutorialBlocker3") && Shown("ArrowsCar") && Shown("button_weaponselect"));
  EXPECT_THAT(Events("analytics"), Contains("tutorial_skipped"));
  EXPECT_EQ(Prefs::GetInt("COUNT_MAP"), 1) << "the first map piece was put under his feet too";
  EXPECT_EQ(Words("mapPiecesPanel", "Title"), "THE TORN MAP") << "nobody has named its maker to him";
  Do("tap op:Exit_Map_Pieces_Panel");

  Do("goto TutorialCarDoor 20");
  Do("tap op:Enter_Car");
  Run(1);
  EXPECT_TRUE(Prefs::Has("Tutorial_Passed"));
  EXPECT_FALSE(Shown("dialog_firstcoin"));
}

// Sal tells of himself and his map in the tutorial; whoever skipped it learns of him from his note in the safe house.
TEST_F(StoryIntro, WhoeverSkippedTheTutorialIsToldOfSalByHisNote) {
  for (const bool skipped : {false, true}) {
    SCOPED_TRACE(skipped ? "skipped" : "taken");
    StartFresh(
        skipped ? R"({"City_Gameplay": "ci", "Plane_Crash_Done": "x", "Tutorial_Passed": "x", "Tutorial_Skipped": "s"})"
                : R"({"City_Gameplay": "ci", "Plane_Crash_Done": "x", "Tutorial_Passed": "x"})");
    Do("call HubPanels.Open_Map_Pieces_Panel");
    EXPECT_EQ(Words("mapPiecesPanel", "Title"), skipped ? "THE TORN MAP" : "SAL'S MAP");
    Do("call HubPanels.Exit_Map_Pieces_Panel");
    Do("call HubDialogs.Dialog_Safehouse");
    EXPECT_EQ(Words("dialog_safehouse", "Text").find("a van driver called Sal") != std::string::npos, skipped);
    EXPECT_THAT(Words("dialog_safehouse", "Text"), HasSubstr("Hunt for <color=coin>Sal's map</color>"));
  }
}

// The car button shows once the lane is skipped, and its DRIVE seats him in Sal's buggy without walking up to it.
TEST_F(StoryIntro, DrivingOffFromTheCarPanelPassesTheTutorialToo) {
  StartFresh();
  Run(1);
  Do("tap op:SkipIntro");
  Run(2.5f);
  Do("tap op:SkipTutorialButton");
  Run(1);
  Do("tap op:Exit_Map_Pieces_Panel");
  Do("tap op:Open_CarSelect_Panel");
  Run(0.5f);
  Do("tap op:Select_Button_Activate");
  Run(1);
  EXPECT_TRUE(Prefs::Has("Tutorial_Passed"));
  EXPECT_FALSE(Shown("TutorialBlocker3") || Shown("ArrowsCar"));
  EXPECT_TRUE(Shown("WaypointArrow")) << "the first journey leads on from the lane";
  EXPECT_THAT(Events("analytics"), Contains("tutorial_done"));
}

// One who has been to the safe house and asks for the tutorial again gets the destination bar back once it is passed.
TEST_F(StoryIntro, ATutorialTakenAgainKeepsTheDestinationsAwayUntilItIsPassed) {
  StartFresh(R"({"City_Gameplay": "ci", "RCONF_FAST_TRAVEL_ENABLED": "on", "FastTravelEnabled": 1,
                 "CurrentWaypointInSet0": 5, "DiscoveredSets": "AwEB|01"})");
  Run(1);
  Do("tap op:SkipIntro");
  Run(2.5f);
  EXPECT_FALSE(Shown("chooseDestinationBar")) << "over the skip button, and a way out of the lane";
  Do("tap op:SkipTutorialButton");
  Run(1);
  Do("tap op:Exit_Map_Pieces_Panel");
  Do("goto TutorialCarDoor 20");
  Do("tap op:Enter_Car");
  Run(1);
  ASSERT_TRUE(Prefs::Has("Tutorial_Passed"));
  EXPECT_TRUE(Shown("chooseDestinationBarInCar"));
}

TEST_F(StoryIntro, ASkipPutsAwayWhicheverSwipeHintIsUp) {
  struct Case {
    const char* when;
    bool match, walks, looks;
    const char* hint;
  };
  for (const Case& c : {Case{"city, before a step", false, false, false, "UI_swipe_move"},
                        Case{"city, after walking", false, true, false, "UI_swipe_rotate"},
                        Case{"city, after looking", false, true, true, "UI_swipe_jump"},
                        Case{"match, before a step", true, false, false, "UI_swipe_move"},
                        Case{"match, after walking", true, true, false, "UI_swipe_rotate"}}) {
    SCOPED_TRACE(c.when);
    std::filesystem::remove_all(dataFolder());
    StartFresh(c.match ? R"({"Multiplayer_Gameplay": "m"})" : kFreshCity);
    Run(1);
    // By keys alone, so that the mouse can look.
    if (!c.match) Press("Return");
    Run(2.5f);
    if (c.walks) {
      Press("W", 0.3f);
      Run(2);
    }
    if (c.looks) {
      Do("mouse 120 0");
      Run(1.3f);
    }
    ASSERT_TRUE(Shown(c.hint));
    Press("K");
    Run(0.5f);
    EXPECT_FALSE(Shown(c.hint));
  }
}

TEST_F(StoryIntro, LeavingTheCityMidTutorialPassesItQuietly) {
  StartFresh();
  Run(1);
  Do("tap op:SkipIntro");
  Do("goto TutorialPipe 30");
  Do("goto TriggerZombie 30");
  Run(0.5f);
  ASSERT_TRUE(Shown("ZOMBIE_Pilot_stab_TUTORIAL"));
  Events("analytics");
  // The scene goes, and the zombie with it, but nobody killed him.
  Do("call mapManager.LoadScene_SameScene");
  Run(3);
  EXPECT_THAT(Events("analytics"), Not(Contains("tutorial_zombie_killed")));
  EXPECT_TRUE(Prefs::Has("Tutorial_Passed") && Prefs::Has("Tutorial_CarSelect"));
  EXPECT_FALSE(Shown("TutorialBlocker1") || Shown("TutorialBlocker2") || Shown("UI_swipe_move"));

  // Lost the app after the intro: passed at the next start, with no fuss and no teleport.
  std::filesystem::remove_all(dataFolder());
  StartFresh(R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone"})");
  Run(1);
  EXPECT_TRUE(Prefs::Has("Tutorial_Passed") && Prefs::Has("Pipe_Found"));
  EXPECT_FALSE(Shown("TutorialBlocker1") || Shown("TutorialBlocker2") || Shown("UI_swipe_move"));
  EXPECT_NEAR(glm::distance(Named("Player").position(), Named("SafeHouse_Respawn").position()), 0, 1);
  EXPECT_THAT(Events("analytics"), Not(Contains("tutorial_skipped")));
  // He can fight at once, and the lane's pipe does not lie there to be found, and taught, a second time.
  EXPECT_TRUE(Shown("shootToggle") && Shown("jumpToggle") && Shown("button_weaponselect"));
  Do("place Tutorial_Pipe");
  Run(1);
  EXPECT_FALSE(Shown("UI_shoot"));
  EXPECT_THAT(Events("analytics"), Not(Contains("tutorial_pipe_found")));
}

TEST_F(StoryIntro, ATutorialPlayedAgainGivesBackTheTorchHeHadFound) {
  StartFresh(R"({"City_Gameplay": "ci", "Torch_Found": "torf"})");
  Run(1);
  Do("tap op:SkipIntro");
  Run(2.5f);
  EXPECT_FALSE(Shown("button_torchUI")) << "not while he learns to walk";
  Do("tap op:SkipTutorialButton");
  Run(1);
  EXPECT_TRUE(Shown("button_torchUI"));
}

class MatchTutorial : public StoryIntro {};

TEST_F(MatchTutorial, TheFirstMatchTeachesMovingLookingShootingAndTheWeaponButton) {
  StartFresh(R"({"Multiplayer_Gameplay": "m"})");
  Run(0.5f);
  EXPECT_FALSE(Shown("Weapon_2")) << "the gun is handed over at the shooting step";
  EXPECT_FALSE(Shown("PlaneAllObjs") && Shown("Cabin"));
  EXPECT_TRUE(Shown("UI_swipe_move") && Shown("Player_Joys"));
  EXPECT_FALSE(Shown("MatchScores")) << "an empty board before anyone plays";
  // With no board to make room for, the clip's buttons stay by the torch, their captions clear of the hint.
  const Box2 hint = Placement::Of(Named("UI_swipe_move")).OnScreen();
  const Box2 caption = Placement::Of(Named("BtnRec/Label")).OnScreen();
  EXPECT_TRUE(hint.low.x >= caption.high.x || caption.low.x >= hint.high.x || hint.low.y >= caption.high.y ||
              caption.low.y >= hint.high.y);
  Run(2);
  EXPECT_TRUE(Shown("button_skip_tutorial"));
  Press("W", 0.5f);
  EXPECT_TRUE(Prefs::Has("Multiplayer_Tutorial_Move_Img"));
  Run(2);
  Do("mouse 120 0");
  Run(1.5f);
  EXPECT_TRUE(Prefs::Has("Multiplayer_Tutorial_Shoot_Img") && Prefs::Has("Weapon_2_Unlocked"));
  EXPECT_TRUE(Shown("Weapon_2"));
  // The gun it hands over, clear of the match's camera button and the ammunition.
  ASSERT_TRUE(Shown("UI_shoot_match"));
  EXPECT_FALSE(Shown("UI_shoot"));
  EXPECT_THAT(Named("UI_shoot_match").GetInChildren<Text>()->text(), AllOf(HasSubstr("fire"), Not(HasSubstr("pipe"))));
  EXPECT_FALSE(Overlap("UI_shoot_match", "button_camera_gameui") || Overlap("UI_shoot_match", "AmmoLabelMain"));
  Press("Mouse Left", 0.3f);
  Run(1.5f);
  EXPECT_TRUE(Prefs::Has("Multiplayer_Tutorial_Weapon_Select_Img"));
  EXPECT_FALSE(Shown("UI_shoot_match"));
  EXPECT_TRUE(Shown("UI_gun_select") && Shown("button_weaponselect"));
  EXPECT_FALSE(Overlap("UI_gun_select", "AmmoLabelMain"));
  Press("Tab");
  Run(0.5f);
  Do("tap op:Exit_WeaponsSelect_Panel");
  Run(0.5f);
  EXPECT_TRUE(Prefs::Has("Multiplayer_Tutorial_Passed"));
  EXPECT_FALSE(Shown("UI_gun_select") || Shown("button_skip_tutorial"));
  EXPECT_TRUE(Shown("MatchScores"));
  EXPECT_TRUE(Shown("button_torchUI")) << "every match hands out a torch";
  EXPECT_THAT(Events("analytics"), Contains("tutorial_done_multiplayer"));
}

TEST_F(MatchTutorial, AFirstMatchLeftByQuittingTheAppIsTaughtAgainFromTheStart) {
  StartFresh(R"({"Multiplayer_Gameplay": "m", "Multiplayer_Tutorial_Move_Img": "mtumov",
                 "Multiplayer_Tutorial_Shoot_Img": "mtutsi", "Multiplayer_Tutorial_Weapon_Select_Img": "mtutwsi"})");
  Run(2.5f);
  ASSERT_TRUE(Shown("UI_swipe_move"));
  Press("W", 0.5f);
  Run(2);
  EXPECT_FALSE(Shown("UI_swipe_move"));
  Do("mouse 120 0");
  Run(1.5f);
  EXPECT_TRUE(Shown("UI_shoot_match"));
  Press("Mouse Left", 0.3f);
  Run(1.5f);
  EXPECT_TRUE(Shown("UI_gun_select"));
}

TEST_F(MatchTutorial, ASkipDuringTheShootingStepStopsIt) {
  StartFresh(R"({"Multiplayer_Gameplay": "m"})");
  Run(2.5f);
  Press("W", 0.5f);
  Run(2);
  Do("mouse 120 0");
  Run(0.3f);
  Do("tap op:SkipTutorialButton");
  Run(2);
  EXPECT_FALSE(Shown("UI_shoot_match") || Shown("UI_swipe_rotate") || Shown("UI_swipe_move"));
  EXPECT_TRUE(Prefs::Has("Multiplayer_Tutorial_Passed") && Prefs::Has("Multiplayer_Tutorial_Skipped"));
  EXPECT_EQ(Prefs::GetString("Multiplayer_Tutorial_Weapon_Select_Img"), "mtuwsi");
  EXPECT_TRUE(Shown("button_torchUI"));
}

TEST_F(MatchTutorial, APlayerPastTheCityTutorialNeverSeesIt) {
  StartFresh(R"({"Multiplayer_Gameplay": "m", "Tutorial_Passed": "tutpass"})");
  Run(3);
  EXPECT_TRUE(Prefs::Has("Multiplayer_Tutorial_Passed"));
  EXPECT_EQ(Prefs::GetString("Multiplayer_Tutorial_Weapon_Select_Img"), "mtutwsi");
  EXPECT_FALSE(Shown("UI_swipe_move") || Shown("UI_move") || Shown("button_skip_tutorial"));
}

}  // namespace
}  // namespace rb
