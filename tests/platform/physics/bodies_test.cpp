/*
 * Drives rigid bodies through short simulated runs and checks where they end up, what they touch
 * and when they sleep. The tests spawn their scenes from JSON above the shared floor, with Crate
 * for the usual unit box, push or move the bodies, call Run to let the physics step, and then read
 * positions, velocities or the TouchLog. Take empties the log, so a second reading holds what came
 * since the first.
 */
#include "platform/physics/joint.h"
#include "platform/physics/physics_test.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bodies : public PhysicsTest {
 protected:
  Ref<Body> Crate(Vec3 at, std::string_view body = "") {
    // The body text is pasted between the braces of "Body", so it is a list of JSON members
    // without braces of its own. The doubled braces are fmt's way to write single ones.
    return Spawn(fmt::format(R"({{"name": "Crate", "position": [{}, {}, {}],
                                  "components": {{"BoxCollider": {{"friction": 0.1}}, "Body": {{{}}}}}}})",
                             at.x, at.y, at.z, body))
        ->Get<Body>();
  }
};

TEST_F(Bodies, LandSleepAndKeepTheirContactUntilTheyLeave) {
  const Ref<Body> crate = Crate({0, 3, 0}, R"("mass": 100)");
  const Ref<TouchLog> log = crate->object().Add<TouchLog>();
  Run(3);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);
  EXPECT_TRUE(crate->isSleeping());
  EXPECT_THAT(log->Take(), ElementsAre("touch Floor"));

  // 1000 on a mass of 100 gives 10 m/s; a second of gravity takes about 4.9 off the 10 m climbed
  // from 0.5, which leaves about 5.6.
  crate->AddImpulse(kUp * 1000.0f);
  Run(1);
  EXPECT_NEAR(crate->position().y, 5.5f, 0.2f);
  EXPECT_THAT(log->Take(), ElementsAre("part Floor"));
}

TEST_F(Bodies, GoingKinematicDropsTheVelocityAndFreezesHoldTheirAxes) {
  const Ref<Body> crate = Crate({0, 30, 0}, R"("freeze": ["y", "pitch", "roll"])");
  crate->SetVelocity({5, 5, 0});
  crate->AddTorqueImpulse({1, 0.2f, 1});
  Run(1);
  EXPECT_LT(Distance(crate->position(), {5, 30, 0}), 0.15f);
  EXPECT_LT(Angle(crate->object().up(), kUp), 0.1f);
  EXPECT_GT(Angle(crate->object().forward(), kForward), 30);

  crate->SetKinematic(true);
  const Vec3 held = crate->position();
  // A push on a kinematic body must be lost, not saved up for its release. The y axis is still
  // frozen, so the crate can't fall away from held either.
  crate->AddImpulse(kRight);
  Run(0.5f);
  crate->SetKinematic(false);
  Run(0.5f);
  EXPECT_LT(Distance(crate->position(), held), 1e-3);
}

TEST_F(Bodies, NeverPassAThinWallWhateverTheirSpeedAndPhase) {
  Spawn(R"({"name": "Wall", "position": [0, 5, 20], "components": {"BoxCollider": {"size": [200, 10, 0.1]}}})");
  for (int i = 0; i < 10; ++i) {
    // At 50 steps a second the crate covers 2.22 m a step, over twenty times the wall's thickness.
    // The starts shift by 0.23 up to 2.07, so the crates meet the wall at points spread over
    // nearly a whole step.
    const Ref<Body> crate = Crate({static_cast<float>(i) * 5, 2, static_cast<float>(i) * 0.23f});
    crate->SetVelocity(kForward * 111.0f);
    Run(0.5f);
    EXPECT_LT(crate->position().z, 20) << i;
  }
}

TEST_F(Bodies, SlideOverTheSeamsOfAFloorOfBlocks) {
  Spawn(R"({"name": "Blocks", "components": {"MeshCollider": {"friction": 0, "solids": [
    {"repeat": 80, "at": [0, 0.5, "=i * 1.37"], "size": [20, 1, 1.37]}]}}})");
  const Ref<Body> crate = Crate({0, 1.5f, 0});
  const Ref<Body> walker = Spawn(R"({"name": "Walker", "position": [5, 2, 0],
    "components": {"CapsuleCollider": {}, "Body": {"freeze": ["pitch", "yaw", "roll"]}}})")
                               ->Get<Body>();
  for (const Ref<Body>& body : {crate, walker}) body->SetVelocity(kForward * 25.0f);
  // The blocks join every 1.37 m, so 50 m at 25 m/s crosses some 36 seams. The force is given
  // again for each step, to keep the crate pressed onto the edges.
  for (int i = 0; i < 100; ++i) {
    crate->AddForce(-kUp * 200.0f);
    Run(0.02f);
  }
  for (const Ref<Body>& body : {crate, walker}) EXPECT_GT(body->velocity().z, 23) << body->name();
}

