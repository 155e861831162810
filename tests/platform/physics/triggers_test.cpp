/*
 * Moves, shows, hides and refilters a walker and a box-shaped trigger zone, and checks which enter
 * and exit events come of it. After makes one change, runs a tenth of a second and empties the
 * log, so an expectation sees the events of its own change. The state carries over from one call
 * to the next within a test, so the order of the steps matters.
 */
#include "platform/physics/physics_test.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerEvents : public PhysicsTest {
 protected:
  std::vector<std::string> After(const std::function<void()>& change) {
    change();
    Run(0.1f);
    return log->Take();
  }

  // The log below is added to the zone, and members are initialised in the order they are
  // declared, so the zone must come first.
  Ref<Object> zone = Spawn(R"({"name": "Zone", "position": [0, 1, 0], "rotation": 45,
                               "components": {"BoxCollider": {"size": 4, "trigger": true}}})");
  Ref<Object> walker = Spawn(R"({"name": "Walker", "position": [50, 1, 0], "layer": "Player",
                                 "components": {"Body": {"kinematic": true}, "CapsuleCollider": {}}})");
  Ref<TouchLog> log = zone->Add<TouchLog>();
};

TEST_F(TriggerEvents, FollowExactShapesAndReachBothSidesEvenWhenDisabled) {
  const Ref<TouchLog> walkerLog = walker->Add<TouchLog>();
  log->SetEnabled(false);
  // The turned zone reaches 2.83 along x, but its faces stand 2 from the middle. At (2.2, 2.2) the
  // walker is 3.11 out along the diagonal, too far even with its radius; at (3.1, 0) it reaches a
  // corner.
  EXPECT_THAT(After([&] { walker->SetPosition({2.2f, 1, 2.2f}); }), IsEmpty()) << "only within the bounds";
  EXPECT_THAT(After([&] { walker->SetPosition({3.1f, 1, 0}); }), ElementsAre("enter Walker"));
  log->stays = 0;
  Run(1);
  EXPECT_NEAR(log->stays, 50, 1);
  EXPECT_THAT(After([&] { walker->SetPosition({500, 1, 0}); }), ElementsAre("exit Walker"));
  EXPECT_THAT(walkerLog->Take(), ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(TriggerEvents, OnlyMotionAndShowingRaiseThem) {
  EXPECT_THAT(After([&] { walker->SetPosition({0, 1, 0}); }), ElementsAre("enter Walker"));
  EXPECT_THAT(After([&] { walker->SetParent(CreateObject("Carrier")); }), IsEmpty());
  EXPECT_THAT(After([&] { walker->Get<Body>()->SetKinematic(false); }), IsEmpty());
  EXPECT_THAT(After([&] { walker->Get<Body>()->SetKinematic(true); }), IsEmpty());
  EXPECT_THAT(After([&] { walker->Get<Collider>()->SetTrigger(true); }), IsEmpty());
  // Neither hiding nor destroying sends an exit, so enters can't be counted off against exits.
  EXPECT_THAT(After([&] { walker->Hide(); }), IsEmpty());
  EXPECT_THAT(After([&] { walker->Show(); }), ElementsAre("enter Walker"));
  EXPECT_THAT(After([&] { Destroy(walker); }), IsEmpty());
}

TEST_F(TriggerEvents, SceneryIsReportedOnlyOnceOneOfTheTwoHasMoved) {
  EXPECT_THAT(After([&] { Spawn(R"({"name": "Post", "components": {"BoxCollider": {}}})"); }), IsEmpty());
  EXPECT_THAT(After([&] { zone->Move({0.001f, 0, 0}); }), ElementsAre("enter Post"));
  EXPECT_THAT(After([&] { zone->Move({20, 0, 0}); }), ElementsAre("exit Post"));
}

TEST_F(TriggerEvents, LayersAndSensesFilterThem) {
  zone->SetLayer("PlayerCar");
  EXPECT_THAT(After([&] { walker->SetPosition({0, 1, 0}); }), IsEmpty());
  zone->Get<Collider>()->SetSenses(LayerMask::Of({"Bot"}));
  EXPECT_THAT(After([&] { zone->SetLayer("Default"); }), IsEmpty());
  EXPECT_THAT(After([&] { walker->SetLayer("Bot"); }), ElementsAre("enter Walker"));
}

TEST_F(TriggerEvents, APickupThatHidesItselfIsTakenOnce) {
  struct Pickup : Component {
    void OnTriggerEnter(Collider&) override { object().Hide(); }
  };
  zone->Add<Pickup>();
  Spawn(R"({"name": "Rival", "components": {"Body": {"kinematic": true}, "SphereCollider": {}}})");
  // Rival and walker are both inside when the run starts. The first to enter hides the zone, and
  // the second must then go unreported.
  EXPECT_EQ(After([&] { walker->SetPosition({0, 1, 0}); }).size(), 1u);
}

}  // namespace
}  // namespace rb
