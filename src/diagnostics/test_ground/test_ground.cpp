/*
 * Moves test objects by a stick or towards a target. Each Describe exposes fields by name for the
 * behaviours to work from: the walker and the cart read their stick anew in OnStep, while the
 * chaser sets up one repeating call at its start.
 */
#include "diagnostics/test_ground/test_ground.h"

#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/wheel.h"
#include "platform/scene/schema.h"
#include "platform/ui/joystick.h"

namespace rb {

void TestWalker::Describe(Schema<TestWalker>& type) {
  type.Field("stick", &TestWalker::stick).Field("speed", &TestWalker::speed);
}

void TestWalker::OnStep() {
  Body& body = *Get<Body>();
  const Vec3 way(stick->axes().x, 0, stick->axes().y);
  // The stick sets only the level part; the body's own vertical speed is carried over, or a fall
  // would be cancelled in every step.
  body.SetVelocity(way * speed + kUp * body.velocity().y);
  if (way != Vec3(0)) object().SetRotation(LookRotation(way));
}

void TestCart::Describe(Schema<TestCart>& type) {
  type.Field("stick", &TestCart::stick)
      .Field("wheels", &TestCart::wheels)
      .Field("torque", &TestCart::torque)
      .Field("steering", &TestCart::steering);
}

void TestCart::OnStep() {
  const Vec2 axes = stick->axes();
  for (size_t i = 0; i < wheels.size(); ++i) {
    wheels[i]->SetMotorTorque(axes.y * torque);
    wheels[i]->brakeTorque = axes == Vec2(0) ? torque : 0;
    // Steering goes by place in the list: entries 0 and 1 turn, with half stick and the default
    // steering by 0.5 * 30 = 15 degrees.
    wheels[i]->steerAngle = i < 2 ? axes.x * steering : 0;
  }
}

void TestChaser::Describe(Schema<TestChaser>& type) { type.Field("target", &TestChaser::target); }

void TestChaser::OnStart() {
  constexpr float kPeriod = 0.5f;
  // The random first delay spreads the path requests of several chasers over different frames.
  CallEvery("Chase", Random().Range(0.f, kPeriod), kPeriod,
            [this] { Get<NavAgent>()->SetDestination(target->position()); });
}

void TestPlate::Describe(Schema<TestPlate>& type) {
  type.Field("entered", &TestPlate::entered).Field("left", &TestPlate::left);
}

void TestFollower::Describe(Schema<TestFollower>& type) {
  type.Field("target", &TestFollower::target).Field("offset", &TestFollower::offset);
}

}  // namespace rb
