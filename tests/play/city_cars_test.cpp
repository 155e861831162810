#include <gmock/gmock.h>

#include "core/hub/hub_dialogs.h"
#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/score/score_manager.h"
#include "enemies/music/combat_music_activator.h"
#include "enemies/spawning/respawner.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/config/firebase_init_hdz.h"
#include "support/on_foot_test.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/car/vehicle_damage.h"
#include "vehicles/car_table.h"
#include "vehicles/driving.h"
#include "vehicles/radio/asset_car_radio.h"
#include "world/sound/music_manager.h"

namespace rb {
namespace {

using testing::Contains;

class CityCars : public OnFootTest {
 protected:
  void StartWithAllCars(std::string prefs = R"("Tutorial_CarSelect": "tutcarsel")") {
    for (int number = 2; number <= 14; ++number) prefs += fmt::format(R"(, "Car{}_Unlocked": "u")", number);
    StartOnFoot(prefs);
  }
  void WalkUpTo(std::string_view name) {
    const Object& parked = Named(name);
    Player().SetPosition(parked.position() - parked.right() * 2.8f);
    Run(0.5f);
  }
  void GetInto(std::string_view name) {
    WalkUpTo(name);
    Do("tap op:Enter_Car");
    Run(0.7f);
    car = cars::Driven()->Get<VehicleControl>();
    damage = car->Get<VehicleDamage>();
  }
  // Out of the car he drives, if any, and into that one: for a case that goes through several cars.
  void SwitchTo(std::string_view name) {
    if (cars::Driven()) {
      Do("tap op:Exit_Car");
      Run(1);
    }
    GetInto(name);
  }
  // At the west end of the stadium's pitch, facing along it.
  void PlaceOnPitch() {
    const Vec3 start = Named("Arena_1").position() - kRight * 50.0f;
    Do(fmt::format("place {} {} {} 90", start.x, start.y, start.z));
    Run(0.5f);
  }
  // In the buggy on the open pitch, with a walking townsman that far ahead.
  Object& TownsmanAhead(float distance) {
    StartOnFoot();
    GetInto("DUNE_BUGGY");
    PlaceOnPitch();
    Object& townsman = *Spawn(R"({"prefab": "places/civilian", "with": {"wander": 0.5}})");
    townsman.SetPosition(car->position() + car->object().forward() * distance);
    return townsman;
  }
  // The hot rod left on the open pitch, the player on foot beside it.
  const Object& HotRodLeftOnThePitch() {
    StartWithAllCars();
    GetInto("HOTROD");
    PlaceOnPitch();
    Do("tap op:Exit_Car");
    Run(1);
    return Named("HOTROD");
  }
  // In the monster truck, dropped level onto that car and come to rest on it.
  void DropTheMonsterTruckOnto(const Object& under) {
    SwitchTo("MONSTER");
    car->object().SetPose(under.position() + kUp * 3.f, under.rotation());
    Run(2.5f);
  }
  // In the buggy on the open pitch, with a wall of that size that far from the car.
  Ref<Object> DriveUpToAWall(Vec3 size, Vec3 away) {
    StartOnFoot();
    GetInto("DUNE_BUGGY");
    PlaceOnPitch();
    const Ref<Object> wall = Spawn(fmt::format(
        R"({{"name": "Wall", "components": {{"BoxCollider": {{"size": [{}, {}, {}]}}}}}})", size.x, size.y, size.z));
    wall->SetPosition(car->position() + away);
    return wall;
  }
  Dummy& AddAhead(float distance, float health, std::string_view tag = "ZombieTag") {
    Dummy& dummy = AddDummy({}, health, tag);
    dummy.object().SetPosition(car->position() + car->object().forward() * distance);
    dummy.object().Add<Body>([](Body& body) { body.SetKinematic(true); });
    return dummy;
  }
  void Hold(std::string_view control, float seconds) {
    Do(fmt::format("hold name:{}", control));
    Run(seconds);
    Do(fmt::format("release name:{}", control));
  }
  static bool Shown(std::string_view name) { return Named(name).active(); }
  static std::string TextOf(std::string_view name) { return Named(name).Get<Text>()->text(); }
  static AudioSource& Music() { return *AssetCarRadio::Instance->object().Find("Music")->Get<AudioSource>(); }

