/*
 * Puts a cart of 1000 kg on four wheels and checks spin, drive, steering, braking and parking
 * against simple mechanics. Torques set through SetAll stay in force over the Runs that follow
 * until they are set again, so a test that wants the cart to roll freely calls SetAll(0, 0). The
 * wheels' radius of 0.4 ties their rpm to the road speed.
 */
#include "platform/physics/physics_test.h"
#include "platform/physics/wheel.h"

namespace rb {
namespace {

class Wheels : public PhysicsTest {
 protected:
  void SetAll(float motor, float brake) {
    for (const Ref<Wheel>& wheel : wheels) {
      wheel->SetMotorTorque(motor);
      wheel->brakeTorque = brake;
    }
  }

  Ref<Body> cart = Spawn(R"({"name": "Cart", "position": [0, 0.1, 0],
    "components": {"BoxCollider": {"size": [2, 1, 4], "center": [0, 1, 0]}, "Body": {"mass": 1000}},
    "children": [{"repeat": [2, 2], "name": "Wheel", "position": ["=2 * col - 1", 0.5, "=1.5 - 3 * row"],
                  "components": {"Wheel": {"mass": 100}}}]})")
                       ->Get<Body>();
  std::vector<Ref<Wheel>> wheels = cart->object().GetAllInChildren<Wheel>();
};

TEST_F(Wheels, SpinInTheAirAsTheirTorquesSay) {
  cart->SetGravity(false);
  cart->object().SetPosition({0, 50, 0});
  SetAll(-80, 0);  // the inertia is 8
  Run(1);
  EXPECT_NEAR(wheels[0]->rpm(), -10 * 30 / kPi, 2.5f);
  EXPECT_FALSE(wheels[0]->groundHit());
  // 160 on an inertia of 8 takes off 20 rad/s in a second, so the 10 rad/s are gone after 0.5 s.
  // The brake must then hold at exactly zero and not turn the wheel backwards.
  SetAll(0, 160);
  Run(0.6f);
  EXPECT_EQ(wheels[0]->rpm(), 0);
}

TEST_F(Wheels, CarryDriveSteerAndStopTheirBody) {
  Run(2);
  EXPECT_NEAR(cart->position().y, 0, 0.01f) << "the springs sag by 0.1";
  EXPECT_EQ(wheels[0]->groundHit()->collider->tag(), "Street");

  SetAll(600, 0);  // 6000 N on 1000 kg and the wheels' 200
  Run(2);
  EXPECT_NEAR(cart->velocity().z, 10, 0.3f);
  EXPECT_NEAR(cart->position().x, 0, 0.05f);
  EXPECT_NEAR(wheels[0]->rpm(), cart->velocity().z / 0.4f * 30 / kPi, 3);

  SetAll(0, 0);
  wheels[0]->steerAngle = wheels[1]->steerAngle = 20;
  Run(1);
  // With 3 m between the axles, 10 m/s and 20 degrees give 10 * tan(20) / 3 = 1.21 rad/s, at most
  // some 70 degrees in the second; the margin leaves room for slip.
  EXPECT_NEAR(cart->object().eulerAngles().y, 62, 12);
  SetAll(0, 3000);
  Run(3);
  EXPECT_TRUE(cart->isSleeping());
}

// As a paused car or one carried on a train: it must come back at rest, not be driven off by wheels still turning.
TEST_F(Wheels, StopWithTheirBodyWhenItTurnsKinematic) {
  SetAll(600, 0);
  Run(2);
  SetAll(0, 0);
  ASSERT_GT(wheels[0]->rpm(), 100);
  cart->SetKinematic(true);
  EXPECT_EQ(wheels[0]->rpm(), 0);
  Run(1);
  cart->SetKinematic(false);
  Run(1);
  EXPECT_LT(Length(cart->velocity()), 0.1f);
}

// A car at rest has very stiff tyres, and one that runs into it must still shove it along.
TEST_F(Wheels, HoldNoMoreThanAFewTimesTheirLoadHoweverStiff) {
  for (const Ref<Wheel>& wheel : wheels) wheel->sidewaysFriction.stiffness = wheel->forwardFriction.stiffness = 100;
  SetAll(0, 3000);
  Run(1);
  cart->SetVelocity(kRight * 20.0f);
  Run(0.1f);
  EXPECT_GT(cart->velocity().x, 12) << "six times the weight takes 5.9 in that time";
}

TEST_F(Wheels, HoldOnASlopeAndTakeNoSpeedFromARoadThatIsMoved) {
  const Ref<Object> road = Spawn(R"({"name": "Road", "position": [0, 50, 0], "rotation": [0, 0, 15],
                                     "components": {"BoxCollider": {"size": [40, 2, 400], "center": [0, -1, 0]}}})");
  // The yaw of 40 sets the cart aslant on the slope, so the tyres must hold it both along and
  // across.
  cart->object().SetPose(road->position(), road->rotation() * Euler(0, 40, 0));
  SetAll(0, 1000);
  Run(1);
  const Vec3 parked = cart->position();
  for (int i = 0; i < 200; ++i) {
    road->Move(kForward * 0.5f);
    // Kept awake, the cart is held by its tyres and not by sleep.
    cart->WakeUp();
    Run(0.02f);
  }
  EXPECT_LT(Distance(cart->position(), parked), 0.05f);
}

}  // namespace
}  // namespace rb
