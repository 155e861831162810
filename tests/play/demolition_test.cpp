/*
 * Plays the demolition mode by taps, held pedals and keys, and judges it by the texts and objects
 * shown, the saved prefs, the sounds and where things stand. StartRun loads the Desert with the
 * mode's key and a run length in the save; the tests then let time pass with Run or RunUntil, and
 * AwaitPanel and AwaitReload carry them over the end of a run into the next scene. Keys saved by
 * one start are still there at the next start of the same test. The score is a static of Manager,
 * so it can outlive a scene. The road runs towards falling x, so whatever lies ahead of the car
 * has a smaller x than the car.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>

#include "core/score/score_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/mixer.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "support/menu_test.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/demolition/manager.h"
#include "vehicles/road/move_object.h"
#include "vehicles/road/roadside_piece.h"

namespace rb {
namespace {

constexpr char kEndScreen[] = "gameOverDemolishion panel";

class DemolitionTest : public MenuTest {
 protected:
  // As the menu leaves things. `morePrefs` is members of a JSON object.
  void StartRun(int seconds, std::string_view morePrefs = R"("DemolishionDialogOK": "ddok")") {
    // A caller's own `morePrefs` replaces the default, so the key that holds back the first-run
    // card must be repeated there unless the card is wanted. It needs at least one member, since a
    // comma stands before it.
    Start("Desert",
          fmt::format(R"({{"Demolishion_Gameplay": "dm", "RCONF_DEMOLITION_TIME": "{}", {}}})", seconds, morePrefs));
    // These 1.6 seconds come off the run's clock, so a run of 3 seconds has less than half of them
    // left when StartRun returns.
    Run(1.6f);
  }
  // Waits up to `seconds` of game time for the panel, then half a second more. The ASSERT leaves
  // only this helper: after a failure the calling test still goes on to its next line.
  void AwaitPanel(std::string_view name, float seconds) {
    const Object& panel = Named(name);
    ASSERT_TRUE(RunUntil([&] { return panel.active(); }, seconds)) << name;
    Run(0.5f);
  }
  void AwaitReload() {
    // The reference must be taken before the new scene replaces the old one. It turns false when
    // the old Manager is destroyed, which is how the reload is noticed; taken too late, it would
    // hold the new Manager and the wait would run out.
    const Ref<Manager> hub = Manager::Instance;
    if (Time::halted()) Press("Close");
    ASSERT_TRUE(RunUntil([&] { return !hub; }, 10));
    Run(0.1f);
  }
  static int Score() { return RoundToInt(Manager::scoreDemolishionPoints); }
  static Vec3 Car() { return VehicleControl::Instance->position(); }
  // Smashes whichever walker is found first. Two calls in a row can reach the same walker, which
  // pays only once, so a test that needs two points has to pick two walkers itself.
  static void SmashOne() { FindFirst<MoveObject>()->PerformCrashDemolishion(); }
};

TEST_F(DemolitionTest, PlaysFromTheMenuToTheEndScreenAndBack) {
  // With three coins a point, 5 smashed walkers must read "+15". The second chance is off, so the
  // end screen follows straight on the end of the clock.
  SetRemote(R"({"rconf_demolition_time": 20, "rconf_demolition_points": 3, "rconf_second_chance": false})");
  StartMenu(R"({"Tutorial_Passed": "tp", "City_Unlocked": "cu"})");
  Press("play");
  Press("Open_CarChoose_For_Demolition");
  Press("Play_Button_Garage");
  AwaitScene("Desert");
  // Taken before anything is smashed, so that the total saved at the end can be checked as this
  // balance plus the run's pay.
  const int coins = ScoreManager::score;
  EXPECT_EQ(FindAll<VehicleControl>(Inactive::kInclude).size(), 1u);
  EXPECT_EQ(TextOf("count down text"), "SMASH!");
  Press("TurnOffDemolitionDialog");
  Run(2);

  Do("hold name:PedalForward");
  AwaitPanel(kEndScreen, 21);
  // The save began without a best score, so the best one now is this run's own, and the end screen
  // must show the same number.
  const int score = static_cast<int>(Prefs::GetFloat("bestDestroyedCars"));
  EXPECT_GE(score, 3);
  EXPECT_EQ(TextOf("ScoreDestroyedCars"), std::to_string(score));
  EXPECT_EQ(TextOf("CoinsEarned/Value"), fmt::format("+{}", score * 3));
  EXPECT_EQ(Prefs::GetInt("ZombieScore"), coins + Score() * 3);
  EXPECT_TRUE(Shown("best_distance_l_dem"));
  EXPECT_FALSE(Shown("city_proposal_button"));
  EXPECT_TRUE(Logged("gamemode_demolition_score"));
  EXPECT_TRUE(RunUntil([] { return VehicleControl::Instance->speed < 5; }, 10));

  Press("garage");
  AwaitScene("Garage");
}

TEST_F(DemolitionTest, SecondChanceComesOnceARunAndNeverAfterARefusal) {
  StartRun(4, R"("DemolishionDialogOK": "ddok", "RCONF_SECOND_CHANCE": "on", "RCONF_SECOND_CHANCE_TIME": "14")");
  AwaitPanel("secondChancePanel", 5);
  Press("RV_Continue_Demolition");
  WatchVideo();
  EXPECT_EQ(TextOf("TimeDemolishion text"), "0:13");
  EXPECT_FALSE(VehicleControl::Instance->brake);
  // Reading the events also clears them, so the count below covers only the two seconds that
  // follow. The first run ended with its warning ticks, and those must not go on into the 14
  // seconds just won.
  Events("sounds");
  Run(2);
  EXPECT_EQ(std::ranges::count(Events("sounds"), "ui/tick"), 0) << "the old warning still runs";
  Do("back");
  EXPECT_TRUE(Shown("options panel"));
  Do("back");
  AwaitPanel(kEndScreen, 14);
  // The warning has to sound again for the end of the added time: ten ticks or more since the last
  // reading.
  EXPECT_GE(std::ranges::count(Events("sounds"), "ui/tick"), 10);

  Press("restart");
  AwaitReload();
  // A restart is a new run, so the offer comes again although it was taken in the run before. This
  // time it is refused, and the run after that must go straight to its end screen.
  AwaitPanel("secondChancePanel", 7);
  Press("Exit_ContinueDemolition");
  Press("restart");
  AwaitReload();
  AwaitPanel(kEndScreen, 7);
}

// The car stood still behind the offer and the video; once it sets off the road ahead fills as it always does.
TEST_F(DemolitionTest, AfterTheSecondChanceTheRoadAheadIsNeverEmpty) {
  StartRun(4, R"("DemolishionDialogOK": "ddok", "RCONF_SECOND_CHANCE": "on", "RCONF_SECOND_CHANCE_TIME": "20")");
  Do("hold name:PedalForward");
  AwaitPanel("secondChancePanel", 5);
  Do("release name:PedalForward");
  // Off just as the next one comes, so that the wait for the one after it is all still to come. Time stands still
  // behind the video.
  const auto fresh = [] {
    // With the car at x = -100, a walker at -290 counts as fresh and one at -285 does not, the
    // limit being -288.
    return std::ranges::any_of(FindAll<MoveObject>(),
                               [](const auto& walker) { return walker->position().x < Car().x - 188; });
  };
  ASSERT_TRUE(RunUntil([] { return VehicleControl::Instance->speed < 0.1f; }, 9));
  // First none that far out, then one: together the two waits catch the moment of arrival. The
  // second alone could be met at once by a walker that had been there for a while.
  ASSERT_TRUE(RunUntil([&] { return !fresh(); }, 9));
  ASSERT_TRUE(RunUntil(fresh, 9));
  Press("RV_Continue_Demolition");
  WatchVideo();
  Do("hold name:PedalForward");
  const float from = Car().x;
  // Starts at the largest value, so that the first look always sets it. The 48 looks, a quarter of
  // a second apart, cover 12 of the 20 seconds won.
  long fewest = std::numeric_limits<long>::max();
  for (int look = 0; look < 48; ++look) {
    Run(0.25f);
    // Those still on their feet within sight ahead.
    fewest = std::min(fewest, std::ranges::count_if(FindAll<MoveObject>(), [](const auto& walker) {
                        const Vec3 at = walker->position();
                        // A walker counts from the car to 200 ahead of it and within 0.05 of the
                        // ground, which leaves out those thrown into the air.
                        return at.x < Car().x && at.x > Car().x - 200 && std::abs(at.y) < 0.05f;
                      }));
  }
  EXPECT_LT(Car().x, from - 400) << "it drove on";
  EXPECT_GE(fewest, 5);
}

// Esc refuses the second chance, as it closes the other dialogs.
TEST_F(DemolitionTest, EscRefusesTheSecondChance) {
  StartRun(4, R"("DemolishionDialogOK": "ddok", "RCONF_SECOND_CHANCE": "on")");
  AwaitPanel("secondChancePanel", 5);
  Do("key Escape down");
  Do("key Escape up");
  Run(0.5f);
  EXPECT_FALSE(Shown("secondChancePanel"));
  EXPECT_TRUE(Shown(kEndScreen));
  // The one key press must not both refuse the offer and open the options, which is what the back
  // key does while driving.
  EXPECT_FALSE(Shown("options panel"));
}

// The run's length and pay come from the remote values, whose mirrors may hold the largest numbers they can.
TEST_F(DemolitionTest, TheLongestRunAndTheHighestPayTheSettingsAllowReadWithoutWrappingRound) {
  StartRun(std::numeric_limits<int>::max());
  Run(2);
  // 35791394 minutes are 2147483640 seconds, which leaves 7 of the 2147483647. The label has to
  // give the full figure although a few seconds have been played.
  EXPECT_EQ(TextOf("TimeDemolishion text"), "35791394:07");

  StartRun(3, R"("DemolishionDialogOK": "ddok", "RCONF_DEMOLITION_POINTS": "2147483647")");
  const auto walkers = FindAll<MoveObject>();
  ASSERT_GE(walkers.size(), 2u);
  // Two different walkers, as one pays only once. Two points at 2147483647 coins each are more
  // than an int holds, so the pay must stop at the largest int and not turn negative.
  for (int i = 0; i < 2; ++i) walkers[i]->PerformCrashDemolishion();
  ASSERT_EQ(Score(), 2);
  AwaitPanel(kEndScreen, 4);
  EXPECT_EQ(TextOf("CoinsEarned/Value"), "+2147483647");
}

TEST_F(DemolitionTest, PauseStopsTheClockAndARestartBeginsAtZero) {
  StartRun(60, R"("DemolishionDialogOK": "ddok", "RCONF_NOINTERSTITIAL_ADS": "on")");
  Press("openOptionsPanel");
  Run(3);
  // 1.6 seconds were played and 3 spent in the options. Had the clock run on behind the panel, it
  // would read about 0:55.
  EXPECT_EQ(TextOf("TimeDemolishion text"), "0:59");
  EXPECT_EQ(Mixer::listenerVolume(), 0);
  Press("Music_Off");

  Do("tap op:restart");
  ASSERT_TRUE(RunUntil([] { return Scenes::loading(); }, 1));
  // A point scored while the restart is still loading goes into the static score. The new scene
  // must set it back to zero, or the next run would begin with it.
  SmashOne();
  ASSERT_EQ(Score(), 1);
  AwaitReload();
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(Mixer::listenerVolume(), 1);
  // The music was turned off before the restart, and that choice has to hold in the new scene,
  // while the listener's volume comes back from the pause.
  EXPECT_FALSE(Shown("MusicObj"));
}

TEST_F(DemolitionTest, ExplanationClosedTooLateLeavesTheEndScreenWhichLeadsToTheCity) {
  // The key for the first-run card is left out on purpose, so the card stays open while the clock
  // runs down behind it. The saved best of 1.0 is what the single point below equals.
  StartRun(3, R"("bestDestroyedCars": 1.0)");
  SmashOne();
  SmashOne();
  EXPECT_EQ(Score(), 1) << "one zombie paid twice";
  AwaitPanel(kEndScreen, 4);
  EXPECT_FALSE(Shown("best_distance_l_dem")) << "the best score was only equalled";
  Press("TurnOffDemolitionDialog");
  Run(2);
  // Closing the card normally leads into the run. Here the run is already over, so neither the
  // driving interface nor the clock may come up under the end screen.
  EXPECT_FALSE(Shown("Game UI"));
  EXPECT_FALSE(Shown("TimeDemolishion label"));

  Press("CityButton_DemolitionProposal");
  AwaitScene("A_MainMap");
  // The way to the city picks the car and swaps the mode keys in the save; if both keys stayed,
  // the next start would find two modes.
  EXPECT_EQ(Prefs::GetInt("selectedCar"), 14);
  EXPECT_TRUE(Prefs::Has("City_Gameplay"));
  EXPECT_FALSE(Prefs::Has("Demolishion_Gameplay"));
}

// Without an advert in between, a second button can be tapped before the first one's scene loads.
TEST_F(DemolitionTest, TheFirstWayOutTakenIsTheOneTaken) {
  StartRun(3, R"("DemolishionDialogOK": "ddok", "RCONF_NOINTERSTITIAL_ADS": "on")");
  AwaitPanel(kEndScreen, 4);
  Do("tap op:restart");
  // Tapped right after the restart, with no time run in between. It must leave no trace: the mode
  // key, the selected car and the scene are all those of the restart.
  Do("tap op:CityButton_DemolitionProposal");
  AwaitReload();
  EXPECT_EQ(Scenes::activeName(), "Desert");
  EXPECT_TRUE(Prefs::Has("Demolishion_Gameplay"));
  EXPECT_FALSE(Prefs::Has("City_Gameplay"));
  EXPECT_EQ(Prefs::GetInt("selectedCar"), 0);
  Run(2);
  EXPECT_TRUE(Shown("TimeDemolishion label")) << "a run again";
}

// A player who holds the drive key down to get going is not left behind the card while the clock runs.
TEST_F(DemolitionTest, TheDriveKeyHeldDownClosesTheFirstRunCardAndDrivesOn) {
  // The car is named only to take the place of the default prefs, so that the first-run card
  // shows.
  StartRun(60, R"("selectedCar": 0)");
  ASSERT_TRUE(Shown("smashDialog"));
  Do("key W down");
  Run(0.1f);
  EXPECT_FALSE(Shown("smashDialog"));
  EXPECT_TRUE(Prefs::Has("DemolishionDialogOK"));
  // The key is not let go between the two checks, so the same press that closed the card has to go
  // on driving the car.
  Run(3);
  EXPECT_GT(VehicleControl::Instance->speed, 30);
}

TEST_F(DemolitionTest, EachKindOfCarGetsItsOwnButtonsAndGunsScore) {
  // Each row gives a car, the one button of the three that it may show, and whether the button for
  // the wheelie is there too.
  const struct {
    int car;
    const char* button;
    bool nitro;
  } cases[] = {
      {0, "horn_button", true}, {5, "siren_button", true}, {6, "carGun_button", false}, {11, "carGun_button", true}};
  for (const auto& [car, button, nitro] : cases) {
    SCOPED_TRACE(car);
    StartRun(60, fmt::format(R"("DemolishionDialogOK": "ddok", "selectedCar": {})", car));
    for (const std::string_view each : {"horn_button", "siren_button", "carGun_button"})
      EXPECT_EQ(Shown(each), each == button);
    EXPECT_EQ(Shown("button_wheelie_text"), nitro);
    if (!Shown("carGun_button")) continue;
    // Sets a walker on the road in line with the car, so that the gun has something to hit within
    // 0.6 seconds.
    FindFirst<MoveObject>()->object().SetPosition({-25, 0, Car().z});
    Do("hold name:carGun_button");
    Run(0.6f);
    EXPECT_GE(Score(), 1);
  }
}

TEST_F(DemolitionTest, LongDriveAlongABarrierKeepsTheRoadWholeAndTheSceneSmall) {
  StartRun(600);
  // Objects that are switched off count as well, so roadside pieces that are put away without
  // being destroyed would still show up as growth.
  const size_t objectsAtStart = AllObjects(Inactive::kInclude).size();
  Do("hold name:PedalForward");
  Run(3);
  Do("hold name:SteerRight");
  // Steers until the sparks on the right show that the car is scraping the barrier. The minute of
  // driving that follows starts from there.
  EXPECT_TRUE(RunUntil([] { return Named("SparksRight").active(); }, 4));
  Do("release name:SteerRight");

  for (int check = 0; check < 12; ++check) {
    Run(5);
    EXPECT_LT(AllObjects(Inactive::kInclude).size(), objectsAtStart + 60);
    EXPECT_NEAR(Car().y, 0, 0.5f);
    EXPECT_NEAR(Car().z, -3, 10);
    const float roadX = Named("road").position().x;
    EXPECT_NEAR(roadX, Car().x + 10, 2);
    // The road moves along with the car, so its texture has to shift back by as much for the
    // ground to seem still. The sum must be a whole number of repeats: at roadX = -27.0375 the
    // second part is -2.5, so the offset has to end in a half.
    const float repeats = Asset<Material>("desert_ground")->textureOffset.x + (roadX - 10) / 14.815f;
    EXPECT_NEAR(repeats, std::round(repeats), 0.02f) << "the ground slides";

    const auto buildings = FindAll<destroyBuildingsAlpha>();
    EXPECT_GE(buildings.size(), 6u);
    for (const auto& building : buildings) {
      const Object& model = *building->object().child(0);
      EXPECT_GT(model.up().y, 0.99f) << building->name();
      if (!building->name().starts_with("build_") || building->name().starts_with("build_cooling")) continue;
      // The product is negative when the front looks towards z = 0. A building at z = 20 must have
      // a forward z below zero, one at z = -25 a forward z above it.
      EXPECT_LT(model.forward().z * model.position().z, 0) << building->name() << " faces away from the road";
    }
    for (const auto& walker : FindAll<MoveObject>()) {
      // Only walkers exactly on the ground are held to the road's width; one that was hit may fly
      // anywhere.
      if (walker->position().y == 0) {
        EXPECT_NEAR(walker->position().z, -3, 10);
      }
    }
  }
  EXPECT_LT(Car().x, -1500);
}

// The mountains stand furthest ahead of all, and must still be within the reach that keeps a piece.
TEST_F(DemolitionTest, MountainsRiseAheadAllAlongTheDrive) {
  StartRun(600);
  Do("hold name:PedalForward");
  // Past the opening stretch, and come nearer since it was placed.
  const auto mountainAhead = [] {
    return std::ranges::any_of(FindAll<destroyBuildings>(), [](const auto& piece) {
      const float ahead = Car().x - piece->position().x;
      return piece->name().starts_with("Mountain") && ahead > 300 && ahead < 390;
    });
  };
  EXPECT_TRUE(RunUntil(mountainAhead, 40));
}

// Far out the car is brought back to x = 0 with all that stands by the road, and the drive goes on as before.
TEST_F(DemolitionTest, FarOutTheRoadsOriginComesBackToTheCar) {
  StartRun(600);
  Do("hold name:PedalForward");
  Run(2);
  Do("place -3700 0 -3 270");
  ASSERT_TRUE(RunUntil([] { return Car().x < -3985; }, 15)) << "it will soon be 4000 out";
  // Where each thing stands from the car, and the camera's offset.
  const auto layout = [] {
    // Keyed by the object itself, so that each thing can be found again after the shift. The
    // values are distances from the car, which the shift must leave as they were.
    std::map<const Object*, float> found;
    for (const auto& piece : FindAll<destroyBuildingsAlpha>()) found[&piece->object()] = piece->position().x - Car().x;
    for (const auto& walker : FindAll<MoveObject>()) found[&walker->object()] = walker->position().x - Car().x;
    return found;
  };
  const Object& camera = Named("Cam_Moto");
  auto before = layout();
  float speed = 0;
  Vec3 cameraOffset{0};
  ASSERT_TRUE(RunUntil(
      [&] {
        // The car leaves at about -4000 and comes back near 0, so an x above -10 means that the
        // shift is done. Until then each look overwrites the last, and what remains is the state
        // just before it.
        if (Car().x > -10) return true;
        before = layout();
        speed = VehicleControl::Instance->speed;
        cameraOffset = camera.position() - Car();
        return false;
      },
      4));
  EXPECT_NEAR(VehicleControl::Instance->speed, speed, 5);
  EXPECT_NEAR(VehicleControl::Instance->playerPosXstatic, Car().x, 0.01f);
  EXPECT_NEAR(Named("road").position().x, Car().x + 10, 2);
  EXPECT_LT(Distance(camera.position() - Car(), cameraOffset), 2.5f);
  int kept = 0;
  for (const auto& [object, x] : layout()) {
    // Pieces set up since the last look have nothing to be compared with. The count below makes
    // sure that enough old ones came along for the comparison to mean something.
    if (!before.contains(object)) continue;
    ++kept;
    EXPECT_NEAR(x, before[object], 2.5f) << object->name();
  }
  EXPECT_GE(kept, 8);

  Run(10);
  EXPECT_LT(Car().x, -300) << "it drives on";
  const auto buildings = FindAll<destroyBuildingsAlpha>();
  EXPECT_TRUE(std::ranges::any_of(buildings, [](const auto& piece) { return piece->position().x < Car().x - 250; }))
      << "the roadsides go on";
  EXPECT_TRUE(std::ranges::any_of(FindAll<MoveObject>(), [](const auto& walker) {
    return walker->position().x < Car().x - 100;
  })) << "and the traffic";
}

TEST_F(DemolitionTest, ZombieKnockedOffTheRoadGoesWithoutPaying) {
  StartRun(60);
  const Ref<MoveObject> walker = FindFirst<MoveObject>();
  // Lifting the walker a little takes it off the road without the car having touched it. The
  // reference turns false once the walker is destroyed, and the score must stay at zero.
  walker->object().Move(kUp * 0.06f);
  Run(1.6f);
  EXPECT_FALSE(walker);
  EXPECT_EQ(Score(), 0);
}

// Each walker groans all the time, so only those close by may be heard over the engine.
TEST_F(DemolitionTest, TheWalkersAlongTheRoadAreHeardAFewAtATimeNotAsAWall) {
  StartRun(600);
  SoundDevice& device = GetSystem<AudioSystem>().UseDevice(SoundDevice::OpenLoopback());
  // Of the walkers' groans alone, not of those smashed; what began before is let ring out first.
  const auto groans = [](const AudioSource& source) {
    return source.Get<MoveObject>() && !source.clipName().starts_with("zombies/death");
  };
  // Gives the root mean square of what the device plays over `seconds`, with every source but the
  // wanted ones switched off. It does not switch them on again. With `alone` only that source is
  // left, otherwise all the walkers' groans.
  const auto level = [&](float seconds, const AudioSource* alone = nullptr) {
    double power = 0;
    int samples = 0;
    // The 60 frames below zero are played and read but not counted. The sources are gone through
    // again on each frame, because new ones may have appeared since the last.
    for (int frame = -60; frame < RoundToInt(seconds / Driver::kFrame); ++frame) {
      for (const Ref<AudioSource>& source : FindAll<AudioSource>()) {
        if (alone ? source.get() != alone : !groans(*source)) source->SetEnabled(false);
      }
      driver().RunFrames(1);
      for (const Vec2 sample : device.Listen(RoundToInt(SoundDevice::kLoopbackRate * Driver::kFrame))) {
        if (frame < 0) continue;
        // Adds the squares of both channels: a sample of (0.3, 0.4) gives 0.25, a level of 0.5 if
        // all were like it. Both levels compared below are measured this way.
        power += glm::dot(sample, sample);
        ++samples;
      }
    }
    return std::sqrt(power / samples);
  };
  // One walker heard as if at the ear.
  AudioSource& one = *FindFirst<MoveObject>()->Get<AudioSource>();
  one.spatial = false;
  const double near = level(3, &one);
  // Its sound no longer fades with distance, so if it stayed it would be heard at full strength in
  // the second measurement.
  Destroy(one.object());
  ASSERT_GT(near, 0.001);

  Do("hold name:PedalForward");
  Run(6);
  EXPECT_LT(level(10), near);
}

// The desert has no view 1 or 4 of the city's five, and keeps its cockpit under the city's key for it.
TEST_F(DemolitionTest, CarViewsAreSavedAsTheCityKnowsThem) {
  // Reads the camera's current view through its schema, as the value that would be written out for
  // it.
  const auto view = [] { return TypeOf<VehicleCamera>().Write(VehicleCamera::Instance.get())["Switch"].AsInt(); };
  StartRun(60, R"("DemolishionDialogOK": "ddok", "Switch_4": "sw4")");
  EXPECT_EQ(view(), 0);
  Press("VehicleCamera.CameraSwitch");
  // The view's new key has to replace the old one, since two of them in the save would leave the
  // next start with two views.
  EXPECT_TRUE(Prefs::Has("Switch_2") && !Prefs::Has("Switch_4"));
  StartRun(60);
  EXPECT_EQ(view(), 1);
  EXPECT_FALSE(Shown("SpeedometerGUI"));
  EXPECT_EQ(Camera::Main()->nearClip, 0.2f);
  // From the cockpit the button leads to the view saved as 3 and then round to 0, so the desert
  // goes through 0, 2 and 3 in the city's numbers.
  for (const char* key : {"Switch_3", "Switch_0"}) {
    Press("VehicleCamera.CameraSwitch");
    EXPECT_TRUE(Prefs::Has(key)) << key;
  }
  EXPECT_TRUE(Shown("SpeedometerGUI"));
}

TEST_F(DemolitionTest, ACarTurnedOffTheRoadIsPutBackOnItsLine) {
  StartRun(60);
  const Vec3 start = Car();
  VehicleControl& car = *VehicleControl::Instance;
  // The road's heading is 270, so 355 is 85 degrees off it. Given the throttle, the car leaves its
  // line and has to be set back: on the old z, but keeping the x it had reached.
  car.object().SetRotation(Euler(0, 355, 0));
  car.accelFwd = 1;
  ASSERT_TRUE(RunUntil([&] { return std::abs(DeltaAngle(car.object().eulerAngles().y, 270)) < 0.01f; }, 3));
  EXPECT_NEAR(VehicleCamera::Instance->object().eulerAngles().y, 310, 0.01f);
  EXPECT_NEAR(Car().z, start.z, 0.01f);
  EXPECT_LT(Car().x, start.x) << "where it had got to along the road";
}

// Nobody can get out of it here, so it must come back by itself.
TEST_F(DemolitionTest, ACarOnItsSideIsPutBackOnItsWheels) {
  StartRun(60);
  VehicleControl& car = *VehicleControl::Instance;
  // Laid on its side by a roll of 90 degrees. It must still lie there after 2.5 seconds and stand
  // upright by 6.5.
  car.object().SetPose(Car() + kUp * 1.5f, Euler(0, 270, 90));
  Run(2.5f);
  EXPECT_LT(car.object().up().y, 0.2f);
  Run(4);
  EXPECT_GT(car.object().up().y, 0.99f);
}

TEST_F(DemolitionTest, TheBestScoreReadsAsTheMenuShowsItHoweverOddTheSave) {
  // A whole number loses its ".0", a fraction stays, and a value beyond the range of an int stops
  // at the nearest end of that range. A tiny one must read as 0 and not in powers of ten.
  const struct {
    const char* saved;
    const char* shown;
  } cases[] = {{"12.0", "12"},         {"17.5", "17.5"},         {"-4.5", "-4.5"},
               {"3e38", "2147483647"}, {"-3e38", "-2147483648"}, {"1e-30", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    StartRun(60, fmt::format(R"("DemolishionDialogOK": "ddok", "bestDestroyedCars": {})", c.saved));
    EXPECT_EQ(TextOf("best"), fmt::format("BEST SCORE: {}", c.shown));
  }
}

TEST_F(DemolitionTest, ACarThatRollsOverAtSpeedSoonComesToRest) {
  StartRun(60);
  VehicleControl& car = *VehicleControl::Instance;
  car.object().SetPose(Car() + kUp * 2.5f, Euler(0, 270, 90));
  car.Get<Body>()->SetVelocity(car.object().forward() * (72 / VehicleControl::kKmhPerUnit));
  // Lets the car's speed catch up with the velocity just given to its body; otherwise the wait
  // could be met at once by a car that still reads as standing.
  Run(0.1f);
  EXPECT_TRUE(RunUntil([&] { return car.speed < 1; }, 4.5f));
}

TEST_F(DemolitionTest, WithoutTheModeOrACarNothingEndsOrFails) {
  // Starts the scene without the mode's key. With a run length of 1 second, the 4 seconds below
  // would be more than enough to bring up the end screen.
  Start("Desert", R"({"selectedCar": 14, "RCONF_DEMOLITION_TIME": "1"})");
  Run(4);
  EXPECT_FALSE(Shown(kEndScreen));
  EXPECT_FALSE(Shown("smashDialog"));
}

// The whole run is at the wheel, so a saved clip's card has to find its room among the car's controls.
TEST_F(DemolitionTest, ASavedClipsCardLeavesEveryControlWithinReach) {
  for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2520, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    // The size has to be set before the start, which is when the screen is made.
    options.run.screenSize = size;
    StartRun(60, R"("DemolishionDialogOK": "ddok", "Tutorial_Passed": "tp")");  // the radio too
    Do("tap name:BtnRec");
    Run(0.5f);
    Do("tap name:BtnSave");
    ASSERT_TRUE(RunUntil([] { return Named("shareButtons").active(); }, 3));
    std::vector<std::string> covered;
    const Json ui = Do("ui");
    for (const Json& widget : ui["widgets"].items()) {
      // Only widgets with an operation count, as the others are there to be looked at. Names are
      // collected so that a failure lists every control that is covered.
      if (widget["ops"].size() > 0 && !widget["reachable"].AsBool()) covered.push_back(widget["name"].AsString());
    }
    EXPECT_THAT(covered, testing::IsEmpty());
  }
}

// The dashboard's readouts stay clear of the controls beside them, for each set of them and each shape of screen.
TEST_F(DemolitionTest, TheCockpitReadoutsLieClearOfTheControls) {
  // The plain horn, the siren with the sheriff's horn, and the gun.
  for (const int car : {0, 1, 6}) {
    for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2520, 1080)}) {
      SCOPED_TRACE(fmt::format("car {} at {}x{}", car, size.x, size.y));
      options.run.screenSize = size;
      // The saved view is the cockpit's. The unlock key counts cars from one, so car 6 needs
      // "Car7_Unlocked".
      StartRun(60, fmt::format(
                       R"("DemolishionDialogOK": "ddok", "Switch_2": "sw2", "selectedCar": {}, "Car{}_Unlocked": "x")",
                       car, car + 1));
      const Json widgets = Do("ui")["widgets"];
      for (const char* name : {"Seat/Speed", "Seat/Gear"}) {
        // Where the letters lie on the screen, from their corners in the world.
        const Object& sign = *VehicleControl::Instance->object().Find(name);
        const Canvas& canvas = *sign.Get<Canvas>();
        const Text& text = *sign.Get<Text>();
        std::vector<PlacedLetter> letters;
        // Half the width and height of the laid-out letters, in the sign's own units, so the four
        // corners below are this size times plus or minus one.
        const Vec2 half = LayOutText(text.text(), {.font = text.font, .size = text.size}, canvas.size, letters) *
                          canvas.unitSize / 2.f;
        Vec2 low(INFINITY), high(-INFINITY);
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
          const Vec2 at = Camera::Main()->WorldToScreen(sign.ToWorld(Vec3(corner * half, 0)));
          // The camera measures y from the bottom of the screen and the widgets' rectangles from
          // the top: on a screen 720 high, 100 becomes 620.
          low = glm::min(low, Vec2(at.x, size.y - at.y));
          high = glm::max(high, Vec2(at.x, size.y - at.y));
        }
        ASSERT_TRUE(glm::all(glm::greaterThan(low, Vec2(0))) && glm::all(glm::lessThan(high, Vec2(size)))) << name;
        for (const Json& widget : widgets.items()) {
          const Json& rect = widget["rect"];
          const Vec2 from(rect[0].AsFloat(), rect[1].AsFloat()), to = from + Vec2(rect[2].AsFloat(), rect[3].AsFloat());
          // Two boxes overlap only if they do so on both axes; edges that just touch are allowed.
          // Widgets that cannot be reached are no control to be kept clear of.
          EXPECT_FALSE(widget["reachable"].AsBool() && glm::all(glm::lessThan(from, high)) &&
                       glm::all(glm::lessThan(low, to)))
              << name << " under " << widget["name"].AsString();
        }
      }
    }
  }
}

}  // namespace
}  // namespace rb