  Ref<VehicleControl> car;
  Ref<VehicleDamage> damage;
};

TEST_F(CityCars, ThePlayerGetsInDrivesChangesViewsAndGetsOut) {
  StartOnFoot();
  firebase_init_hdz::isFirebaseInit = true;
  WalkUpTo("HOTROD");
  EXPECT_FALSE(Shown("Car_Near"));
  Do("tap op:Car_Blocked");
  EXPECT_THAT(Events("sounds"), Contains("ui/warning"));

  GetInto("DUNE_BUGGY");
  EXPECT_EQ(Prefs::GetInt("selectedCar"), 0);
  EXPECT_THAT(Events("analytics"), Contains("car_enter_dune_buggy"));
  EXPECT_FALSE(Player().active());
  EXPECT_TRUE(Shown("horn_button") && Shown("FuelGauge") && Shown("DUNE_BUGGY/Seat/Driver"));
  PlaceOnPitch();
  Hold("PedalForward", 1.5f);
  EXPECT_GT(car->speed, 35);
  EXPECT_NEAR(std::stof(TextOf("speedText")), car->speed, 2);

  Do("tap op:CameraSwitch");
  Do("tap op:CameraSwitch");
  EXPECT_TRUE(Prefs::Has("Switch_2") && !Prefs::Has("Switch_1"));
  EXPECT_FALSE(Shown("SpeedometerGUI") || Shown("DUNE_BUGGY/Seat/Driver"));
  EXPECT_LT(Distance(Named("Cam_Moto").position(), Named("DUNE_BUGGY/SeatView").position()), 0.5f);

  Do("tap op:Exit_Car");
  Run(5);
  EXPECT_TRUE(Player().active() && cars::PlayerOnFoot() && !cars::Driven());
  EXPECT_FALSE(car->enabled());
  EXPECT_TRUE(car->Get<Body>()->isSleeping());
  EXPECT_TRUE(Prefs::Has("Tutorial_CarSelect"));
}

TEST_F(CityCars, NeitherHeNorTheCameraEndsUpInAWall) {
  DriveUpToAWall({30, 20, 8}, kForward * 5.5f);
  Do("tap op:Exit_Car");
  Run(0.5f);
  EXPECT_LT(Player().position().z, car->position().z + 1.5f);

  Player().SetPosition(car->position() + Vec3(8, 0, 1));
  for (float yaw = 0; yaw < 360; yaw += 30) {
    Player().SetRotation(Euler(0, yaw, 0));
    Run(0.5f);
    EXPECT_FALSE(CheckSphere(Named("Cam_Moto").position(), 0.3f, LayerMask::Of({"Default"}), Triggers::kIgnore)) << yaw;
  }
}

TEST_F(CityCars, RunningOverCostsFivePointsAndOnlyTheDeadAreRetagged) {
  StartOnFoot();
  GetInto("DUNE_BUGGY");
  PlaceOnPitch();
  Dummy &frail = AddAhead(12, 100), &tough = AddAhead(24, 100), &boss = AddAhead(36, 100, "Boss");
  tough.damageReductor = 0.5f;
  tough.Get<Body>()->SetEnabled(false);
  Hold("PedalForward", 3.5f);
  EXPECT_EQ(frail.carKills, 1);
  EXPECT_EQ(frail.tag(), "destroyed_zombie");
  EXPECT_GT(tough.lost(), 0);
  EXPECT_EQ(tough.tag(), "ZombieTag");
  EXPECT_EQ(boss.lost(), 0);
  EXPECT_LE(damage->currentHitPoints, 90);
}

// Zombies are no wall either: they go under it, thrown aside, and it keeps its speed and its way.
TEST_F(CityCars, ACarRunsDownACrowdOfZombiesWithoutLosingItsWay) {
  StartOnFoot();
  GetInto("DUNE_BUGGY");
  PlaceOnPitch();
  Do("hold name:PedalForward");
  Run(1.5f);
  std::vector<Ref<Object>> crowd;
  for (int i = 0; i < 4; ++i) {
    crowd.push_back(Spawn(R"({"prefab": "enemies/zombie"})"));
    crowd.back()->SetPosition(car->position() + car->object().forward() * (20.f + 3.f * i) +
                              car->object().right() * (i % 2 == 0 ? -0.4f : 0.4f));
  }
  const float before = car->speed, heading = car->object().eulerAngles().y;
  float slowest = before, worstTilt = 0;
  for (int frame = 0; frame < 150; ++frame) {
    Run(1 / 60.f);
    slowest = std::min(slowest, car->speed);
    worstTilt = std::max(worstTilt, Angle(car->object().up(), kUp));
  }
  for (const Ref<Object>& zombie : crowd) EXPECT_TRUE(zombie->Get<Health>()->isDead);
  EXPECT_GT(slowest, before * 0.9f);
  EXPECT_LT(worstTilt, 5);
  EXPECT_NEAR(DeltaAngle(heading, car->object().eulerAngles().y), 0, 3);
}

// Left rolling, it runs nobody down, but it does not pass through them either.
TEST_F(CityCars, ACarLeftRollingShovesAZombieInItsWay) {
  StartOnFoot();
  GetInto("DUNE_BUGGY");
  PlaceOnPitch();
  Hold("PedalForward", 2.5f);
  const Ref<Object> zombie = Spawn(R"({"prefab": "enemies/zombie"})");
  const Vec3 ahead = car->object().forward(), start = car->position() + ahead * 12.f;
  zombie->SetPosition(start);
  Do("tap op:Exit_Car");
  Run(2);
  EXPECT_FALSE(zombie->Get<Health>()->isDead);
  EXPECT_GT(glm::dot(zombie->position() - start, ahead), 1);
  EXPECT_LT(glm::dot(car->position() - zombie->position(), ahead), 0);
}

// A car left standing is no long arm of his: a coin that drops onto it waits for him.
TEST_F(CityCars, OnlyTheCarHeDrivesPicksUpForHim) {
  const Object& parked = HotRodLeftOnThePitch();
  const Ref<Object> dropped = &AddPrefab("pickups/coin", {});
  dropped->SetPosition(parked.position() + kUp);
  Run(0.5f);
  EXPECT_TRUE(dropped);
  EXPECT_EQ(ScoreManager::score, 0);

  GetInto("HOTROD");
  const Ref<Object> ahead = &AddPrefab("pickups/coin", {});
  ahead->SetPosition(car->position() + car->object().forward() * 10.f + kUp);
  Hold("PedalForward", 1.5f);
  EXPECT_FALSE(ahead);
}

// One that has jumped off its truck is a zombie on foot like any other, and goes under the wheels as they do.
TEST_F(CityCars, AThrowerThatJumpedOffItsTruckCanBeRunOver) {
  StartOnFoot();
  GetInto("DUNE_BUGGY");
  PlaceOnPitch();
  PlayerHealth::Instance->currentHealth = PlayerHealth::Instance->startingHealth = 1e4f;
  const Ref<Object> truck = Spawn(R"({"prefab": "enemies/gun_truck"})");
  truck->SetPosition(car->position() - car->object().forward() * 90.f);
  const Ref<Object> jumper = truck->Find("ZOMBIE_grenade_left");
  Run(0.2f);
  truck->Find("ZOMBIE_Gunner_truck")->Get<Health>()->TakeDamage(1e4f, "Player", Player(), "UZI", Vec3(0), true);
  Run(0.1f);
  jumper->SetPosition(car->position() + car->object().forward() * 12.f);
  Hold("PedalForward", 3.5f);
  EXPECT_TRUE(jumper->Get<Health>()->isDead);
}

// A townsman is no wall: he gets out of the way, or is thrown out of it.
TEST_F(CityCars, ACarDrivesOnPastATownsmanWhoLeapsAside) {
  Object& townsman = TownsmanAhead(20);
  Run(0.5f);
  Hold("PedalForward", 2.5f);
  EXPECT_GT(car->speed, 60);
  const Vec3 past = townsman.position() - car->position();
  EXPECT_LT(glm::dot(past, car->object().forward()), -10);
  EXPECT_GT(std::abs(glm::dot(past, car->object().right())), 2) << "out of its path";
}

// One who stepped up to it while it stood is no less in its way once it moves off.
TEST_F(CityCars, ACarSettingOffFromATownsmanByItsBumperDoesNotDriveThroughHim) {
  Object& townsman = TownsmanAhead(2.7f);
  Run(1);
  Hold("PedalForward", 2.5f);
  const Vec3 past = townsman.position() - car->position();
  EXPECT_GT(std::abs(glm::dot(past, car->object().right())), 1.5f) << "out of its path";
}

// The car's guns hurt no townsman, but he flinches and runs from their bullets as from the player's own.
TEST_F(CityCars, ATownsmanShotAtFromACarFlinchesAndRunsOff) {
  for (const std::string_view name : {"TROOPCAR", "WAR_TRUCK", "ARMY_TRUCK"}) {
    SCOPED_TRACE(name);
    StartWithAllCars(R"("Tutorial_CarSelect": "tutcarsel", "Ammo_Car_Rifle": 100)");
    GetInto(name);
    PlaceOnPitch();
    Object& townsman = *Spawn(R"({"prefab": "places/civilian", "with": {"wander": 0.5}})");
    const Object& muzzle = *car->object().Find("Muzzle");
    townsman.SetPosition(Flat(muzzle.position() + muzzle.forward() * 12.f) + kUp * car->position().y);
    Run(0.5f);
    const Vec3 stood = townsman.position();
    Hold("carGun_button", 0.3f);
    ASSERT_TRUE(RunUntil([&] { return townsman.Get<Animator>()->IsInState("Hurt", 1); }, 2));
    Run(2);
    EXPECT_GT(Distance(townsman.position(), stood), 4);
  }
}

TEST_F(CityCars, OnlyTheDrivenCarShowsOnTheHudAndTakesItsDriverWithIt) {
  StartWithAllCars();
  GetInto("MUSCLE_CAR");
  damage->RemoveCarHitPoints(75, "ZombieTag");
  EXPECT_TRUE(Shown("brokenCarLabel") && Shown("MUSCLE_CAR/Fire"));
  Named("HOTROD").Get<VehicleDamage>()->RemoveCarHitPoints(100, "Kamikaze");
  EXPECT_EQ(TextOf("HitsLeft"), "5");
  EXPECT_EQ(Named("HOTROD").tag(), "bike") << "spent, but not wrecked";
  EXPECT_FALSE(PlayerHealth::Instance->isDead);

  damage->RemoveCarHitPoints(30, "ZombieTag");
  EXPECT_EQ(car->tag(), "destroyed_car");
  EXPECT_TRUE(PlayerHealth::Instance->isDead && Player().active());
  EXPECT_FALSE(Shown("brokenCarLabel"));
  Run(1);
}

// The panel puts him in a car without his walking up to it, while the last car he passed is another.
TEST_F(CityCars, ACarCalledFromThePanelIsTheOneThatCanKillHim) {
  StartWithAllCars();
  WalkUpTo("MUSCLE_CAR");
  Do("tap op:Open_CarSelect_Panel");
  Run(1);
  for (int step = 1; step < cars::ByName("HOTROD")->number; ++step) Do("tap op:Arrow_Right");
  Do("tap op:Select_Button_Activate");
  Run(1);
  ASSERT_EQ(cars::Driven(), &Named("HOTROD"));

  Named("MUSCLE_CAR").Get<VehicleDamage>()->RemoveCarHitPoints(100, "Kamikaze");
  EXPECT_EQ(Named("MUSCLE_CAR").tag(), "bike");
  EXPECT_FALSE(PlayerHealth::Instance->isDead);
  Named("HOTROD").Get<VehicleDamage>()->RemoveCarHitPoints(100, "Kamikaze");
  EXPECT_EQ(Named("HOTROD").tag(), "destroyed_car");
  EXPECT_TRUE(PlayerHealth::Instance->isDead);
  Run(1);
}

// The way into the car he stood by must not come back with him far from it, where it took him back into that car.
TEST_F(CityCars, ACarCalledFromThePanelTakesAwayThePromptOfTheCarHeStoodBy) {
  StartWithAllCars();
  WalkUpTo("DUNE_BUGGY");
  ASSERT_TRUE(Shown("Car_Near"));
  Do("tap op:Open_CarSelect_Panel");
  Run(0.5f);
  Do("tap op:Arrow_Right");
  Do("tap op:Select_Button_Activate");
  Run(1);
  ASSERT_EQ(cars::Driven()->name(), "SHERIFF_CAR");
  PlaceOnPitch();
  Do("tap op:Exit_Car");
  Run(1);
  EXPECT_GT(Distance(Player().position(), Named("DUNE_BUGGY").position()), 100);
  EXPECT_FALSE(Shown("Car_Near"));
}

TEST_F(CityCars, ASirenEndsWithTheRideAndTheNextPressWorks) {
  StartWithAllCars();
  GetInto("SHERIFF_CAR");
  const AudioSource& siren = *Named("SHERIFF_CAR/Siren").Get<AudioSource>();
  Do("tap op:PoliceLightSwitch");
  Hold("SheriffHorn", 0.2f);
  EXPECT_THAT(Events("sounds"), Contains("cars/police_horn"));
  EXPECT_TRUE(siren.isPlaying() && Shown("SHERIFF_CAR/Signals"));
  Do("tap op:Exit_Car");
  EXPECT_FALSE(siren.isPlaying() || Shown("SHERIFF_CAR/Signals"));

  GetInto("AMBULANCE");
  Do("tap op:PoliceLightSwitch");
  EXPECT_TRUE(Shown("AMBULANCE/Signals"));
  EXPECT_FALSE(Shown("SheriffHorn"));
}

// The nitro button is shared by all the cars, and a car that the player gets into must not keep the last one's.
TEST_F(CityCars, TheNitroButtonShowsTheStateOfTheCarBeingDriven) {
  StartWithAllCars();
  const Image& nitro = *Named("button_wheelie_text").Get<Image>();
  GetInto("MUSCLE_CAR");
  PlaceOnPitch();
  Do("hold name:PedalForward");
  ASSERT_TRUE(RunUntil([&] { return car->speed > 90; }, 10));
  EXPECT_EQ(nitro.color.a, 1);
  Do("tap op:Exit_Car");
  Do("release name:PedalForward");

  // He is in before the car he left has slowed below nitro's speed.
  GetInto("HOTROD");
  Run(0.5f);
  EXPECT_LT(car->speed, 1);
  EXPECT_FLOAT_EQ(nitro.color.a, 0.3f);
}

TEST_F(CityCars, GunsHitSpendTheirAmmunitionAndSaveIt) {
  StartWithAllCars(R"("Ammo_Car_Rifle": 4, "Ammo_Car_Tank": 3)");
  GetInto("WAR_TRUCK");
  PlaceOnPitch();
  Dummy& target = AddAhead(30, 1000);
  Hold("carGun_button", 1.5f);
  EXPECT_EQ(target.lost(), 4 * 30);
  EXPECT_THAT(Events("sounds"), Contains("weapons/empty"));
  Do("place Parking_WAR_TRUCK");
  Do("tap op:Exit_Car");
  EXPECT_EQ(Prefs::GetInt("Ammo_Car_Rifle"), 0);

  GetInto("TANK");
  PlaceOnPitch();
  Dummy& bystander = AddAhead(32, 1000);
  Hold("carGun_button", 0.7f);
  EXPECT_EQ(TextOf("ammo_txt"), "1");
  EXPECT_GT(bystander.lost(), 0);
  Quit();
  StartOnFoot();
  EXPECT_EQ(Prefs::GetInt("Ammo_Car_Tank"), 1);
}

TEST_F(CityCars, TheRadioIsLiveAndRemembersItsSwitches) {
  StartOnFoot();
  EXPECT_FALSE(Music().isPlaying());
  GetInto("DUNE_BUGGY");
  Music().SetTime(5);
  const std::string first(Music().clipName());
  for (int station = 1; station <= 3; ++station) {
    Do("tap op:NextRadioStation");
    Run(3);
    EXPECT_EQ(Prefs::GetInt("CurrentRadioStation"), station % 3);
    EXPECT_EQ(Music().clipName() == first, station == 3);
  }
  EXPECT_NEAR(Music().time(), 5 + 9, 1);

  // Getting out in the middle of the noise must leave it silent, and able to go on.
  Do("tap op:NextRadioStation");
  Do("tap op:Exit_Car");
  Run(3);
  EXPECT_FALSE(Music().isPlaying());
  GetInto("DUNE_BUGGY");
  EXPECT_TRUE(Music().isPlaying() && Music().clipName() != first);
  Do("tap op:Mute");
  EXPECT_FALSE(Music().isPlaying() || Shown("radioSwitchButton"));
  EXPECT_EQ(Prefs::GetInt("IsRadioMuted"), 1);
}

TEST_F(CityCars, TheRadioGivesWayToTheMusicOfDangerAndComesBackAfterIt) {
  StartOnFoot();
  GetInto("DUNE_BUGGY");
  Run(2);
  ASSERT_TRUE(Music().isPlaying());
  EXPECT_EQ(Music().volume(), 1);

  // A kamikaze in range is danger even at the wheel; this one stands until its fuse has burnt.
  Object& kamikaze = AddPrefab("enemies/kamikaze", {40, 0, 0});
  kamikaze.Get<NavAgent>()->speed = 0;
  Respawner::Instance->AddZombieToEnabler(kamikaze);
  const AudioSource& danger = *CombatMusicActivator::Instance->Get<AudioSource>();
  ASSERT_TRUE(RunUntil([&] { return danger.isPlaying(); }, 2));
  Run(1.5f);
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_EQ(Music().volume(), 0);

  ASSERT_TRUE(RunUntil([&] { return !danger.isPlaying(); }, 20));
  Run(1.1f);
  EXPECT_EQ(Music().volume(), 1);
}

// As when he takes a car while the music of the collected maps still plays.
TEST_F(CityCars, TheRadioGivesWayToAStoryPiece) {
  StartOnFoot();
  GetInto("DUNE_BUGGY");
  Run(2);
  ASSERT_TRUE(Music().isPlaying());
  musicManager::Instance->Audio_Music_MapsCollected();
  Run(1.1f);
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_EQ(Music().volume(), 0);
  musicManager::Instance->Audio_Music_OFF();
  Run(1.1f);
  EXPECT_EQ(Music().volume(), 1);
}

// A story dialog that comes up at the wheel gives him back the car's controls, and no walking stick over them.
TEST_F(CityCars, ADialogClosedAtTheWheelLeavesTheWalkingSticksAway) {
  StartOnFoot();
  GetInto("DUNE_BUGGY");
  mapManager::Instance->dialogs->Dialog_FirstCoin();
  Run(0.5f);
  Do("tap text:MINE NOW");
  Run(0.5f);
  for (const char* stick : {"Movement", "Shoot"}) EXPECT_FALSE(Joystick::Find(stick)->enabled()) << stick;
  Do("tap op:Exit_Car");
  Run(1);
  for (const char* stick : {"Movement", "Shoot"}) EXPECT_TRUE(Joystick::Find(stick)->enabled()) << stick;
}

TEST_F(CityCars, ASavedClipLeavesTheRadioWithinReachAtTheWheel) {
  StartOnFoot();
  ASSERT_NO_FATAL_FAILURE(RecordAndSaveAClip());
  GetInto("DUNE_BUGGY");
  Do("tap op:NextRadioStation");
  Run(3);
  EXPECT_EQ(Prefs::GetInt("CurrentRadioStation"), 1);
  Do("tap op:Exit_Car");
  Run(1);
  EXPECT_TRUE(Shown("imageGIF")) << "the clip is there again on foot";
}

TEST_F(CityCars, ATankRunsDryStopsTheCarAndIsFilledAtAPump) {
  StartOnFoot(R"("RCONF_FULL_TANK_LEVEL": "20")");
  GetInto("DUNE_BUGGY");
  Run(16);
  EXPECT_TRUE(Shown("FuelWarning"));
  ASSERT_TRUE(RunUntil([] { return Shown("emptyFuelTankPanel"); }, 4));
  Do("tap op:Exit_Empty_Fuel_Tank_Panel");
  Run(2);
  EXPECT_FALSE(Shown("emptyFuelTankPanel"));
  Hold("PedalForward", 0.5f);
  EXPECT_LT(car->speed, 1);
  Do("tap op:Exit_Empty_Fuel_Tank_Panel");

  Do("place Pump_1");
  Run(1.6f);
  Do("tap op:FillUpForFree");
  Run(5);
  EXPECT_GT(Named("FuelLevel").Get<Slider>()->value(), 85);
  EXPECT_THAT(Events("sounds"), Contains("cars/fuel_bell"));
  Hold("PedalForward", 0.5f);
  EXPECT_GT(car->speed, 5) << "and the pump did not ask again";
}

// A finger kept on the gas and the wheel through the empty-tank panel must not drive on once it is closed.
TEST_F(CityCars, APedalHeldAsTheTankRunsDryDrivesNoFurther) {
  StartOnFoot(R"("RCONF_FULL_TANK_LEVEL": "3")");
  GetInto("DUNE_BUGGY");
  PlaceOnPitch();
  Do("hold name:PedalForward");
  Do("hold name:SteerLeft");
  ASSERT_TRUE(RunUntil([] { return Shown("emptyFuelTankPanel"); }, 5));
  Do("tap op:Exit_Empty_Fuel_Tank_Panel");
  Run(2);
  EXPECT_LT(car->speed, 5);
  EXPECT_EQ(car->steerAmount, 0);
  Do("release name:SteerLeft");
  Do("release name:PedalForward");
}

TEST_F(CityCars, TheRepairShopTakesItsPriceOrRefuses) {
  StartOnFoot(R"("ZombieScore": 99)");
  GetInto("DUNE_BUGGY");
  damage->RemoveCarHitPoints(75, "ZombieTag");
  Do("place Repair");
  Run(0.6f);
  EXPECT_EQ(TextOf("DamageBar"), "<color=red>111111111111111</color>11111");
  EXPECT_EQ(Named("Fix/Tag/Price").Get<Text>()->color, (Color{1, 0.42f, 0.38f, 1})) << "red, a coin short";
  Do("tap op:FixDamage");
  EXPECT_EQ(damage->currentHitPoints, 25);
  ScoreManager::score = 100;
  Do("tap op:FixDamage");
  EXPECT_EQ(damage->currentHitPoints, 100);
  EXPECT_EQ(Prefs::GetInt("ZombieScore"), 0);
  Do("tap op:Exit_CarRepair_Panel");
  Run(1);
  EXPECT_FALSE(Shown("repairCarPanel") || Shown("DUNE_BUGGY/Fire") || Shown("brokenCarLabel"));
}

// Each segment of the bar is one of the twenty hits that a car takes.
TEST_F(CityCars, TheRepairShopsBarShowsEachLostHit) {
  StartOnFoot();
  GetInto("DUNE_BUGGY");
  for (const auto& [hitPoints, red] : {std::pair{85, 3}, {80, 4}, {60, 8}, {42, 11}}) {
    SCOPED_TRACE(hitPoints);
    damage->SetHitPoints(static_cast<float>(hitPoints));
    Do("call mapManager.Open_CarRepair_Panel");
    EXPECT_EQ(TextOf("DamageBar"), fmt::format("<color=red>{:1<{}}</color>{:1<{}}", "", red, "", 20 - red));
    Do("call mapManager.Exit_CarRepair_Panel");
  }
}

TEST_F(CityCars, ACarLeftRollingIsBrakedToAStopInsteadOfFrozen) {
  StartWithAllCars();
  GetInto("HOTROD");
  Do("place 700 0.3 40 270");  // the south road, clear for half a kilometre
  Run(0.5f);
  Hold("PedalForward", 3);
  Do("tap op:Exit_Car");
  Run(4.1f);
  const Body& body = *car->Get<Body>();
  EXPECT_GT(Length(body.velocity()), 10);
  Run(5);
  EXPECT_LT(Length(body.velocity()), 0.1f);
}

// Engine braking alone holds a light car on the hospital's drive, but not a heavy one.
TEST_F(CityCars, AHeavyCarLeftAtRestOnTheHillWithNoPedalStaysThere) {
  StartWithAllCars();
  for (const auto& [name, yaw] : {std::pair{"TANK", 0}, {"BIG_MONSTER", 180}}) {
    SCOPED_TRACE(name);
    SwitchTo(name);
    Do(fmt::format("place 450 2.5 646 {}", yaw));
    Run(1.5f);
    const Vec3 start = car->position();
    Run(10);
    EXPECT_LT(Distance(car->position(), start), 0.05f);
  }
}

TEST_F(CityCars, APausedCarIsFreedEvenIfItsDriverHasLeft) {
  StartOnFoot();
  GetInto("DUNE_BUGGY");
  mapManager::OnPause.Fire();
  EXPECT_TRUE(car->Get<Body>()->isKinematic());
  EXPECT_FALSE(Named("HOTROD").Get<Body>()->isKinematic());
  Do("call carNearby.Exit_Car");
  mapManager::OnResume.Fire();
  EXPECT_FALSE(car->Get<Body>()->isKinematic());
}

TEST_F(CityCars, ACarOnItsRoofIsRightedAfterThreeSeconds) {
  StartOnFoot();
  GetInto("DUNE_BUGGY");
  PlaceOnPitch();
  car->object().SetPose(car->position() + kUp * 2.2f, Euler(0, 90, 180));
  Run(2.5f);
  EXPECT_LT(car->object().up().y, -0.9f);
  Run(4);
  EXPECT_GT(car->object().up().y, 0.99f);
}

// Its body rubs on the road, as a real one does, instead of sliding for many seconds.
TEST_F(CityCars, ACarThatRollsOverAtSpeedSoonComesToRestAndIsRighted) {
  StartWithAllCars();
  for (const auto& [name, roll] : {std::pair{"DUNE_BUGGY", 180.0f}, {"SCHOOL_BUS", 90.0f}}) {
    SCOPED_TRACE(name);
    SwitchTo(name);
    Do("place 700 0.3 40 270");
    Run(0.5f);
    car->object().SetPose(car->position() + kUp * 2.5f, Euler(0, 270, roll));
    car->Get<Body>()->SetVelocity(car->object().forward() * (72 / VehicleControl::kKmhPerUnit));
    Run(0.1f);
    EXPECT_TRUE(RunUntil([&] { return car->speed < 1; }, 4.5f));
    EXPECT_TRUE(RunUntil([&] { return car->object().up().y > 0.99f; }, 4));
  }
}

// Tipped nose first against a wall, it rests on its bonnet with neither side down.
TEST_F(CityCars, ACarLeftOnItsNoseAgainstAWallIsRightedToo) {
  const Ref<Object> wall = DriveUpToAWall({2, 10, 30}, kRight * 6.0f);
  const BoxCollider& hull = *car->Get<BoxCollider>();
  const float roof = hull.center().y + hull.size().y / 2;
  car->object().SetPose(car->position() + kRight * (5 - roof - 0.1f) + kUp * (hull.size().z / 2 + 0.2f),
                        Euler(88, 90, 0));
  Run(2.5f);
  EXPECT_LT(car->object().up().y, 0.2f);
  Run(4);
  EXPECT_GT(car->object().up().y, 0.99f);
  EXPECT_LT(car->position().x, wall->position().x - 1);
}

// Level on its belly on another car, its wheels hang on either side of it and none touches the road.
TEST_F(CityCars, ACarLeftOnTopOfAnotherIsPutDownBesideItAndDrivesOn) {
  const Object& under = HotRodLeftOnThePitch();
  DropTheMonsterTruckOnto(under);
  ASSERT_GT(car->position().y, under.position().y + 0.5f) << "resting on it";
  Run(4);
  EXPECT_LT(car->position().y, under.position().y + 0.4f);
  EXPECT_GT(car->object().up().y, 0.99f);
  const Vec3 set = car->position();
  Hold("PedalForward", 2);
  EXPECT_GT(Distance(car->position(), set), 5);
}

// Across a long low wall near its end, it comes down beside the wall, not carried off along it.
TEST_F(CityCars, ACarLeftAcrossALowWallComesDownBesideIt) {
  const Ref<Object> wall = DriveUpToAWall({1, 1.5f, 40}, kRight * 8.0f + kUp * 0.75f);
  const float ground = car->position().y;
  car->object().SetPose(wall->position() + kForward * 15.0f + kUp * 2.0f, Euler(0, 90, 0));
  const Vec3 laid = car->position();
  Run(2.5f);
  ASSERT_GT(car->position().y, ground + 0.5f) << "resting on it";
  Run(4);
  EXPECT_LT(car->position().y, ground + 0.4f);
  EXPECT_LT(std::abs(car->position().z - laid.z), 2) << "beside where it lay";
}

// Lying on top of another car by a low fence, it comes down on the open side and not on or over the fence; fenced or
// walled in all round, it stays where it lies instead of being hopped every few seconds for good.
TEST_F(CityCars, ACarOnTopOfAnotherComesDownOnlyWhereThereIsRoom) {
  const struct {
    float high;  // the fence's height
    bool allRound;
  } cases[] = {{1.2f, false}, {1.2f, true}, {4, true}};
  for (const auto& [high, allRound] : cases) {
    SCOPED_TRACE(fmt::format("{} high {}", high, allRound ? "all round" : "on its right"));
    const Object& under = HotRodLeftOnThePitch();
    const Vec3 size = under.Get<BoxCollider>()->size();
    // A unit from the car's side or end.
    const auto fence = [&](Vec3 way, float half) {
      Spawn(fmt::format(R"({{"components": {{"BoxCollider": {{"size": [12, {}, 0.2]}}}}}})", high))
          ->SetPose(under.position() + under.rotation() * way * (half + 1) + kUp * (high / 2),
                    under.rotation() * LookRotation(way));
    };
    fence(kRight, size.x / 2);
    if (allRound) {
      fence(-kRight, size.x / 2);
      fence(kForward, size.z / 2);
      fence(-kForward, size.z / 2);
    }
    DropTheMonsterTruckOnto(under);
    const float resting = car->position().y;
    ASSERT_GT(resting, under.position().y + 0.5f) << "resting on it";
    float highest = resting;
    for (int frame = 0; frame < 6 * 60; ++frame) {
      Run(1 / 60.f);
      highest = std::max(highest, car->position().y);
    }
    const float right = glm::dot(car->position() - under.position(), under.right());
    if (allRound) {
      EXPECT_LT(highest, resting + 0.05f) << "never hopped";
      EXPECT_LT(std::abs(right), 0.5f) << "where it lay";
    } else {
      EXPECT_LT(car->position().y, under.position().y + 0.4f);
      EXPECT_LT(right, 0) << "on the open side";
    }
  }
}

// A crate turned askew, one block of a stretch of scenery as the city's are, that it teeters on by an edge: under
// neither the middle of its hull nor its corners, and far smaller than all the scenery around it.
TEST_F(CityCars, ACarLeftTeeteringOnACrateOfTheSceneryComesDownBesideIt) {
  StartWithAllCars();
  GetInto("BUGGY_A");
  PlaceOnPitch();
  Vec3 crate = car->position() + car->object().forward() * 10.0f;
  crate.y = RaycastPast(car->Get<Body>().get(), crate + kUp * 5.0f, -kUp, 10, LayerMask::All())->point.y;
  Spawn(R"({"tag": "Street", "components": {"MeshCollider": {"solids": [
             {"at": [0, 0.35, 0], "size": [1.1, 0.7, 1.1], "rotate": [0, 150, 0]}, {"at": [40, 0.35, 0], "size": [1, 0.7, 1]}]}}})")
      ->SetPosition(crate);
  car->object().SetPose(crate + Vec3(0, 0.3f, 0.65f), Euler(0, 180, 0));
  Run(2.5f);
  ASSERT_GT(car->position().y, crate.y + 0.2f) << "resting on it";
  Run(3);
  EXPECT_LT(car->position().y, crate.y + 0.1f);
  EXPECT_LT(Distance(Flat(car->position()), Flat(crate)), 5) << "beside it";
}

