#include "platform/render/occlusion.h"

#include "platform/render/model.h"
#include "platform/render/view.h"
#include "support/game_test.h"

namespace rb {
namespace {

// A wall of two boxes side by side, 12 wide and 6 high, 12 before an eye at 1.7 that looks along z, a little off the
// seam.
class Occluding : public GameTest {
 protected:
  Occluding() {
    StaticMeshBuilder builder;
    builder.Add(BuildPart(
        Json::Parse(R"({"joints": [], "parts": [[-3, 3, 12, 6, 6, 1, "red"], [3, 3, 12, 6, 6, 1, "red"]]})")));
    builder.Write(dataFolder() / "wall.mesh");
    mesh = StaticMesh::Read(dataFolder() / "wall.mesh");
    occluders = Occluders::Of(mesh, mesh.ReadFaces());
  }
  // Lays the wall as a picture does and tells whether it hides the box from `low` to `high`.
  bool Hidden(Vec3 low, Vec3 high, const View& view) {
    std::vector<StaticMesh::SeenCell> seen;
    mesh.FindCells(view, view, kInfinity, 3, seen);
    occlusion.Begin(view);
    occlusion.LayAndCull(mesh, occluders, seen);
    return occlusion.Hides({low, high});
  }

  const View ahead{{0.3f, 1.7f, 0}, Euler(0, 0, 0), {}, {1280, 720}};
  StaticMesh mesh;
  Occluders occluders;
  Occlusion occlusion;
};

TEST_F(Occluding, AWallHidesOnlyWhatLiesWhollyBehindIt) {
  // Its halves are cells of their own, and only together cover the squares along the seam.
  ASSERT_EQ(mesh.cells.size(), 2);
  const struct {
    Vec3 low, high;
    bool hidden;
  } kBoxes[] = {
      {{-0.5f, 1, 30}, {0.5f, 2, 31}, true},            // behind the seam
      {{-5, 0, 20}, {5, 5, 40}, true},                  // large, far behind
      {{-1, 1, 8}, {1, 2, 9}, false},                   // before it
      {{20, 1, 30}, {21, 2, 31}, false},                // beside it
      {{-0.5f, 12, 30}, {0.5f, 14, 31}, false},         // over its top, seen from below
      {{-0.5f, 13, 30}, {0.5f, 13.02f, 30.1f}, false},  // a pixel over it, in the squares its top crosses
      {{-0.5f, 1, 11}, {0.5f, 2, 31}, false},           // reaching through it
  };
  for (const auto& box : kBoxes) {
    EXPECT_EQ(Hidden(box.low, box.high, ahead), box.hidden) << box.low.x << " " << box.low.y << " " << box.low.z;
  }
}

TEST_F(Occluding, NothingIsHiddenWhereTheWallCannotBeTrusted) {
  const Vec3 low{-0.5f, 1, 30}, high{0.5f, 2, 31};
  // From so near that it reaches behind the eye, or that the near plane cuts it away, and from above, as a map.
  for (const float eye : {11.48f, 11.3f}) {
    EXPECT_FALSE(Hidden(low, high, View({0, 1.7f, eye}, Euler(0, 0, 0), {}, {1280, 720}))) << eye;
  }
  View map({0, 50, 12}, Euler(90, 0, 0), {.orthographic = true, .orthographicSize = 20}, {1280, 720});
  EXPECT_FALSE(Hidden({-0.5f, 0, 11}, {0.5f, 1, 11.2f}, map));
  // A face that looks away hides nothing.
  occlusion.Begin(ahead);
  occlusion.Add({{Vec3(-6, 0, 12), Vec3(-6, 6, 12), Vec3(6, 6, 12), Vec3(6, 0, 12)}, {0, 0, 1}, 255});
  EXPECT_FALSE(occlusion.Hides({low, high}));
}

}  // namespace
}  // namespace rb