TEST_F(Bodies, ASleeperWakesWhenHitShovedOrLeftWithoutSupport) {
  const Ref<Object> shelf = Spawn(R"({"name": "Shelf", "position": [20, 4, 0], "components": {"BoxCollider": {}}})");
  const Ref<Object> train = Spawn(R"({"name": "Train", "position": [40, 0.5, -3],
                                      "components": {"BoxCollider": {}, "Body": {"kinematic": true}}})");
  const Ref<Body> hit = Crate({0, 0.5f, 0}), shelved = Crate({20, 5, 0}), shoved = Crate({40, 0.5f, 0});
  Run(2);
  ASSERT_TRUE(hit->isSleeping() && shelved->isSleeping() && shoved->isSleeping());
  Crate({0, 0.5f, -5})->SetVelocity(kForward * 40.0f);
  // Hiding the shelf takes the support away without anything touching the crate on it.
  shelf->Hide();
  // The train covers 6 m, from z = -3 to 3, so its front ends at 3.5 and the crate it shoves has
  // to be near 4.
  for (int i = 0; i < 100; ++i) {
    train->Move(kForward * 0.06f);
    Run(0.02f);
  }
  EXPECT_GT(hit->position().z, 10);
  EXPECT_LT(shelved->position().y, 1);
  EXPECT_GT(shoved->position().z, 3);
}

TEST_F(Bodies, APloughTouchesLightWalkersWithoutBeingStoppedButHeavyOnesStopIt) {
  Spawn(R"([{"each": [["Walker", 300, 5], ["Giant", 2000, 10]], "name": "$it.0", "layer": "Shootable",
    "position": [0, 1, "$it.2"], "components": {"CapsuleCollider": {}, "Body": {"kinematic": true, "mass": "$it.1"}}}])");
  const Ref<Body> car = Crate({0, 1, 0}, R"("mass": 2000, "gravity": false, "ploughs": ["Shootable"])");
  const Ref<TouchLog> log = car->object().Add<TouchLog>();
  car->SetVelocity(kForward * 10.0f);
  Run(1.5f);
  // The Giant stands at z = 10; half the car's length and the capsule's radius, 0.5 each, stop the
  // car at 9. Unhindered it would reach 15.
  EXPECT_NEAR(car->position().z, 9, 0.2f);
  std::vector<std::string> events = log->Take();
  // Later events don't matter here. A shorter list is filled up with empty strings, which fail the
  // comparison.
  events.resize(3);
  EXPECT_THAT(events, ElementsAre("touch Walker", "part Walker", "touch Giant"));
}

TEST_F(Bodies, TriggersAndIgnoredLayersLetThemThrough) {
  const Ref<Object> lid = Spawn(R"({"name": "Lid", "position": [0, 4, 0], "components": {"BoxCollider": {}}})");
  const Ref<Body> crate = Crate({0, 5, 0});
  Run(2);
  EXPECT_GT(crate->position().y, 4.9f);
  lid->Get<Collider>()->SetTrigger(true);
  Run(2);
  EXPECT_LT(crate->position().y, 1);

  lid->Get<Collider>()->SetTrigger(false);
  lid->SetLayer("HideInMap");
  crate->object().SetLayer("Player");
  crate->object().SetPosition({0, 5, 0});
  Run(2);
  EXPECT_LT(crate->position().y, 1);
}

TEST_F(Bodies, KinematicOnesReportContactsOnlyWhenAsked) {
  Spawn(R"({"name": "Gate", "position": [0, 5, 0], "components": {"BoxCollider": {}}})");
  // The Gate reaches 0.5 to either side and a crate at 0.8 comes in to 0.3, so both overlap it by
  // 0.2 from the start.
  const Ref<TouchLog> deaf = Crate({0, 5, 0.8f}, R"("kinematic": true)")->object().Add<TouchLog>();
  const Ref<TouchLog> keen =
      Crate({0, 5, -0.8f}, R"("kinematic": true, "kinematicContacts": true)")->object().Add<TouchLog>();
  Run(0.2f);
  keen->object().Move(-kForward);
  Run(0.2f);
  EXPECT_THAT(deaf->Take(), IsEmpty());
  EXPECT_THAT(keen->Take(), ElementsAre("touch Gate", "part Gate"));
}

TEST_F(Bodies, ABlastTearsOffOnlyTheLimbWithAWeakJoint) {
  const Ref<Object> doll = Spawn(R"({"name": "Chest", "position": [0, 3, 0],
    "components": {"BoxCollider": {}, "Body": {"mass": 5, "kinematic": true}},
    "children": [{"each": [["Head", 0.6], ["Leg", -0.6]], "name": "$it.0", "position": [0, "$it.1", 0], "components": {
      "SphereCollider": {"radius": 0.2, "center": [0, "=it.1 / 2", 0]}, "Body": {"kinematic": true}, "Joint": {}}}]})");
  Object &head = Named("Head"), &leg = Named("Leg");
  leg.Get<Joint>()->breakForce = 1;
  for (const Ref<Body>& limb : doll->GetAllInChildren<Body>()) {
    limb->SetKinematic(false);
    limb->AddExplosionForce(1000, limb->position(), 1.5f, 1);
  }
  leg.Get<Body>()->AddImpulse(kRight * 10.0f);
  Run(1);
  EXPECT_GT(doll->position().y, 3);
  EXPECT_NEAR(Distance(head.position(), doll->position()), 0.6f, 0.1f);
  EXPECT_GT(Distance(leg.position(), doll->position()), 3);
  EXPECT_FALSE(leg.Get<Joint>()->enabled());
  Destroy(doll);
  Run(0.1f);
}

}  // namespace
}  // namespace rb
