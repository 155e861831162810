/*
 * Plays the game's rides from the passenger's side: the metro, the freight train and the cargo
 * plane. Text commands sent through the driver place, walk and tap, the clock is run forward, and
 * named objects, saved prefs and static ride flags are then read back. A test starts a session
 * from a fragment of JSON prefs, boards through a fixture helper and then leaves, pauses, dies or
 * travels. ASSERT guards the steps that later ones rely on, as a check made without being aboard
 * would prove nothing.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/player/player_health.h"
#include "core/prefs/pref_arrays.h"
#include "garage/achievements/achievement_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/storage/prefs.h"
#include "platform/ui/joystick.h"
#include "platform/ui/text.h"
#include "support/story_test.h"
#include "world/guidance/waypoint_ak.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/metro/enter_subway.h"
#include "world/metro/subway_controller.h"
#include "world/rides/rides.h"

namespace rb {
namespace {

// The stations in the order of the line, from the train's first stop.
constexpr std::array<std::string_view, 4> kStations{"Orvik", "Tolvy", "Centrum", "Espanya"};

// An ASSERT inside a helper returns from that helper alone. A test that needs the boarding to have
// worked therefore wraps the call in ASSERT_NO_FATAL_FAILURE, or asserts enterSubway::isInSubway
// itself straight afterwards.
class Metro : public StoryTest {
 protected:
  // Walks in from the street at that station, and on to the train's door.
  void GoDownAndBoard(std::string_view station) {
    Do(fmt::format("place Street_{}", station));
    Run(0.5f);
    Do(fmt::format("goto Cylinder_{} 20", station));
    // The underground has to be active before he heads for the train door. The wait gives up after
    // 5, and the helper then ends without trying the door.
    ASSERT_TRUE(RunUntil([&] { return Named("buildings_metro_all").active(); }, 5));
    Run(2);
    // The walk ends early when the door opens a dialog over the sticks.
    driver().Execute("goto TrainDoor 40");
    Run(0.5f);
  }
  // With the battery fitted, aboard at Tolvy.
  void BoardAtTolvy(std::string_view morePrefs = "") {
    // The argument is spliced in among the members of a JSON object, so it must come without
    // braces or a leading comma. Given "ZombieScore": 500, the result is "Subway_Unlocked":
    // "subunl", "ZombieScore": 500; given nothing, no comma is written.
    StartOnFoot(fmt::format(R"("Subway_Unlocked": "subunl"{}{})", morePrefs.empty() ? "" : ", ", morePrefs));
    GoDownAndBoard("Tolvy");
    // GoDownAndBoard does not report whether the door let him in, so that is settled here. It also
    // catches a failed ASSERT inside that helper, which would otherwise go unnoticed.
    ASSERT_TRUE(enterSubway::isInSubway);
  }
};

TEST_F(Metro, WithoutTheBatteryTheTrainSendsHimToFindIt) {
  StartOnFoot();
  GoDownAndBoard("Centrum");
  // The door answers with the dialog instead of taking him in, so both sides are checked: the
  // dialog is up, and neither the boarding flag nor the unlock pref has been set.
  EXPECT_TRUE(Named("dialog_findbattery").active());
  EXPECT_FALSE(enterSubway::isInSubway);
  EXPECT_FALSE(Prefs::Has("Subway_Unlocked"));
}

TEST_F(Metro, ACoinDroppedOntoTheStandingTrainWaitsForHim) {
  StartOnFoot();
  GoDownAndBoard("Centrum");  // no battery: the train stands
  const Ref<Object> coin = Spawn(R"({"prefab": "pickups/coin"})");
  // One unit above the wagon's origin, so the coin comes down onto the wagon and not onto the
  // platform beside it.
  coin->SetPosition(Named("Wagon_1").position() + kUp);
  Run(0.5f);
  // The reference has to refer to a live coin still: neither the wagon nor its door may have
  // collected or destroyed it.
  EXPECT_TRUE(coin);
}

TEST_F(Metro, FromTheBatteryToAllFourStations) {
  // The battery is found but Subway_Unlocked is left out, which is the one state in which boarding
  // plays the start-up sequence. BoardAtTolvy skips it by setting that pref.
  StartOnFoot(R"("Batter_Found": "bf")");
  GoDownAndBoard("Orvik");
  // The start-up sequence runs, and unlocks the metro only at its end.
  Run(4);
  EXPECT_TRUE(enterSubway::isInSubway);
  // Aboard but not yet unlocked: the pref appears at the end of the sequence, and so serves below
  // as the signal that it has finished. It must come within 3 more seconds.
  EXPECT_FALSE(Prefs::Has("Subway_Unlocked"));
  ASSERT_TRUE(RunUntil([] { return Prefs::Has("Subway_Unlocked"); }, 3));
  EXPECT_TRUE(Named("startMetroEngineAchievementController").Get<AchievementController>()->IsCompleted());
  // Two panels lie over the cab once the metro is unlocked. Both are closed before the train's
  // controls are expected to show.
  Do("tap op:Exit_Dialog_MetroUnlocked");
  Do("tap op:CloseAchievementsPanel");
  EXPECT_TRUE(Named("trainGUI").active());

  // Both views, the horn and the lamp.
  Do("tap op:CameraSwitch");
  EXPECT_TRUE(Named("CamInside").active());
  Do("tap op:CameraSwitch");
  EXPECT_TRUE(Named("CamFront").active());
  Do("tap op:Subway_Horn");
  Do("tap op:Front_Light_Blink");
  EXPECT_THAT(Events("sounds"), testing::Contains("world/metro_horn"));

  // Starts at 1 because he boarded at station 0, Orvik. For Tolvy and Centrum a pass is drive, get
  // off and board again; for Espanya, at index 3, it is drive and get off for good.
  for (size_t i = 1; i < kStations.size(); ++i) {
    const std::string_view station = kStations[i];
    DriveTrainTo(station);
    // The text is read on arrival at each station. Only its unit is checked, since the number in
    // front of it depends on where the train came to rest.
    const std::string readout = Named("Readouts").FindDescendant("Value")->Get<Text>()->text();
    EXPECT_THAT(readout, testing::EndsWith(" M"));
    if (i == kStations.size() - 1) {
      // The fourth station completes the round and sends him up.
      EXPECT_TRUE(Named("visit4MetrostationsoAchievementController").Get<AchievementController>()->IsCompleted());
      Do("tap op:Exit_Dialog_GoOutside");
    }
    LeaveTrainAt(station);
    if (i + 1 < kStations.size()) GoDownAndBoard(station);
    // The expected value follows the loop: true after Tolvy and Centrum, where he has just boarded
    // again, and false after Espanya, where he went up.
    EXPECT_EQ(enterSubway::isInSubway, i + 1 < kStations.size()) << station;
  }
  // Four stations although the train was driven to only three, so Orvik, where he first boarded,
  // has to count as visited too.
  EXPECT_EQ(PrefArrays::GetStringArray("VisitedMetroStations").size(), 4u);
  EXPECT_GT(Prefs::GetInt("COUNT_DEATHS_METRO"), 0) << "the train runs over those on the track";
}

TEST_F(Metro, TheStartUpWaitsOutThePauseMenu) {
  StartOnFoot(R"("Batter_Found": "bf")");
  GoDownAndBoard("Orvik");
  ASSERT_TRUE(enterSubway::isInSubway);
  Do("back");
  // Longer than the sequence needs. In the test above it ends between 4 and 7 seconds after
  // boarding, so 8 seconds under the menu would have unlocked the metro if the pause did not hold
  // it.
  Run(8);
  EXPECT_FALSE(Prefs::Has("Subway_Unlocked")) << "it ran on under the menu";
  Do("back");
  // The sequence must go on after the menu closes, not be dropped by it.
  ASSERT_TRUE(RunUntil([] { return Prefs::Has("Subway_Unlocked"); }, 6));
  Do("tap op:Exit_Dialog_MetroUnlocked");
  Do("tap op:CloseAchievementsPanel");
  EXPECT_TRUE(Named("trainGUI").active());
}

// The tunnel seen from the train is lit as the platform is, not as the sky outside would light it.
TEST_F(Metro, TheTrainsViewsAreLitAsIndoorsByDayToo) {
  // The prefs ask for daylight, the case in which the sky outside and the lighting of the platform
  // differ.
  ASSERT_NO_FATAL_FAILURE(BoardAtTolvy(R"("Weather_Day": "wd", "Daytime_Firsttime": "daytimefirstime")"));
  const Camera& own = *Named("Cam_Moto").Get<Camera>();
  // The walking camera is the yardstick for both train views. It must itself clear to a colour, or
  // matching it would not show that the sky is left out.
  ASSERT_EQ(own.clear, Camera::Clear::kColor);
  for (int view = 0; view < 2; ++view) {
    // Guards against comparing the walking camera with itself, which would pass whatever the
    // train's views did.
    ASSERT_NE(Camera::Main().get(), &own);
    EXPECT_EQ(Camera::Main()->clear, own.clear) << Camera::Main()->name();
    Do("tap op:CameraSwitch");
  }
}

TEST_F(Metro, APauseHoldsTheTrainAndDeathTakesHimOff) {
  ASSERT_NO_FATAL_FAILURE(BoardAtTolvy());
  Do("hold op:TrainAcce_OnPointerDown");
  Run(3);
  Do("back");
  // The button is still held as the menu opens, since no release was sent. The pause itself has to
  // end the acceleration, or the train would drive off again on resuming.
  EXPECT_FALSE(subwayController::isTrainAccelerating);
  const Vec3 paused = Named("Wagon_3").position();
  Run(5);
  // Exact equality is intended: a held train must not creep even by a rounding error.
  EXPECT_EQ(Named("Wagon_3").position(), paused) << "it stands where the menu found it";
  Do("back");
  Run(5);
  EXPECT_TRUE(Named("trainGUI").active());
  // With the pedal let go by the pause, the train has only its remaining speed. It must roll
  // between 20 and 40 further and be at rest within these 5 seconds, which the next second
  // confirms.
  const Vec3 stopped = Named("Wagon_3").position();
  EXPECT_GT(Distance(stopped, paused), 20) << "then coasts on from there";
  EXPECT_LT(Distance(stopped, paused), 40) << "to a stop";
  Run(1);
  EXPECT_EQ(Named("Wagon_3").position(), stopped);
  EXPECT_LT(Distance(Player().position(), Named("WagonPos").position()), 0.01f) << "he rode on in the cab";

  PlayerHealth::Instance->TakeDamage(1000, "ZombieTag", nullptr, {}, Vec3(0), true);
  // Time for the death to play out and the offer to be revived to come up, so that its button is
  // there to tap.
  Run(3.5f);
  Do("tap op:ContinueAfter_SaveMe_Coins");  // he has no coins
  ASSERT_TRUE(RunUntil([] { return !PlayerHealth::Instance->isDead; }, 20));
  EXPECT_FALSE(enterSubway::isInSubway);
  // Respawning at the safe house has to undo the whole boarding: the flag, the line's own objects,
  // his attachment to the train and its controls. He would otherwise go on moving with the wagon
  // from far away.
  EXPECT_FALSE(Named("MetroLine").activeSelf());
  EXPECT_EQ(Player().parent(), nullptr);
  EXPECT_FALSE(Named("trainGUI").active());
  EXPECT_LT(Distance(Player().position(), Named("SafeHouse_Respawn").position()), 0.5f);
}

// Revived where he fell, he rides on with the train's controls and none of the walking sticks over its pedals.
TEST_F(Metro, AReviveAboardGivesBackTheTrainsControlsAlone) {
  // The ZombieScore of 500 is what sets this apart from the test above. The same tap, made there
  // with no coins, ends at the safe house; here he is revived where he fell.
  ASSERT_NO_FATAL_FAILURE(BoardAtTolvy(R"("ZombieScore": 500)"));
  PlayerHealth::Instance->TakeDamage(1000, "ZombieTag", nullptr, {}, Vec3(0), true);
  Run(3.5f);
  Do("tap op:ContinueAfter_SaveMe_Coins");
  Run(0.5f);
  ASSERT_TRUE(enterSubway::isInSubway);
  EXPECT_TRUE(Named("trainGUI").active());
  for (const char* stick : {"Movement", "Shoot"}) EXPECT_FALSE(Joystick::Find(stick)->enabled()) << stick;
  // Showing the controls is not enough, as they could come back dead. The pedal is pressed again
  // and has to set the acceleration flag.
  Do("hold op:TrainAcce_OnPointerDown");
  Run(2);
  EXPECT_TRUE(subwayController::isTrainAccelerating);
}

// Got off as the train still rolls backwards, he is not swept back in by its door.
TEST_F(Metro, HeGetsOffATrainThatStillRolls) {
  ASSERT_NO_FATAL_FAILURE(BoardAtTolvy());
  // Forwards, coasting, then backwards, so that the train is moving in reverse when he gets off
  // and its door comes towards him.
  Do("hold op:TrainAcce_OnPointerDown");
  Run(6);
  Do("release op:TrainAcce_OnPointerDown");
  Run(4);
  Do("hold op:TrainRev_OnPointerDown");
  Run(4);
  // The exit is tapped before the reverse pedal is let go, so he leaves a train that is still
  // under power.
  Do("tap op:Exit_Subyway_Unocked");
  Do("release op:TrainRev_OnPointerDown");
  const Vec3 off = Player().position();
  Run(4);
  EXPECT_FALSE(enterSubway::isInSubway);
  EXPECT_EQ(Player().parent(), nullptr);
  // Half a unit of leeway over 4 seconds: standing clear, he must be neither carried along nor
  // pushed by the wagon.
  EXPECT_LT(Distance(Player().position(), off), 0.5f);
  Do("goto TrainDoor 10");
  Run(0.5f);
  EXPECT_TRUE(enterSubway::isInSubway) << "and walks in once it stands";
}

TEST_F(Metro, ZombiesOnThePlatformLetTheRiderGo) {
  ASSERT_NO_FATAL_FAILURE(BoardAtTolvy());
  // Six units to the rider's right and at his height, near enough for a runner to go after him if
  // it took him for a target.
  const Vec3 at = Player().position() + Player().right() * 6.f;
  const Ref<Object> runner =
      Spawn(fmt::format(R"({{"prefab": "enemies/runner", "position": [{}, {}, {}]}})", at.x, at.y, at.z));
  Run(2);
  // The slow pace is compared exactly, since it is the sign that the runner has not begun a chase.
  EXPECT_EQ(runner->Get<NavAgent>()->speed, 0.5f) << "it ran after him";
}

// He boarded with no pet out, so there were none to hide, and then won one.
TEST_F(Metro, APetWonOnBoardJoinsHimOnlyWhenHeGetsOff) {
  ASSERT_NO_FATAL_FAILURE(
      BoardAtTolvy(R"("RCONF_RANDOM_OFFER_ENABLED": "on", "AllWeaponsUnlocked": 1, "AllCarsUnlocked": 1)"));
  // The offer is called up directly instead of waiting for the game to make one, which keeps the
  // timing of the test fixed.
  Do("call RandomOffers.ShowAnOffer");
  Do("tap op:ShowRewardedAd_RandomOffer");
  Run(7);
  // Makes sure that the offer really was the pet. With any other reward the two checks on pet1_obj
  // would say nothing about it.
  ASSERT_TRUE(Prefs::Has("Pet_1_Active"));
  EXPECT_FALSE(Named("pet1_obj").active()) << "riding along in the cab";
  Do("tap op:Exit_Subyway_Unocked");
  EXPECT_TRUE(Named("pet1_obj").active());
}

TEST_F(Metro, EachArrivalChimesOnceForTheWholeTrain) {
  StartOnFoot(R"("Subway_Unlocked": "subunl")");
  GoDownAndBoard("Orvik");
  ASSERT_TRUE(enterSubway::isInSubway);
  // The result is dropped on purpose. Reading the sounds empties the list, so the count at the end
  // covers the drive alone and not the walk down to the platform.
  Events("sounds");
  Do("hold op:TrainAcce_OnPointerDown");
  ASSERT_TRUE(RunUntil([] { return Named("Screen_Tolvy").active(); }, 40));
  Run(2.5f);  // the wagons behind his pass the platform too
  Do("release op:TrainAcce_OnPointerDown");
  // Exactly one: none would mean a silent arrival, and more that the wagons behind set the chime
  // off again.
  EXPECT_EQ(std::ranges::count(Events("sounds"), "ui/error_station"), 1);
}

TEST_F(Metro, TheTrainsEngineIsHeardNearItNotFromEveryPlatform) {
  StartOnFoot(R"("Subway_Unlocked": "subunl")");
  SoundDevice& device = GetSystem<AudioSystem>().UseDevice(SoundDevice::OpenLoopback());
  const Object& cab = Named("Wagon_3");
  // The train alone, as it idles where it was left. This device plays only while it is listened to, so what began
  // before is let ring out first.
  const auto level = [&] {
    // Done anew for each measurement, so that sources which have appeared since the last one are
    // silenced as well. Whatever sits within Wagon_3 is left on.
    for (const Ref<AudioSource>& source : FindAll<AudioSource>()) {
      if (!source->object().IsWithin(cab)) source->SetEnabled(false);
    }
    float power = 0;
    int samples = 0;
    // The 180 frames below zero let older sound ring out, and the 12 from zero on are measured.
    // The device is listened to in both stretches, because skipping it would leave the old sound
    // waiting in front of the new.
    for (int frame = -180; frame < 12; ++frame) {
      driver().RunFrames(1);
      for (const Vec2 sample : device.Listen(RoundToInt(SoundDevice::kLoopbackRate * Driver::kFrame))) {
        if (frame < 0) continue;
        // The dot product adds the squares of left and right, while samples counts a pair once.
        // The result is the root of the two channels' mean powers added up: 0.01 on both gives
        // about 0.014.
        power += glm::dot(sample, sample);
        ++samples;
      }
    }
    return std::sqrt(power / static_cast<float>(samples));
  };
  Do("place Street_Espanya");
  Run(0.5f);
  Do("goto Cylinder_Espanya 20");
  ASSERT_TRUE(RunUntil([&] { return Named("buildings_metro_all").active(); }, 5));
  Run(2);
  // Shows that the quiet measured next is due to distance. Without it, a train that had moved
  // close would make the check meaningless.
  EXPECT_GT(Distance(Player().position(), cab.position()), 200);
  EXPECT_LT(level(), 0.0001f) << "three stations away";
  // Only the listener moves between the two measurements, so the change in level comes from his
  // place and not from the train.
  Do("place Metro_Platform_Orvik");
  EXPECT_GT(level(), 0.01f) << "beside it";
}

// On a 4:3 screen, where the top edge is narrowest.
TEST_F(Metro, TheReadoutsAndTheStationKeepClearOfTheCounters) {
  options.run.screenSize = {1024, 768};
  StartOnFoot(Then(AfterFarm(), R"("Subway_Unlocked": "subunl")"));
  GoDownAndBoard("Orvik");
  ASSERT_TRUE(enterSubway::isInSubway);
  Do("hold op:TrainAcce_OnPointerDown");
  // The station's screen has to be showing before its overlap with the counters can mean anything.
  ASSERT_TRUE(RunUntil([] { return Named("Screen_Tolvy").active(); }, 40));
  Do("release op:TrainAcce_OnPointerDown");
  for (const char* counter : {"score_label", "MapCount", "FoodCount", "scoreLabelZombies"}) {
    EXPECT_FALSE(Overlap("Readouts", counter)) << counter;
    EXPECT_FALSE(Overlap("Screen_Tolvy", counter)) << counter;
  }
}

// Boarding a ride here means driving a car into its trigger. The player hangs from the car and the
// car from the ride's CarHolder, and the tests follow those two parent links.
class Rides : public OnFootTest {
 protected:
  // Valid only while he is at the wheel, as on foot he has no parent to dereference. It names
  // whichever car he sits in now, so a test that must follow one car keeps the reference from
  // before a swap.
  Object& Car() { return *Player().parent(); }
  // Gets into the car first and is then placed, with the car, at the given start, from where he
  // drives into the trigger. The last argument says where the car stands now, for a test that
  // boards a second time.
  void DriveOnto(std::string_view from, std::string_view trigger, std::string_view car = "Parking_DUNE_BUGGY") {
    Do(fmt::format("place {}", car));
    Run(0.5f);
    Do("tap op:Enter_Car");
    Run(0.7f);
    Do(fmt::format("place {}", from));
    Run(0.5f);
    Do(fmt::format("goto {} 30", trigger));
    Run(0.5f);
  }
};

TEST_F(Rides, TheFreightTrainCarriesTheCarRoundTheDocks) {
  // FirstDialog_TrainDrive is left out, so this counts as the first ride: the hint must show, and
  // the pref must be written by the time he gets off.
  StartOnFoot(R"("Tutorial_CarSelect": "tutcarsel")");
  DriveOnto("FreightExit", "LoadingTrigger");
  const trainCAM& train = *trainCAM::Instance;
  ASSERT_TRUE(train.isTrainOn);
  EXPECT_EQ(Car().parent()->name(), "CarHolder");
  EXPECT_TRUE(Named("TrainHint").active()) << "the first ride explains itself";
  EXPECT_FALSE(Named("button_camera_gameui").active()) << "the train's views stand in for the car's";
  const Vec3 boarded = Car().position();
  Run(10);
  // About 8 units a second for 10 seconds. The leeway of 8 allows 72 to 88, measured straight from
  // where he boarded.
  EXPECT_NEAR(Distance(Car().position(), boarded), 80, 8);
  Do("tap op:Train_Cam2");
  EXPECT_TRUE(Named("CamTrain2").active());
  Do("tap op:Train_Off");
  Run(1);
  EXPECT_FALSE(train.isTrainOn);
  EXPECT_EQ(Car().parent(), nullptr);
  // He gets off where the train stopped, not back in the yard, and drives off the flatcar.
  const Vec3 stopped = Named("Flatcar").position();
  // Proves that the train halted out on the line. If it had gone back to the yard, the next check
  // could pass there just as well.
  EXPECT_GT(Distance(stopped, Named("FreightExit").position()), 50);
  EXPECT_LT(Distance(Car().position(), stopped), 2);
  EXPECT_TRUE(Named("Cam_Moto").active());
  EXPECT_TRUE(Named("ButtonsSteering").active());
  EXPECT_TRUE(Named("button_camera_gameui").active());
  EXPECT_EQ(Prefs::GetString("FirstDialog_TrainDrive"), "fdtd");
  Do("hold op:CarAccelBack");
  Run(3);
  Do("release op:CarAccelBack");
  Run(1);
  EXPECT_GT(Distance(Car().position(), stopped), 15);
  EXPECT_LT(Car().position().y, 0.3f) << "down on the ground";
  // Rolling off the flatcar must not count as driving onto it, or the ride would start again at
  // once.
  EXPECT_FALSE(train.isTrainOn);
  EXPECT_TRUE(Named("FreightBarrels").active() && !Named("TrainBarrels").active()) << "the cargo came off with the car";
  // The car now comes from the ground beside the stopped train, so the trigger has to work away
  // from the yard and a second time in one session.
  Do("goto LoadingTrigger 30");
  Run(0.5f);
  ASSERT_TRUE(train.isTrainOn);
  EXPECT_TRUE(Named("TrainBarrels").active() && !Named("FreightBarrels").active()) << "and goes back on with the next";
}

TEST_F(Rides, ACrossingsBellRingsOnlyWhileTheTrainRunsBy) {
  StartOnFoot(R"("Tutorial_CarSelect": "tutcarsel")");
  const auto ringing = [](int crossing) {
    return Named(fmt::format("Crossing_{}", crossing)).Get<AudioSource>()->isPlaying();
  };
  Run(1);
  // All four must be silent before the train sets out, so that a bell heard later can be put down
  // to its passing.
  for (int crossing = 1; crossing <= 4; ++crossing) EXPECT_FALSE(ringing(crossing)) << "the train waits in the yard";

  // It sets out for the first crossing, 80 down the line.
  DriveOnto("FreightExit", "LoadingTrigger");
  ASSERT_TRUE(trainCAM::Instance->isTrainOn);
  ASSERT_TRUE(RunUntil([&] { return ringing(1); }, 10));
  // Checked at the moment the first bell starts: a bell answers to a train near its own crossing,
  // not merely to a train that is running.
  EXPECT_FALSE(ringing(2));
  EXPECT_TRUE(RunUntil([&] { return !ringing(1); }, 20)) << "once it is by";
}

// With fast travel offered at the wheel, on a 4:3 screen where the top edge is narrowest.
TEST_F(Rides, TheWayOffIsInReachAndClearOfTheCounters) {
  options.run.screenSize = {1024, 768};
  StartOnFoot(R"("Tutorial_CarSelect": "tutcarsel", "RCONF_FAST_TRAVEL_ENABLED": "on", "FastTravelEnabled": 1,
                 "Achievement Pest Control": 1, "FarmerSavedDialogShown": 1)");
  DriveOnto("FreightExit", "LoadingTrigger");
  ASSERT_TRUE(trainCAM::Instance->isTrainOn);
  // The fast travel bar has to be up, since it is what crowds the top edge. Without it the overlap
  // check would pass on an easier screen.
  ASSERT_TRUE(Named("chooseDestinationBarInCar").active());
  EXPECT_FALSE(Overlap("GetOffTrain", "FoodCount"));
  Do("tap op:Train_Off");
  Run(1);
  EXPECT_FALSE(trainCAM::Instance->isTrainOn);

  // He is still at the wheel after the train, so he is placed and driven on directly. DriveOnto
  // would begin by getting into a car.
  Do("place PlaneExit");
  Run(0.5f);
  Do("goto PlaneTrigger 30");
  Run(0.5f);
  const planeCAM& plane = *Named("PlaneTrigger").Get<planeCAM>();
  ASSERT_TRUE(plane.isPlaneOn);
  EXPECT_FALSE(Overlap("GetOffPlane", "FoodCount"));
  Do("tap op:Plane_Off");
  EXPECT_FALSE(plane.isPlaneOn);
}

TEST_F(Rides, TheCargoPlaneFliesTheCarAndDropsItWhenHeEjects) {
  StartOnFoot(R"("Tutorial_CarSelect": "tutcarsel")");
  DriveOnto("PlaneExit", "PlaneTrigger");
  ASSERT_EQ(Car().parent()->name(), "CarHolder");
  // Long enough for the take-off and the climb past 20.
  Run(14);
  EXPECT_GT(Car().position().y, 20) << "in the air";
  Do("tap op:Plane_Eject");
  EXPECT_EQ(Car().parent(), nullptr);
  // The driver stays with the car as it falls, so Car() remains valid through the whole drop.
  ASSERT_TRUE(RunUntil([&] { return Car().position().y < 1; }, 15));
  EXPECT_FALSE(Named("CargoPlane").Get<Body>()->isKinematic()) << "the plane goes down on its own";
  EXPECT_FALSE(Named("Eject").active());
}

// Set down, the car leaves the plane to finish its flight; it lands and waits, silent, instead of circling for good.
TEST_F(Rides, TheCargoPlaneLandsAndWaitsForTheNextCar) {
  StartOnFoot(R"("Tutorial_CarSelect": "tutcarsel")");
  DriveOnto("PlaneExit", "PlaneTrigger");
  const Object& plane = Named("CargoPlane");
  const AudioSource& engine = *plane.Get<AudioSource>();
  // He leaves early in the flight, so that the plane has nearly all of it still to finish without
  // a car.
  Run(2);
  Do("tap op:Plane_Off");
  ASSERT_TRUE(RunUntil([&] { return !engine.isPlaying(); }, 240));
  // A copy of the position, where plane is a live reference. After another 90 seconds the two must
  // be identical, which rules out a second lap.
  const Vec3 parked = plane.position();
  EXPECT_LT(Distance(parked, Named("Plane_Start").position()), 1) << "back where it waited for the first";
  Run(90);
  EXPECT_EQ(plane.position(), parked);
  EXPECT_FALSE(engine.isPlaying());
  // A landed plane must still be usable: the same car drives in again, and the plane has to take
  // off and its engine to sound once more.
  Do("goto PlaneTrigger 30");
  Run(0.5f);
  ASSERT_TRUE(Named("PlaneTrigger").Get<planeCAM>()->isPlaneOn);
  Run(14);
  EXPECT_GT(plane.position().y, 20) << "it flies the next car";
  EXPECT_TRUE(engine.isPlaying());
}

TEST_F(Rides, TheCargoPlaneSetsTheCarDownOnTheApron) {
  StartOnFoot(R"("Tutorial_CarSelect": "tutcarsel")");
  DriveOnto("PlaneExit", "PlaneTrigger");
  Run(8);
  // Setting down is not ejecting. The car is brought back to PlaneExit from wherever the plane is,
  // while Plane_Eject lets it fall from the air.
  Do("tap op:Plane_Off");
  Run(1);
  EXPECT_EQ(Car().parent(), nullptr);
  EXPECT_LT(Distance(Car().position(), Named("PlaneExit").position()), 1.5f);
}

// The car's own controls would drive it off the flatcar or out of the plane: menus closed on board leave them away.
TEST_F(Rides, MenusClosedOnBoardBringBackOnlyTheRidesButtons) {
  for (const auto& [exit, trigger, off] : {std::tuple{"FreightExit", "LoadingTrigger", "Train_Off"},
                                           std::tuple{"PlaneExit", "PlaneTrigger", "Plane_Off"}}) {
    SCOPED_TRACE(trigger);
    // The hint counts as seen already, so no first-ride dialog stands in the way of the menus
    // opened below.
    StartOnFoot(R"("Tutorial_CarSelect": "tutcarsel", "FirstDialog_TrainDrive": "fdtd")");
    DriveOnto(exit, trigger);
    ASSERT_EQ(Car().parent()->name(), "CarHolder");
    EXPECT_FALSE(Named("ButtonsSteering").active());
    EXPECT_FALSE(Named("button_camera_gameui").active()) << "the ride's view stands in for the car's";
    // The first press opens the pause menu and the second closes it. The achievements panel then
    // does the same by another route, as either one could bring the car's buttons back on closing.
    Do("back");
    Do("back");
    Do("tap op:OpenAchievementsPanel");
    Do("tap op:CloseAchievementsPanel");
    Run(0.5f);
    EXPECT_FALSE(Named("ButtonsSteering").active());
    EXPECT_FALSE(Named("button_camera_gameui").active());
    // The menus must restore something, not leave the screen bare: the pause button has to be
    // there while the car's own controls stay away.
    EXPECT_TRUE(Named("button_pause").active());
    Do(fmt::format("tap op:{}", off));
    Run(1);
    EXPECT_TRUE(Named("ButtonsSteering").active());
    EXPECT_TRUE(Named("button_camera_gameui").active());
  }
}

// A ride carries the car kinematic: the end of a pause leaves it so, instead of dropping it off the flatcar or out of
// the plane.
TEST_F(Rides, APauseOnBoardLeavesTheCarOnTheRide) {
  for (const auto& [exit, trigger] :
       {std::pair{"FreightExit", "LoadingTrigger"}, std::pair{"PlaneExit", "PlaneTrigger"}}) {
    SCOPED_TRACE(trigger);
    StartOnFoot(R"("Tutorial_CarSelect": "tutcarsel", "FirstDialog_TrainDrive": "fdtd")");
    DriveOnto(exit, trigger);
    Object& car = Car();
    ASSERT_EQ(car.parent()->name(), "CarHolder");
    Run(4);
    Do("back");
    Run(1);
    Do("back");
    Run(2);
    // Kinematic means that physics does not move the body, and the ride alone carries it. Made
    // dynamic by the resume, it would fall away from its holder.
    EXPECT_TRUE(car.Get<Body>()->isKinematic());
    EXPECT_LT(Distance(car.position(), car.parent()->position()), 0.01f) << "it stays where the ride holds it";
    // The session ends before its folder is deleted, and the second ride then starts from the
    // given prefs alone, with nothing saved by the first.
    Quit();
    std::filesystem::remove_all(dataFolder());
  }
}

// A car called from the panel takes him off the ride, and the ride's buttons with him.
TEST_F(Rides, AnotherCarFromThePanelEndsTheRide) {
  for (const auto& [exit, trigger, buttons] : {std::tuple("FreightExit", "LoadingTrigger", "RideTrain"),
                                               std::tuple("PlaneExit", "PlaneTrigger", "RidePlane")}) {
    SCOPED_TRACE(trigger);
    StartOnFoot(R"("Tutorial_CarSelect": "tutcarsel", "Car2_Unlocked": "u")");
    DriveOnto(exit, trigger);
    // Kept before the swap, because Car() names the new car afterwards while the one left behind
    // still has to be checked.
    Object& ridden = Car();
    ASSERT_EQ(ridden.parent()->name(), "CarHolder");
    ASSERT_TRUE(Named(buttons).active());
    Do("tap op:Open_CarSelect_Panel");
    Run(0.5f);
    Do("tap op:Arrow_Right");
    Do("tap op:Select_Button_Activate");
    Run(1);
    EXPECT_EQ(Car().name(), "SHERIFF_CAR");
    EXPECT_FALSE(Named(buttons).active());
    EXPECT_FALSE(Named("TrainHint").active());
    EXPECT_TRUE(Named("Cam_Moto").active());
    EXPECT_EQ(ridden.parent(), nullptr) << "left behind";
    Do("hold op:CarAccelForward");
    Do("release op:CarAccelForward");
    Quit();
    std::filesystem::remove_all(dataFolder());
  }
}

// Fast travel takes the car off the ride to the place guided to, rather than leaving it held to the train or the plane
// and carried round far from it.
TEST_F(Rides, FastTravelOnBoardEndsTheRide) {
  for (const auto& [exit, trigger, buttons] : {std::tuple("FreightExit", "LoadingTrigger", "RideTrain"),
                                               std::tuple("PlaneExit", "PlaneTrigger", "RidePlane")}) {
    SCOPED_TRACE(trigger);
    // The ZombieScore pays for the trip, which is confirmed below with the coins button.
    StartOnFoot(R"("Tutorial_CarSelect": "tutcarsel", "FirstDialog_TrainDrive": "fdtd", "ZombieScore": 1000,
                   "RCONF_FAST_TRAVEL_ENABLED": "on", "FastTravelEnabled": 1)");
    DriveOnto(exit, trigger);
    Object& car = Car();
    ASSERT_EQ(car.parent()->name(), "CarHolder");
    Run(3);
    WaypointControllerAK::Instance->SetQuest("1");
    // Copied before the trip, so the check does not depend on which waypoint is current after he
    // arrives.
    const Vec3 there = WaypointControllerAK::Instance->CurrentWaypoint()->position();
    Do("tap op:Dialog_FastTravel");
    Do("tap op:ContinueAfter_FastTravel_Coins");
    Run(3);
    EXPECT_EQ(car.parent(), nullptr);
    EXPECT_LT(Distance(car.position(), there), 2);
    // Off the ride, the body has to go back to ordinary physics, or the car would stand there
    // unable to drive.
    EXPECT_FALSE(car.Get<Body>()->isKinematic());
    EXPECT_FALSE(Named(buttons).active());
    EXPECT_TRUE(Named("Cam_Moto").active());
    EXPECT_TRUE(Named("ButtonsSteering").active());
    Quit();
    std::filesystem::remove_all(dataFolder());
  }
}

// The train leaves the car on board where he died; the plane, in the air, sets it down on the apron.
TEST_F(Rides, DeathOnBoardEndsTheRide) {
  StartOnFoot(R"("Tutorial_CarSelect": "tutcarsel")");
  const std::array<std::tuple<const char*, const char*, const char*, const char*>, 2> rides{
      {{"FreightExit", "LoadingTrigger", "RideTrain", "Flatcar"},
       {"PlaneExit", "PlaneTrigger", "RidePlane", "PlaneExit"}}};
  // Both rides happen in one session here, so the second begins where the first left the car. This
  // holds that place: the parking spot, and then the flatcar.
  std::string_view carAt = "Parking_DUNE_BUGGY";
  for (const auto& [exit, trigger, buttons, leftAt] : rides) {
    SCOPED_TRACE(trigger);
    DriveOnto(exit, trigger, carAt);
    Object& car = Car();
    ASSERT_EQ(car.parent()->name(), "CarHolder") << trigger;
    Run(3);
    PlayerHealth::Instance->TakeDamage(1000, "ZombieTag", nullptr, {}, Vec3(0), true);
    Run(3.5f);
    Do("tap op:ContinueAfter_SaveMe_Coins");  // he has no coins
    ASSERT_TRUE(RunUntil([] { return !PlayerHealth::Instance->isDead; }, 20));
    Run(2.5f);
    driver().Execute("tap op:Close");  // the advertisement after a death
    Run(0.5f);
    EXPECT_FALSE(Named(buttons).active()) << trigger;
    EXPECT_FALSE(Named("TrainHint").active());
    EXPECT_EQ(car.parent(), nullptr) << trigger;
    // The expected place comes from the table: Flatcar for the train, which stops where it is, and
    // PlaneExit for the plane.
    EXPECT_LT(Distance(car.position(), Named(leftAt).position()), 2) << trigger;
    EXPECT_TRUE(Named("Cam_Moto").active());
    carAt = leftAt;
  }
}

}  // namespace
}  // namespace rb
