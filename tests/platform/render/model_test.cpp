/*
 * Builds meshes from short JSON descriptions and checks their faces, then bakes some into a file
 * and counts what a view would draw. The ModelFormat tests look at the Mesh that BuildPart
 * returns. The BakedMesh tests hand such meshes to a StaticMeshBuilder and read the written file
 * back, and FacesDrawn adds up the runs of faces in the cells that a view finds.
 */
#include "platform/render/model.h"

#include <gmock/gmock.h>

#include "platform/render/static_mesh.h"
#include "platform/render/view.h"
#include "support/game_test.h"

namespace rb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Mesh Build(std::string_view parts, std::string_view joints = "[]") {
  return BuildPart(Json::Parse(fmt::format(R"({{"joints": {}, "parts": [{}]}})", joints, parts)));
}

// By the divergence theorem: it comes out right only when the shape is closed and every face looks outwards.
float Volume(const Mesh& mesh) {
  float volume = 0;
  // Adds the cone from the origin to the face, signed by the way the face looks. A face is flat,
  // so any of its corners gives the same product.
  for (const Face& face : mesh.faces) volume += glm::dot(face.corners[0].position, face.AreaVector()) / 3;
  return volume;
}

TEST(ModelFormat, ShapesAreClosedAndFaceOutwards) {
  // The share of a square that a regular octagon inside it fills, about 0.83. Tapered to a point,
  // a shape keeps a third of its volume.
  const float octagon = 2 * (std::sqrt(2.0f) - 1);
  const std::pair<const char*, float> kShares[] = {{"", 1},
                                                   {"rx=30 ry=40 base", 1},
                                                   {"wedge", 0.5f},
                                                   {"taper=0", 1.0f / 3},
                                                   {"taper=0,1", 0.5f},
                                                   {"shift=3,1", 1},
                                                   {"cyl", octagon},
                                                   {"cyl=x", octagon},
                                                   {"cyl=z taper=0", octagon / 3},
                                                   {"mx mz", 4},
                                                   {"wedge ry=20 mx", 1}};
  for (const auto& [words, share] : kShares) {
    // The box is 2 by 3 by 4, so 24, and stands away from the origin, where a missing face would
    // upset the sum. Each mirror doubles it: "mx mz" gives 4, and two halves of a wedge give 1.
    const Mesh mesh = Build(fmt::format(R"([9, 1, 7, 2, 3, 4, "red {}"])", words));
    EXPECT_NEAR(Volume(mesh), 24 * share, 0.01f) << words;
    // The surface shader takes a face's normal and finish from one of its corners.
    for (const Face& face : mesh.faces) {
      for (const Vertex& corner : face.corners) {
        EXPECT_TRUE(std::ranges::equal(corner.normal, face.corners[0].normal)) << words;
        EXPECT_EQ(corner.jointAndShine, face.corners[0].jointAndShine) << words;
      }
    }
  }
}

TEST(ModelFormat, DropsBuriedFacesButNotThoseThatAJointCanUncover) {
  constexpr auto kJoints = R"([["body", "", 0, 0, 0], ["lid", "body", 0, 1, 0]])";
  // Two boxes have 12 faces, and the one by which the small box stands on the large is dropped. In
  // the next case the lid can move off, so that face stays.
  EXPECT_EQ(Build(R"([0, 0, 0, 2, 2, 2, "red"], [0, 1.5, 0, 1, 1, 1, "red"])").faces.size(), 11);
  EXPECT_EQ(Build(R"([0, 0, 0, 2, 2, 2, "red"], [0, 1.5, 0, 1, 1, 1, "red @lid"])", kJoints).faces.size(), 12);
  EXPECT_EQ(Build(R"([0, 0, 0, 2, 2, 2, "red glass"], [0, 0, 0, 1, 1, 1, "red"])").faces.size(), 6);
}

TEST(ModelFormat, ALaterFaceInTheSamePlaneStandsClear) {
  const Mesh mesh = Build(R"([0, 0, 0, 2, 2, 2, "red"], [0, 0, 1, 1, 1, 0, "blue"], [0, 0, 1, 0.5, 0.5, 0, "white"])");
  // Six faces of the cube and one for each sheet of depth 0, in the order of the parts.
  ASSERT_EQ(mesh.faces.size(), 8);
  EXPECT_GT(mesh.faces[6].corners[0].position.z, 1);
  EXPECT_GT(mesh.faces[7].corners[0].position.z, mesh.faces[6].corners[0].position.z);
  EXPECT_GT(mesh.faces[7].AreaVector().z, 0);
}

