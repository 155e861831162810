/*
 * Checks ray casts and sphere tests against distances worked out by hand, against the same boxes
 * built another way, and straight after a collider changes. There is no Run between a change and
 * the query that follows, so queries must see the current state without waiting for a physics
 * step. NameHit turns a hit or a miss into a name, so that one comparison covers both.
 */
#include <fstream>

#include "platform/physics/physics_test.h"

namespace rb {
namespace {

using Queries = PhysicsTest;

std::string NameHit(const std::optional<RayHit>& hit) { return hit ? hit->object().name() : "nothing"; }

TEST_F(Queries, RaysMeetEveryShapeExactlyAndSkipTheOneTheyStartIn) {
  // The ray comes down at z = 0.6, where a sphere of radius 1 is sqrt(1 - 0.36) = 0.8 high, so the
  // distance is 15 - 10.8 = 4.2. The capsule's cap is centred 1 higher, hence 3.2. The ramp rises
  // with z and is at 10.6 there, hence 4.4.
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
    // This start lies inside each of the five shapes, so the ray must go on to the floor.
    EXPECT_EQ(NameHit(Raycast({0, 10, 0.6f}, -kUp)), "Floor");
    EXPECT_EQ(NameHit(Raycast({0, 0, 0.6f}, kUp)), "Thing");
    // At 9.9, just below the middle, the ramp too is solid at z = 0.2, while 1.1 is past the half
    // size of 1.
    EXPECT_EQ(NameHit(Raycast({-5, 9.9f, 0.2f}, kRight)), "Thing");
    EXPECT_EQ(NameHit(Raycast({-5, 9.9f, 1.1f}, kRight)), "nothing");
    thing->Hide();
  }
}

// Scenery keeps a copy of its tree for rays, made again when it changes; separate boxes do not.
TEST_F(Queries, RaysThroughAHeapOfSolidsMeetWhatTheSameBoxesApartWouldAndFollowItsMoves) {
  std::string solids, blocks;
  for (int i = 0; i < 64; ++i) {
    // Four by four by four places 2.5 apart: i % 4 runs along x, i / 4 % 4 upwards and i / 16
    // along z. The sine and cosine shake them out of line.
    const Vec3 at(i % 4 * 2.5f + std::sin(i * 1.3f), 5 + i / 4 % 4 * 2.5f + std::cos(i * 0.7f), i / 16 * 2.5f);
    const Vec3 size(1 + i % 3 * 0.5f, 1 + i % 5 * 0.3f, 1 + i % 2);
    solids += fmt::format(R"({}{{"at": [{}, {}, {}], "size": [{}, {}, {}]}})", i ? ", " : "", at.x, at.y, at.z, size.x,
                          size.y, size.z);
    blocks += fmt::format(
        R"({}{{"name": "Block", "position": [{}, {}, {}], "components": {{"BoxCollider": {{"size": [{}, {}, {}]}}}}}})",
        i ? ", " : "", at.x, at.y, at.z, size.x, size.y, size.z);
  }
  const Ref<Object> heap =
      Spawn(fmt::format(R"({{"name": "Heap", "components": {{"MeshCollider": {{"solids": [{}]}}}}}})", solids));
  const Ref<Object> apart = Spawn(fmt::format(R"({{"name": "Apart", "active": false, "children": [{}]}})", blocks));
  const auto cast = [] {
    std::vector<std::optional<RayHit>> hits;
    const Vec3 middle(4, 9, 3);
    for (int i = 0; i < 300; ++i) {
      // Spreads the starts evenly over a sphere of radius 20: equal steps in height cut equal
      // areas, and each start is turned by the golden angle, 2.39996 radians, from the last. The
      // lowest ones lie under the floor, so some rays can meet that first.
      const float height = 1 - (i + 0.5f) / 150, around = i * 2.39996f;
      const Vec3 from = middle + 20.0f * Vec3(std::cos(around) * std::sqrt(1 - height * height), height,
                                              std::sin(around) * std::sqrt(1 - height * height));
      const Vec3 towards = middle + Vec3(std::sin(i * 0.9f), std::cos(i * 1.7f), std::sin(i * 2.3f)) * 4.0f;
      hits.push_back(Raycast(from, towards - from, 40));
    }
    return hits;
  };
  const std::vector<std::optional<RayHit>> together = cast();
  heap->Hide();
  apart->Show();
  const std::vector<std::optional<RayHit>> separate = cast();
  int onHeap = 0;
  for (size_t i = 0; i < together.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string name = NameHit(together[i]);
    onHeap += name == "Heap";
    ASSERT_EQ(NameHit(separate[i]), name == "Heap" ? "Block" : name);
    // The names agreed above, so a miss in one list is a miss in the other and both hits can be
    // read below.
    if (!together[i]) continue;
    EXPECT_NEAR(together[i]->distance, separate[i]->distance, 1e-3);
    EXPECT_LT(Distance(together[i]->normal, separate[i]->normal), 1e-3);
  }
  // Two lists of misses would agree as well, so enough rays must really meet the heap.
  EXPECT_GT(onHeap, 100);
  apart->Hide();
  heap->Show();
  // The block for i = 0 stands over the origin at y = 6, so this ray has something to meet until
  // the heap moves away.
  EXPECT_EQ(NameHit(Raycast({0, 20, 0}, -kUp)), "Heap");
  heap->SetPosition({30, 0, 0});
  EXPECT_EQ(NameHit(Raycast({0, 20, 0}, -kUp)), "Floor");
  EXPECT_EQ(NameHit(Raycast({30, 20, 0}, -kUp)), "Heap");
}

TEST_F(Queries, HonourMasksAndTriggersAndReportTheCollidersOwnObject) {
  Spawn(R"({"name": "Truck", "position": [0, 1, 10], "components": {"Body": {"kinematic": true}}, "children": [
    {"name": "Aura", "components": {"SphereCollider": {"radius": 3, "trigger": true}}},
    {"name": "Cab", "layer": "ZombieVehicle", "components": {"BoxCollider": {}}}]})");
  EXPECT_EQ(NameHit(Raycast(kUp, kForward)), "Aura");
  EXPECT_EQ(NameHit(Raycast(kUp, kForward, 50, LayerMask::All(), Triggers::kIgnore)), "Cab");
  EXPECT_EQ(NameHit(Raycast(kUp, kForward, 50, LayerMask::Of({"Player"}))), "nothing");
  // The floor's top is 1 below the centre, so it counts beside Aura and Cab. The next line loses
  // Aura as a trigger and Cab by its layer.
  EXPECT_EQ(OverlapSphere({0, 1, 10}, 2).size(), 3u);
  EXPECT_EQ(OverlapSphere({0, 1, 10}, 2, LayerMask::Of({"Default"}), Triggers::kIgnore).size(), 1u);
  // Inside the cab's bounds grown by the radius, but clear of its corner.
  EXPECT_FALSE(CheckSphere({1.3f, 1.3f, 11.3f}, 1, LayerMask::Of({"ZombieVehicle"})));
  // The cab's edge is 0.6 away in x and in z, 0.85 in all. Above it was 0.8 in each, which makes
  // 1.13.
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
  // The slab's top is a triangle with y = 2 + z / 2, so 4 at z = 4, and (7, 7) lies beyond its
  // long side, x + z = 10.
  SaveSolids(file, std::array{Solid::Slab({0, 2, 0}, {10, 2, 0}, {0, 7, 10})});
  const Ref<MeshCollider> hill = CreateObject("Hill")->Add<MeshCollider>();
  hill->SetSolids(LoadSolids(file));
  EXPECT_NEAR(Raycast({2, 20, 4}, -kUp)->point.y, 4, 1e-3);
  EXPECT_EQ(NameHit(Raycast({7, 20, 7}, -kUp)), "Floor");

  std::vector<Vec3> corners;
  hill->AppendTriangles(corners);
  // Two triangles each for the top, the bottom and the three sides would be 10, but top and bottom
  // are single triangles, so 8.
  ASSERT_EQ(corners.size(), 8u * 3);
  for (size_t i = 0; i < corners.size(); i += 3) {
    // The point subtracted below lies inside the slab, 0.5 under its top, so a normal that looks
    // outwards points away from it.
    const Vec3 outward = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
    EXPECT_GT(glm::dot(outward, corners[i] - Vec3(2, 3.5f, 4)), 0);
  }
  std::ofstream(file, std::ios::app) << "x";
  EXPECT_ANY_THROW(LoadSolids(file));
}

}  // namespace
}  // namespace rb
