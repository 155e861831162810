/*
 * Puts each car of cars::kAll through real physics on a flat slab and checks speed, heading, drift
 * and lean against limits they must all meet. The tests write the car's input fields directly, as
 * the player's controls would, and then let time run. SpeedUpTo brings the car to a starting
 * speed, and Cruise then holds a speed while it watches for a condition and records the worst
 * lean. Inputs stay as they were last set, so a test that brakes has to let go of the throttle
 * itself.
 */
#include "platform/physics/body.h"
#include "support/game_test.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/car_table.h"

namespace rb::cars {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Spec;
// failures then print the car's name.
static void PrintTo(const Spec& car, std::ostream* out) { *out << car.name; }
}  // namespace rb::cars

namespace rb {
namespace {

// One car on a proving ground, heading along +z.
class Handling : public GameTest, public testing::WithParamInterface<cars::Spec> {
 protected:
  // The slab is 2 thick and centred at -1, so its top lies at height 0. It is laid before the car
  // exists, which works only because `ahead` is left at 0 and `car` is not touched. The closing
  // half second lets the car settle on its wheels.
  Handling() {
    StartEmpty();
    AddScenery(R"({"at": [0, -1, 0], "size": [20000, 2, 20000]})");
    car = Spawn(fmt::format(R"({{"let": {{"cars": {{"table": "config/cars"}}}},
                                 "prefab": "cars/car", "with": {{"car": "=cars[{}]"}}}})",
                            GetParam().index()))
              ->Get<VehicleControl>();
    topSpeed = car->carSetting.LimitForwardSpeed;
    Run(0.5f);
  }

  // `ahead` counts along +z from where the car is now, at ground level; with 0 the object stays at
  // the origin and the solid's own "at" places it.
  void AddScenery(std::string_view solid, float ahead = 0) {
    const Ref<Object> made =
        Spawn(fmt::format(R"({{"tag": "Street", "components": {{"MeshCollider": {{"solids": [{}]}}}}}})", solid));
    if (ahead != 0) made->SetPosition(Flat(car->position()) + kForward * ahead);
  }
  void SpeedUpTo(float speed) {
    car->accelFwd = 1;
    ASSERT_TRUE(RunUntil([&] { return car->speed >= speed; }, 25)) << "reached only " << car->speed;
  }
  // Keeps to a speed until something has happened, and notes how far the car leans on the way.
  bool Cruise(float speed, const std::function<bool()>& done, float seconds) {
    return RunUntil(
        [&] {
          // The throttle is either full or off: cruising at 60, a car at 59 gets 1 and a car at 60
          // gets 0. This overwrites accelFwd at every check.
          car->accelFwd = car->speed < speed;
          worstTilt = std::max(worstTilt, tilt());
          return done();
        },
        seconds);
  }
  float tilt() const { return Angle(car->object().up(), kUp); }
  // Signed, so that a slight turn to the left reads as -1 and not 359, and can be compared with 0.
  float heading() const { return DeltaAngle(0, car->object().eulerAngles().y); }
  Vec3 velocity() const { return car->Get<Body>()->velocity(); }
  // The angle between where the car moves and where it points: 0 when it tracks cleanly, near 180
  // when it reverses.
  float drift() const { return Angle(Flat(velocity()), car->object().forward()); }

  Ref<VehicleControl> car;
  float topSpeed = 0;
  float worstTilt = 0;
};

TEST_P(Handling, StartsShiftsUpToItsLimitBrakesAndReverses) {
  EXPECT_EQ(car->name(), GetParam().name);
  SpeedUpTo(topSpeed - 1);
  Run(3);
  EXPECT_EQ(car->currentGear, 5);
  EXPECT_NEAR(car->speed, topSpeed, 3);
  EXPECT_NEAR(heading(), 0, 1);

  car->accelFwd = 0;
  // The same input brakes first and then reverses. `speed` has no sign, so it drops below 2 and
  // climbs again as the car backs away; the direction shows only in velocity().z.
  car->accelBack = -1;
  ASSERT_TRUE(RunUntil([&] { return car->speed < 2; }, 5));
  EXPECT_NEAR(heading(), 0, 5);
  Run(2);
  EXPECT_GT(car->speed, 25) << "backing out of trouble must be brisk";
  Run(6);
  EXPECT_EQ(car->currentGear, 0);
  EXPECT_NEAR(velocity().z * VehicleControl::kKmhPerUnit, -60, 3);
  EXPECT_TRUE(car->object().Find("ReverseLights")->active());
}

