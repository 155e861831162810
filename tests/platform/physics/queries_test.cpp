#include <fstream>

#include "platform/physics/physics_test.h"

namespace rb {
namespace {

using Queries = PhysicsTest;

std::string NameHit(const std::optional<RayHit>& hit) { return hit ? hit->object().name() : "nothing"; }

TEST_F(Queries, RaysMeetEveryShapeExactlyAndSkipTheOneTheyStartIn) {
  const struct {
    const char* collider;
    float distance;  // from 5 above and 0.6 in front of the middle
    Vec3 normal;
  } shapes[] = {
      {R"("BoxCollider": {"size": 2})", 4, kUp},
      {R"("SphereCollider": {"radius": 1})", 4.2f, {0, 0.8f, 0.6f}},
      {R"("CapsuleCollider": {"radius": 1, "height": 4})", 3.2f, {0, 0.8f, 0.6f}},
      {R"("MeshCollider": {"solids": [{"form": "ramp", "size": 2}]})", 4.4f, Normalized({0, 1, -1})},
      {R"("MeshCollider": {"solids": [{"form": "cylinder", "size": 2}]})", 4, kUp},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.collider);
    const Ref<Object> thing =
        Spawn(fmt::format(R"({{"name": "Thing", "position": [0, 10, 0], "components": {{{}}}}})", shape.collider));
    const auto hit = Raycast({0, 15, 0.6f}, -kUp);
    ASSERT_EQ(NameHit(hit), "Thing");
    EXPECT_NEAR(hit->distance, shape.distance, 1e-3);
    EXPECT_LT(Distance(hit->normal, shape.normal), 1e-3);
    EXPECT_EQ(NameHit(Raycast({0, 15, 0.6f}, -kUp, shape.distance - 0.01f)), "nothing");
    EXPECT_EQ(NameHit(Raycast({0, 10, 0.6f}, -kUp)), "Floor");
    EXPECT_EQ(NameHit(Raycast({0, 0, 0.6f}, kUp)), "Thing");
    EXPECT_EQ(NameHit(Raycast({-5, 9.9f, 0.2f}, kRight)), "Thing");
    EXPECT_EQ(NameHit(Raycast({-5, 9.9f, 1.1f}, kRight)), "nothing");
    thing->Hide();
  }
}

TEST_F(Queries, HonourMasksAndTriggersAndReportTheCollidersOwnObject) {
  Spawn(R"({"name": "Truck", "position": [0, 1, 10], "components": {"Body": {"kinematic": true}}, "children": [
    {"name": "Aura", "components": {"SphereCollider": {"radius": 3, "trigger": true}}},
    {"name": "Cab", "layer": "ZombieVehicle", "components": {"BoxCollider": {}}}]})");
  EXPECT_EQ(NameHit(Raycast(kUp, kForward)), "Aura");
  EXPECT_EQ(NameHit(Raycast(kUp, kForward, 50, LayerMask::All(), Triggers::kIgnore)), "Cab");
  EXPECT_EQ(NameHit(Raycast(kUp, kForward, 50, LayerMask::Of({"Player"}))), "nothing");
  EXPECT_EQ(OverlapSphere({0, 1, 10}, 2).size(), 3u);
  EXPECT_EQ(OverlapSphere({0, 1, 10}, 2, LayerMask::Of({"Default"}), Triggers::kIgnore).size(), 1u);
  // Inside the cab's bounds grown by the radius, but clear of its corner.
  EXPECT_FALSE(CheckSphere({1.3f, 1.3f, 11.3f}, 1, LayerMask::Of({"ZombieVehicle"})));
  EXPECT_TRUE(CheckSphere({1.1f, 1.3f, 11.1f}, 1, LayerMask::Of({"ZombieVehicle"})));
}

TEST_F(Queries, SeeAColliderTheMomentItIsShownMovedOrResized) {
  const Ref<Object> crate =
      Spawn(R"({"name": "Crate", "active": false, "position": [0, 5, 0], "components": {"SphereCollider": {}}})");
  EXPECT_FALSE(CheckSphere({0, 5, 0}, 0));
  crate->Show();
  EXPECT_TRUE(CheckSphere({0, 5, 0}, 0));
  crate->Move({100, 0, 0});
  EXPECT_FALSE(CheckSphere({0, 5, 0}, 0));
  EXPECT_FALSE(CheckSphere({102, 5, 0}, 0));
  crate->Get<SphereCollider>()->SetRadius(3);
  EXPECT_TRUE(CheckSphere({102, 5, 0}, 0));
}

TEST_F(Queries, TheGroundUnderfootIsNotAroundOneButIsBelow) {
  EXPECT_FALSE(CheckSphere({3, 0, 3}, 0));
  EXPECT_TRUE(CheckSphere({3, -0.1f, 3}, 0));
  EXPECT_EQ(NameHit(Raycast({3, 0, 3}, -kUp, 0.2f)), "Floor");
  EXPECT_EQ(NameHit(Raycast({3, 0, 3}, kUp)), "nothing");
}

TEST_F(Queries, SolidsSurviveTheBakeAndADamagedFileIsRefused) {
  const std::filesystem::path file = dataFolder() / "hill.solids";
  SaveSolids(file, std::array{Solid::Slab({0, 2, 0}, {10, 2, 0}, {0, 7, 10})});
  const Ref<MeshCollider> hill = CreateObject("Hill")->Add<MeshCollider>();
  hill->SetSolids(LoadSolids(file));
  EXPECT_NEAR(Raycast({2, 20, 4}, -kUp)->point.y, 4, 1e-3);
  EXPECT_EQ(NameHit(Raycast({7, 20, 7}, -kUp)), "Floor");

  std::vector<Vec3> corners;
  hill->AppendTriangles(corners);
  ASSERT_EQ(corners.size(), 8u * 3);
  for (size_t i = 0; i < corners.size(); i += 3) {
    const Vec3 outward = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
    EXPECT_GT(glm::dot(outward, corners[i] - Vec3(2, 3.5f, 4)), 0);
  }
  std::ofstream(file, std::ios::app) << "x";
  EXPECT_ANY_THROW(LoadSolids(file));
}

}  // namespace
}  // namespace rb
