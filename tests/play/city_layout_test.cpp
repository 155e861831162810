/*
 * Checks the main map by querying a running game: navigation paths show that anchors can be
 * reached, ray casts show that borders are closed, the freight line is clear and the arenas are
 * flat, and one test bounds the cost of drawing. The fixture's constructor starts the map afresh
 * for each test. Anchors gathers a group's children by name, ExpectReachable puts each through
 * Reaches, and the ray tests go through Cast.
 */
#include "platform/data/codec.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/queries.h"
#include "support/game_test.h"

namespace rb {
namespace {

class CityLayout : public GameTest {
 protected:
  CityLayout() {
    Start("A_MainMap", R"({"City_Gameplay": "on", "Plane_Crash_Done": "done", "Tutorial_Passed": "done"})");
  }

  static std::vector<Object*> Anchors(std::string_view group, std::initializer_list<std::string_view> starts = {""}) {
    std::vector<Object*> anchors;
    for (Object* anchor : Named(group).children()) {
      if (std::ranges::any_of(starts, [&](std::string_view start) { return anchor->name().starts_with(start); })) {
        anchors.push_back(anchor);
      }
    }
    // Without this a group with no match would give the callers' loops nothing to check, and their
    // tests would pass.
    EXPECT_FALSE(anchors.empty()) << group;
    return anchors;
  }

  static std::optional<RayHit> Cast(Vec3 from, Vec3 way, float length) {
    // Triggers are ignored, so a trigger volume neither closes a gap nor counts as an obstacle.
    return Raycast(from, way, length, LayerMask::Of({"Default"}), Triggers::kIgnore);
  }

  static bool Reaches(Walker walker, std::string_view from, const Object& anchor) {
    const NavPath path = NavMesh::Of(walker).FindPath(Named(from).position(), anchor.position());
    // The status comes first, so the last corner is read only from a complete path. That corner
    // must also lie within 0.7 of the anchor: a path ending 1 unit short fails.
    return path.status == PathStatus::kComplete && Distance(path.corners.back(), anchor.position()) < 0.7f;
  }

