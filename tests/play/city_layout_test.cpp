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
    EXPECT_FALSE(anchors.empty()) << group;
    return anchors;
  }

  static void ExpectReachable(Walker walker, std::string_view from, const std::vector<Object*>& anchors) {
    for (const Object* anchor : anchors) {
      const NavPath path = NavMesh::Of(walker).FindPath(Named(from).position(), anchor->position());
      EXPECT_TRUE(path.status == PathStatus::kComplete && Distance(path.corners.back(), anchor->position()) < 0.7f)
          << anchor->name() << " at " << ToJson(anchor->position()).Dump();
    }
  }
};

TEST_F(CityLayout, EveryOutdoorAnchorCanBeWalkedToFromTheSafeHouse) {
  ExpectReachable(Walker::kPeople, "SafeHouse_Respawn", Anchors("city_floor"));
}

TEST_F(CityLayout, EveryPlaceForACarCanBeDrivenToFromTheSafeHouse) {
  ExpectReachable(Walker::kVehicles, "SafeHouse",
                  Anchors("city_floor", {"Parking_", "Pump_", "Repair", "Road_", "Journey_", "TruckRoute_", "Ramp_",
                                         "Farm_Gate", "Plane_Start"}));
}

TEST_F(CityLayout, EveryAnchorOfAnInteriorCanBeWalkedToFromItsEntrance) {
  for (std::string place : {"Church", "Hospital", "Store", "House", "Bunker", "Sewer", "Camp"}) {
    ExpectReachable(Walker::kPeople, place + "_Entrance", Anchors(place + "_floor"));
  }
}

// Waves are dropped in rows along the world's x, without a look at what is there.
TEST_F(CityLayout, ArenasAreFlatAndEmpty) {
  for (const Object* arena : Anchors("city_floor", {"Arena_"})) {
    for (float x = -62; x <= 62; ++x) {
      for (float z = -25; z <= 25; ++z) {
        const auto hit =
            Raycast(arena->position() + Vec3(x, 60, z), -kUp, 61, LayerMask::Of({"Default"}), Triggers::kIgnore);
        ASSERT_TRUE(hit && std::abs(hit->point.y) < 0.05f) << arena->name() << " " << x << " " << z;
      }
    }
  }
}

}  // namespace
}  // namespace rb
