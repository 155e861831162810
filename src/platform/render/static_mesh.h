#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/mesh.h"

namespace rb {

struct View;
namespace gl {
struct MeshCopy;
}

// The distances from the eye between which a piece is drawn. A simple stand-in for far away starts where the real piece
// ends. An orthographic camera counts as being kMapDistance away from everything.
struct DrawRange {
  static constexpr float kMapDistance = 100;

  float from = 0;
  float to = std::numeric_limits<float>::infinity();
};

// Geometry that never moves, cut into cells. Within a cell faces are grouped by pass and by the way they look, and
// sorted from large to small, so that what is worth drawing from anywhere is a few runs of faces.
struct StaticMesh {
  enum Pass { kPlain, kTextured, kGlass, kPassCount };
  static constexpr int kAnyDirection = 6;  // after -x, +x, -y, +y, -z, +z
  static constexpr int kDirectionCount = 7;

  struct Run {
    uint32_t first = 0;
    uint32_t count = 0;
  };
  struct Cell {
    Extent extent;
    Vec2 place{0};  // the middle of its square of the grid, in x and z
    DrawRange range;
    Run runs[kPassCount][kDirectionCount];
  };

  struct SeenCell {
    const Cell* cell;
    float order;           // of drawing
    unsigned directions;   // one bit for each that can face the eye
    uint8_t smallestSize;  // of the faces that are worth drawing
  };

  // Reads all but the faces, which only a window needs. Both throw on a missing or damaged file.
  static StaticMesh Read(const std::filesystem::path& file);
  // As an Asset, "city/streets" is the file city/streets.mesh of the assets folder.
  static std::unique_ptr<StaticMesh> Load(const std::string& name);
  std::vector<Face> ReadFaces() const;

  // The cells in `view`, nearest first. Distances count from `eye`, which differs from `view` for the sun's shadows.
  void FindCells(const View& view, const View& eye, float distance, float smallestFace,
                 std::vector<SeenCell>& seen) const;
  Run RunToDraw(const SeenCell& seen, int pass, int direction) const;

  std::filesystem::path file;
  std::vector<Cell> cells;
  std::vector<Lamp> lamps;
  std::vector<std::string> textures;
  std::vector<uint8_t> sizes;  // of each face, on a logarithmic scale
  mutable std::shared_ptr<gl::MeshCopy> copy;
};

// Merges meshes into a StaticMesh file, at build time.
class StaticMeshBuilder {
 public:
  void Add(const Mesh& mesh, const Mat4& transform = Mat4(1), DrawRange range = {});
  void Write(const std::filesystem::path& file) const;
  size_t triangles() const { return faceCount * 2; }

 private:
  using Key = std::tuple<int, int, float, float>;  // column, row and draw range
  using Groups = std::array<std::array<std::vector<Face>, StaticMesh::kDirectionCount>, StaticMesh::kPassCount>;

  std::map<Key, Groups> cells;
  std::vector<Lamp> lamps;
  std::vector<std::string> textures;
  size_t faceCount = 0;
};

}  // namespace rb