  static void ExpectReachable(Walker walker, std::string_view from, const std::vector<Object*>& anchors) {
    for (const Object* anchor : anchors) {
      EXPECT_TRUE(Reaches(walker, from, *anchor)) << anchor->name() << " at " << ToJson(anchor->position()).Dump();
    }
  }
};

TEST_F(CityLayout, EveryOutdoorAnchorCanBeWalkedToFromTheSafeHouse) {
  std::vector<Object*> anchors = Anchors("city_floor");
  // Those plots are built on: nobody walks into a building.
  std::erase_if(anchors, [](const Object* anchor) { return anchor->name().starts_with("Destructible_"); });
  ExpectReachable(Walker::kPeople, "SafeHouse_Respawn", anchors);
}

TEST_F(CityLayout, EveryPlaceForACarCanBeDrivenToFromTheSafeHouse) {
  ExpectReachable(Walker::kVehicles, "SafeHouse",
                  Anchors("city_floor", {"Parking_", "Pump_", "Repair", "Road_", "Journey_", "TruckRoute_", "Ramp_",
                                         "Farm_Gate", "Plane_Start"}));
}

TEST_F(CityLayout, EveryAnchorOfAnInteriorCanBeWalkedToFromItsEntrance) {
  // A std::string, since two plain literals could not be joined with + below.
  for (std::string place : {"Church", "Hospital", "Store", "House", "Bunker", "Sewer", "Camp"}) {
    ExpectReachable(Walker::kPeople, place + "_Entrance", Anchors(place + "_floor"));
  }
}

// The parked train walls the tunnel off between the first station and the rest, so each part is reached by its own
// way down; the service hatch leads to the first platform.
TEST_F(CityLayout, EveryAnchorOfTheMetroCanBeWalkedToFromOneOfItsWaysDown) {
  const std::initializer_list<std::string_view> waysDown = {"Metro", "Orvik", "Tolvy", "Centrum", "Espanya"};
  for (const Object* anchor : Anchors("Metro_floor")) {
    // Where the train stops, under it when it stands there.
    if (anchor->name().starts_with("Metro_Stop_")) continue;
    EXPECT_TRUE(std::ranges::any_of(waysDown, [&](std::string_view way) {
      return Reaches(Walker::kPeople, fmt::format("{}_Entrance", way), *anchor);
    })) << anchor->name();
  }
  // The loop accepts any way down, so this pins the first platform to the metro's own entrance.
  EXPECT_TRUE(Reaches(Walker::kPeople, "Metro_Entrance", Named("Metro_Platform_Orvik")));
}

TEST_F(CityLayout, TheGorgeAndTheEdgeOfTheWorldHaveNoGap) {
  constexpr float kAboveADoubleJump = 9;
  for (float height : {1.f, kAboveADoubleJump}) {
    const Vec3 end = Named("Tutorial_Blocker_3").position();
    // Only z moves, one unit a step, so the start must have the smaller z or nothing is cast.
    for (Vec3 point = Named("Crash_Camera").position(); point.z < end.z; ++point.z) {
      for (Vec3 way : {kRight, -kRight}) ASSERT_TRUE(Cast(point + kUp * height, way, 40)) << "gorge at " << point.z;
    }
  }
  for (float along = 5; along < 899; ++along) {
    // Each ray starts inside the border and is 80 long: the one from x = 20 runs on to x = -60.
    const std::pair<Vec3, Vec3> ways[] = {
        {{20, 0, along}, -kRight}, {{880, 0, along}, kRight}, {{along, 0, 0}, -kForward}, {{along, 0, 880}, kForward}};
    for (const auto& [from, way] : ways) ASSERT_TRUE(Cast(from + kUp * 40.f, way, 80)) << ToJson(from).Dump();
  }
}

TEST_F(CityLayout, NothingStandsOnTheFreightLine) {
  constexpr float kBend = 24;
  for (int corner = 0; corner < 4; ++corner) {
    const Object& from = Named(fmt::format("Freight_{}", corner + 1));
    // The four corners form a loop: for corner 3 this measures from Freight_4 back to Freight_1.
    const float length = Distance(from.position(), Named(fmt::format("Freight_{}", (corner + 1) % 4 + 1)).position());
    // Offsets are in the corner's own frame: three rays abreast near the ground and one 5 up.
    for (Vec3 offset : {Vec3(-2.5f, 0.5f, kBend), Vec3(0, 0.5f, kBend), Vec3(2.5f, 0.5f, kBend), Vec3(0, 5, kBend)}) {
      // The bends are left out at both ends: a leg of 200 is cast from 24 along it for 152.
      EXPECT_FALSE(Cast(from.position() + from.rotation() * offset, from.forward(), length - 2 * kBend)) << from.name();
    }
  }
}

TEST_F(CityLayout, StreetViewsKeepToTheDrawingBudget) {
  SKIP_UNLESS_DRAWING();
  const std::string picture = (dataFolder() / "view.png").string();
  for (const char* place : {"Centre_Espanya", "Square", "Centre_Suburb", "Centre_Park"}) {
    const Vec3 eye = Named(place).position();
    Do(fmt::format("view {} 3 {} 5 60", eye.x, eye.z));
    const Json drawn = Do(fmt::format("shot {} bare", picture));
    EXPECT_LE(drawn["calls"].AsInt(), 150) << place;
    EXPECT_LE(drawn["triangles"].AsInt(), 120000) << place;
  }
}

// Waves are dropped in rows along the world's x, without a look at what is there.
TEST_F(CityLayout, ArenasAreFlatAndEmpty) {
  for (const Object* arena : Anchors("city_floor", {"Arena_"})) {
    for (float x = -62; x <= 62; ++x) {
      for (float z = -25; z <= 25; ++z) {
        // From 60 above the arena the ray reaches 1 below it. Anything standing there is hit first
        // and gives too high a y, while a hole gives no hit; height is measured from the world's
        // zero, not from the arena.
        const auto hit = Cast(arena->position() + Vec3(x, 60, z), -kUp, 61);
        ASSERT_TRUE(hit && std::abs(hit->point.y) < 0.05f) << arena->name() << " " << x << " " << z;
      }
    }
  }
}

}  // namespace
}  // namespace rb