TEST(ModelFormat, MirroringMovesBoxesToTheTwinJoint) {
  for (const char* parts :
       {R"([1, 0, 0, 1, 1, 1, "@armR mx"])", R"({"with": "mx", "parts": [[1, 0, 0, 1, 1, 1, "@armR"]]})",
        R"({"with": "mx @armR", "parts": [{"parts": [[1, 0, 0, 1, 1, 1, ""]]}]})",
        R"({"with": "@armR", "parts": [[1, 0, 0, 1, 1, 1, "mx"]]})"}) {
    const Mesh mesh = Build(parts, R"([["armL", "", -1, 0, 0], ["armR", "", 1, 0, 0]])");
    ASSERT_EQ(mesh.faces.size(), 12) << parts;
    // The box reaches from 0.5 to 1.5 and its mirror image from -1.5 to -0.5, so the sign of x
    // tells them apart. The comparison gives 0 or 1, which is the joint's place in the list: armL,
    // then armR.
    for (const Face& face : mesh.faces)
      EXPECT_EQ(face.corners[0].jointAndShine, face.corners[0].position.x > 0) << parts;
  }
}

TEST(ModelFormat, SaysWhatIsWrong) {
  const std::pair<const char*, const char*> kFaults[] = {
      {R"([0, 0, 0, 1, 1, 1, "redd"])", "redd"},      {R"([0, 0, 0, 1, 1, "red"])", "six numbers"},
      {R"([0, 0, 0, 1, 1, 1, "@tail"])", "tail"},     {R"([0, 0, 0, 1, 1, 1, "tex=fur"])", "fur"},
      {R"([0, 0, 0, 1, 1, 1, "rx=far"])", "far"},     {R"({"model": "no/such"})", "no/such"},
      {R"({"parts": [], "position": 1})", "position"}};
  for (const auto& fault : kFaults)
    EXPECT_THAT([&] { Build(fault.first); }, ThrowsMessage<Error>(HasSubstr(fault.second)));
}

class BakedMesh : public GameTest {
 protected:
  StaticMesh Bake(const StaticMeshBuilder& builder) {
    builder.Write(file);
    return StaticMesh::Read(file);
  }
  static size_t FacesDrawn(const StaticMesh& mesh, Vec3 eye, float yaw = 0) {
    const View view(eye, Euler(0, yaw, 0), {}, {1280, 720});
    std::vector<StaticMesh::SeenCell> cells;
    mesh.FindCells(view, view, kInfinity, 3, cells);
    size_t count = 0;
    for (const auto& cell : cells) {
      for (int way = 0; way < StaticMesh::kDirectionCount; ++way)
        count += mesh.RunToDraw(cell, StaticMesh::kPlain, way).count;
    }
    return count;
  }

  std::filesystem::path file = dataFolder() / "town.mesh";
};

TEST_F(BakedMesh, LeavesOutWhatLooksAwayOrIsTooSmallOrBehind) {
  StaticMeshBuilder builder;
  builder.Add(Build(R"([10, 2, 10, 4, 4, 4, "red"], [10, 2, 8, 0.1, 0.1, 0, "blue faces=k"])"));
  const StaticMesh mesh = Bake(builder);
  EXPECT_EQ(mesh.ReadFaces().size(), 7);
  // Front, left and top of the box look towards the eye, and the small blue sheet is the fourth.
  // From -150 the sheet is too small, and with a yaw of 180 everything lies behind.
  EXPECT_EQ(FacesDrawn(mesh, {5, 6, -5}), 4);
  EXPECT_EQ(FacesDrawn(mesh, {5, 6, -150}), 3);
  EXPECT_EQ(FacesDrawn(mesh, {5, 6, -5}, 180), 0);
}

TEST_F(BakedMesh, APieceAndItsStandInAreNeverBothShownOrBothMissing) {
  StaticMeshBuilder builder;
  const Mat4 place = Pose{{23, 0, 23}}.Matrix();
  builder.Add(Build(R"([0, 2, 0, 12, 4, 12, "red faces=k"])"), place, {.to = 80});
  builder.Add(Build(R"([1, 2, 1, 6, 4, 6, "red faces=k"])"), place, {.from = 80});
  const StaticMesh mesh = Bake(builder);
  // Each piece has a single face, so a count of 1 means just one of them is shown. The eye goes
  // from 63 to 122 away from their common place and passes 80 on the way. The front faces lie 4
  // apart, so a switch by the distance to each face would show both for a few steps.
  for (float z = -40; z > -100; --z) EXPECT_EQ(FacesDrawn(mesh, {23, 2, z}), 1) << z;
}

TEST_F(BakedMesh, ACutOffFileIsRefused) {
  StaticMeshBuilder builder;
  builder.Add(Build(R"([0, 0, 0, 1, 1, 1, "red"])"));
  builder.Write(file);
  // The size is tested before 97 is taken off, so it stays above zero. The damage may come to
  // light in Read or in ReadFaces, and the error must name the file either way.
  for (auto size = std::filesystem::file_size(file); size > 100;) {
    std::filesystem::resize_file(file, size -= 97);
    EXPECT_THAT([&] { StaticMesh::Read(file).ReadFaces(); }, ThrowsMessage<Error>(HasSubstr("town.mesh"))) << size;
  }
}

}  // namespace
}  // namespace rb