// Its wheels are taller than a garden hedge: it drives over one from a standstill, and so backs out of the garden
// again, rather than leaping in at speed and then being penned there.
TEST_F(CityCars, TheBigMonsterTruckDrivesOverAGardenHedgeAndBacksOverItAgain) {
  StartWithAllCars();
  GetInto("BIG_MONSTER");
  PlaceOnPitch();
  const Vec3 across = car->object().forward();
  const float nose = car->Get<BoxCollider>()->size().z / 2;
  const Ref<Object> hedge = Spawn(R"({"name": "Hedge", "components": {"BoxCollider": {"size": [14, 1.2, 1]}}})");
  hedge->SetPose(car->position() + across * (nose + 1) + kUp * 0.6f, car->object().rotation());
  const auto beyond = [&] { return glm::dot(car->position() - hedge->position(), across); };
  const auto drive = [&](std::string_view pedal, const std::function<bool()>& done) {
    Do(fmt::format("hold name:{}", pedal));
    const bool made = RunUntil(done, 5);
    Do(fmt::format("release name:{}", pedal));
    Run(2);
    return made;
  };
  EXPECT_TRUE(drive("PedalForward", [&] { return beyond() > nose + 1; })) << "over it";
  EXPECT_TRUE(drive("PedalBack", [&] { return beyond() < -nose - 1; })) << "back over it";
}

TEST_F(CityCars, CanBeDrivenAcrossTheCityByTheControlsAlone) {
  StartWithAllCars();
  GetInto("MUSCLE_CAR");
  Do("goto Road_Hospital");
  EXPECT_LT(Distance(car->position(), Named("Road_Hospital").position()), 8);
}

}  // namespace
}  // namespace rb
