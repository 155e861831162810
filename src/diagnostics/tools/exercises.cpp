/*
 * Exercises a ragdoll, achievements, an agent and the on-foot flag. The ragdoll and achievement
 * tests wait for a collider to enter and then act on the object they refer to. TestMovement counts
 * time in OnFrame, while test_scene runs a sequence that waits and then sets a flag on the shared
 * car selector.
 */
#include "diagnostics/tools/exercises.h"

#include "garage/achievements/achievement_controller.h"
#include "garage/cars/car_selector.h"
#include "platform/base/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/scene/schema.h"

namespace rb {

void ragdoll_test::Describe(Schema<ragdoll_test>& type) { type.Field("zombie", &ragdoll_test::zombie); }

// OnStart calls this with false and the trigger with true, so one pass over the figure's children
// serves both to freeze and to free it. A further entry runs the whole pass again, with another
// push on each body.
void ragdoll_test::EnableRagdoll(bool active) {
  constexpr float kBreakForce = 10;  // newtons
  constexpr float kBurstForce = 100;
  for (const Ref<Joint>& joint : zombie->GetAllInChildren<Joint>()) joint->breakForce = kBreakForce;
  for (const Ref<Body>& body : zombie->GetAllInChildren<Body>()) {
    // The mode is set before the push, because a kinematic body does not answer to forces.
    body->SetKinematic(!active);
    body->drag = body->angularDrag = 1;
    body->AddExplosionForce(kBurstForce, body->position(), /*radius=*/1);
  }
  for (const Ref<Collider>& collider : zombie->GetAllInChildren<Collider>()) collider->SetEnabled(active);
}

void ragdoll_test::OnTriggerEnter(Collider& /*other*/) {
  EnableRagdoll(true);
  Log::Info("hit");
}

void TestCompleteAchievement::Describe(Schema<TestCompleteAchievement>& type) {
  type.Field("ac", &TestCompleteAchievement::ac);
}

void TestCompleteAchievement::OnTriggerEnter(Collider& /*other*/) { ac->Complete(true, false); }

void TestDiscoverAchievement::Describe(Schema<TestDiscoverAchievement>& type) {
  type.Field("ac", &TestDiscoverAchievement::ac);
}

void TestDiscoverAchievement::OnTriggerEnter(Collider& /*other*/) { ac->Discover(); }

void TestMovement::Describe(Schema<TestMovement>& type) {
  type.Field("point2", &TestMovement::point2)
      .Field("point3", &TestMovement::point3)
      .Shown("status", &TestMovement::status);
}

void TestMovement::OnStart() {
  navAgent = Get<NavAgent>();
  navAgent->updateRotation = false;
}

void TestMovement::OnFrame() {
  constexpr float kStepSeconds = 5;
  constexpr int kSteps = 3;
  timer += Time::delta();
  // The steps fall a little over 5, 10 and 15 seconds after the start: first point, turning
  // allowed, second point. The timer restarts from zero, so a frame's overshoot is not carried
  // over, and from status 3 on nothing more happens.
  if (timer <= kStepSeconds || status == kSteps) return;
  timer = 0;
  ++status;
  if (status == 1) navAgent->SetDestination(point2->position());
  if (status == 2) navAgent->updateRotation = true;
  if (status == 3) navAgent->SetDestination(point3->position());
}

void test_scene::Describe(Schema<test_scene>& type) { type.Shown("LevelName", &test_scene::LevelName); }

void test_scene::OnStart() {
  LevelName = Scenes::activeName();
  Run(PutOnFoot());
}

Sequence test_scene::PutOnFoot() {
  co_await Seconds(2);
  // Looked up after the wait, so a selector that appears within those two seconds is still found;
  // without one, nothing is set.
  if (carSelector::Instance) carSelector::Instance->isCharacterActive = true;
}

}  // namespace rb