TEST_P(Handling, TakesAStreetCornerAtSixtyWithoutRollingOrSpinning) {
  SpeedUpTo(60);
  const Vec3 entry = car->position();
  car->steerAmount = 1;
  ASSERT_TRUE(Cruise(
      60, [&] { return heading() > 90; }, 3));
  // Bounds how far the car runs on before it has turned, so a wide, lazy arc fails even if it
  // reaches 90 degrees in time.
  EXPECT_LT(car->position().z - entry.z, 30);
  EXPECT_GT(car->speed, 42);
  EXPECT_LT(drift(), 25);
  EXPECT_LT(worstTilt, 12);
}

TEST_P(Handling, SlidesOnTheHandbrakeAndRecovers) {
  SpeedUpTo(80);
  car->steerAmount = 1;
  Run(0.3f);
  car->brake = true;
  ASSERT_TRUE(Cruise(
      80, [&] { return drift() > 30; }, 1.5f))
      << drift();
  EXPECT_GT(car->speed, 25);
  // The test never resets the steering or the handbrake itself; this call stands for letting go of
  // them before the recovery.
  car->StopPointEventsWhenCrash();
  // A condition that is never true makes Cruise hold the speed for the whole time; its false
  // result means nothing here.
  Cruise(
      80, [] { return false; }, 2.5f);
  EXPECT_LT(drift(), 3);
  EXPECT_LT(worstTilt, 15);
}

TEST_P(Handling, SwervesAndBrakesInABendAtTopSpeedWithoutSpinning) {
  SpeedUpTo(topSpeed - 5);
  // One second each of left and right lock in turn, then a second straight to settle. A false
  // result from Cruise is the good one: the drift never passed 25 degrees.
  for (const float steer : {1.0f, -1.0f, 1.0f, 0.0f}) {
    car->steerAmount = steer;
    EXPECT_FALSE(Cruise(
        topSpeed, [&] { return drift() > 25; }, 1));
  }
  EXPECT_LT(drift(), 3);
  car->steerAmount = 1;
  Run(0.5f);
  car->accelFwd = 0;
  car->accelBack = -1;
  // Ends on either outcome, slowed down or spun, and the next check tells which it was.
  ASSERT_TRUE(RunUntil([&] { return car->speed < 20 || drift() > 25; }, 5));
  EXPECT_LT(drift(), 25);
}

TEST_P(Handling, ClimbsAKerbAndLandsFromARamp) {
  // The kerb is 6 deep and centred 9 ahead, so it spans 6 to 12, and passing 20 means the car is
  // well over it.
  AddScenery(R"({"at": [0, 0.125, 0], "size": [50, 0.25, 6]})", 9);
  ASSERT_TRUE(Cruise(
      10, [&] { return car->position().z > 20; }, 8));

  SpeedUpTo(85);
  AddScenery(R"({"form": "ramp", "at": [0, 1.5, 0], "size": [20, 3, 12]})", 30);
  // The ramp's top is at 3, so a height above 4 can only be reached in flight.
  ASSERT_TRUE(Cruise(
      85, [&] { return car->position().y > 4; }, 3));
  Cruise(
      85, [] { return false; }, 3.5f);
  // The lean allowed on the ramp and in the air is generous; once landed, the car must be level
  // again.
  EXPECT_LT(worstTilt, 45);
  EXPECT_LT(tilt(), 3);
  EXPECT_GT(car->speed, 70);
}

TEST_P(Handling, StandsStillWhenParked) {
  Run(3);
  // The car was spawned at the origin, so its distance from there is how far it has crept.
  EXPECT_LT(Length(car->position()), 0.03f);
  EXPECT_TRUE(car->Get<Body>()->isSleeping());
}

TEST_P(Handling, BurnsItsNitroPastTheLimitButNeverThroughAWall) {
  SpeedUpTo(topSpeed - 1);
  car->shift = true;
  Run(2.3f);
  EXPECT_GT(car->speed, topSpeed + 25);
  EXPECT_NEAR(car->powerShift, 8, 2);

  // The wall is only 0.2 thick, so a fast body moved in plain steps could be on one side in one
  // step and past it in the next. Setting the velocity to 300 makes that as likely as possible.
  const float wall = car->position().z + 15;
  AddScenery(R"({"at": [0, 10, 0], "size": [400, 20, 0.2]})", 15);
  car->Get<Body>()->SetVelocity(kForward * (300 / VehicleControl::kKmhPerUnit));
  EXPECT_FALSE(Cruise(
      300, [&] { return car->position().z > wall; }, 3));
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so the
// car names must be too.
INSTANTIATE_TEST_SUITE_P(Cars, Handling, testing::ValuesIn(cars::kAll),
                         [](const auto& car) { return std::string(car.param.name); });

}  // namespace
}  // namespace rb
