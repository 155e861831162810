/*
 * Bakes fixed geometry into a file and picks out the parts worth drawing. The builder's Add sorts
 * transformed faces into groups by grid cell, draw range, pass and direction, and Write lays the
 * groups out as runs in one long list of faces. Read takes back everything but the faces, which
 * ReadFaces fetches later from the end of the file. At drawing time FindCells chooses cells for a
 * view, and RunToDraw shortens their runs to the faces that are big enough. Write, Read and
 * ReadFaces must agree on the order of the lists.
 */
#include "platform/render/static_mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include "platform/base/error.h"

#include "platform/data/assets.h"
#include "platform/render/renderer.h"
#include "platform/render/view.h"

namespace rb {
namespace {

constexpr uint32_t kMagic = 0x31'4D'42'52;  // "RBM1"
constexpr float kCellSize = 24;
constexpr int kHugeFaces = std::numeric_limits<int>::min();  // a column of their own, or they would swell a cell

// Eight steps stand for a doubling: an area of 1 gives 128, 4 gives 144 and 1/4 gives 112. The
// tiny addend keeps the logarithm finite for an area of 0, which ends up as 0.
uint8_t SizeOf(float area) { return static_cast<uint8_t>(std::clamp(128 + 8 * std::log2(area + 1e-9f), 0.0f, 255.0f)); }
uint8_t SizeOf(const Face& face) { return SizeOf(glm::length(face.AreaVector())); }

// The result follows the order -x, +x, -y, +y, -z, +z: a normal of (0, 1, 0) gives 1 * 2 + 1 = 3.
// A slanted normal falls through to kAnyDirection.
int DirectionOf(Vec3 normal) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(normal[axis]) > 0.9999f) return axis * 2 + (normal[axis] > 0);
  }
  return StaticMesh::kAnyDirection;
}

// A list is a 64-bit count followed by the raw bytes of its elements. The memory layout of Cell,
// Lamp and Face is therefore the file format, and changing one of them means baking again.
template <class List>
void WriteList(std::ostream& out, const List& list) {
  const uint64_t count = list.size();
  out.write(reinterpret_cast<const char*>(&count), sizeof count);
  out.write(reinterpret_cast<const char*>(list.data()), static_cast<std::streamsize>(count * sizeof list[0]));
}

// Reads the lists of a baked file in turn, never trusting a count.
class ListReader {
 public:
  explicit ListReader(const std::filesystem::path& path) : file(path), in(path, std::ios::binary) {
    Require(in.is_open());
    size = std::filesystem::file_size(file);
    // The magic number is stored as a list of one, so it goes through the same checks as the rest.
    Require(Next<std::vector<uint32_t>>() == std::vector{kMagic});
  }
  template <class List>
  List Next() {
    uint64_t count = 0;
    in.read(reinterpret_cast<char*>(&count), sizeof count);
    // Checked before the list is allocated, so that a damaged count fails here instead of asking
    // for a huge block of memory.
    Require(in && count <= size / sizeof(typename List::value_type));
    List list(count, typename List::value_type());
    in.read(reinterpret_cast<char*>(list.data()), static_cast<std::streamsize>(count * sizeof list[0]));
    Require(static_cast<bool>(in));
    return list;
  }
  // Lands on the count in front of the last list, provided that its elements take exactly `bytes`.
  void SkipToLast(size_t bytes) { in.seekg(-static_cast<std::streamoff>(bytes + sizeof(uint64_t)), std::ios::end); }
  void Require(bool sound) const {
    if (!sound) Fail("{}: the baked mesh is missing or damaged", file.string());
  }

 private:
  std::filesystem::path file;
  std::ifstream in;
  uint64_t size = 0;
};

}  // namespace

StaticMesh StaticMesh::Read(const std::filesystem::path& file) {
  ListReader reader(file);
  StaticMesh mesh;
  mesh.file = file;
  mesh.cells = reader.Next<std::vector<Cell>>();
  mesh.lamps = reader.Next<std::vector<Lamp>>();
  // An empty name ends the textures, whose number is not stored.
  for (std::string name; !(name = reader.Next<std::string>()).empty();) mesh.textures.push_back(name);
  mesh.sizes = reader.Next<std::vector<uint8_t>>();
  // The faces themselves are not read here, so at least the file must be long enough to hold them.
  reader.Require(std::filesystem::file_size(file) > mesh.sizes.size() * sizeof(Face));
  for (const Cell& cell : mesh.cells) {
    for (const auto& pass : cell.runs) {
      // RunToDraw indexes `sizes` without a check and relies on this one. The sum is taken in 64
      // bits because a first of 4294967295 with a count of 2 would wrap round to 1.
      for (const Run& run : pass) reader.Require(uint64_t{run.first} + run.count <= mesh.sizes.size());
    }
  }
  return mesh;
}

std::unique_ptr<StaticMesh> StaticMesh::Load(const std::string& name) {
  auto mesh = std::make_unique<StaticMesh>(Read(Assets::Path(name + ".mesh")));
  Renderer::CopySoon(*mesh);
  return mesh;
}

std::vector<Face> StaticMesh::ReadFaces() const {
  ListReader reader(file);
  reader.SkipToLast(sizes.size() * sizeof(Face));
  auto faces = reader.Next<std::vector<Face>>();
  // Runs index faces and sizes alike, so both lists must have the same length.
  reader.Require(faces.size() == sizes.size());
  return faces;
}

void StaticMesh::FindCells(const View& view, const View& eye, float distance, float smallestFace,
                           std::vector<SeenCell>& seen) const {
  seen.clear();
  for (const Cell& cell : cells) {
    if (!view.Sees(cell.extent)) continue;
    const float away = eye.lens.orthographic ? DrawRange::kMapDistance : cell.extent.DistanceTo(eye.position);
    // Measured to the cell's place on the grid, which a piece shares with its stand-in: exactly one of them is drawn.
    const float toPlace =
        eye.lens.orthographic ? away : glm::distance(cell.place, Vec2(eye.position.x, eye.position.z));
    if ((away > distance && !eye.lens.orthographic) || toPlace < cell.range.from || toPlace >= cell.range.to) continue;
    unsigned directions = 1u << kAnyDirection;
    // A face towards -x can be seen only from a smaller x than its own, so the eye has to be below
    // the cell's high side; for +x it has to be above the low side. An eye above the whole cell
    // sets bit 3 (+y) and not bit 2 (-y). Without perspective the view's direction decides instead
    // of its position.
    for (int axis = 0; axis < 3; ++axis) {
      const bool flat = view.lens.orthographic;
      if (flat ? view.forward[axis] > 1e-3f : view.position[axis] < cell.extent.high[axis])
        directions |= 1u << (axis * 2);
      if (flat ? view.forward[axis] < -1e-3f : view.position[axis] > cell.extent.low[axis])
        directions |= 2u << (axis * 2);
    }
    // Turns `smallestFace` from square pixels into square units: at 10 pixels per unit, 4 becomes
    // 0.04. The lower limit of 1 avoids a division by zero for a cell around the eye.
    const float scale = view.PixelsPerUnit(std::max(away, 1.0f));
    // Wide cells count as farther: one of huge faces (the land, the sea) is under the eye wherever that is, but covers
    // nothing.
    const float order = eye.lens.orthographic ? 0 : away + Length(Flat(cell.extent.size())) / 4;
    // Points into `cells`, so the result is valid only while that list stays unchanged.
    seen.push_back({&cell, order, directions, SizeOf(smallestFace / (scale * scale))});
  }
  std::ranges::sort(seen, {}, &SeenCell::order);
}

// Relies on the run being sorted from large to small. The search stops at the first face below the
// limit, and equal ones stay: sizes 200, 150, 150, 90 with a limit of 150 give 3 faces.
StaticMesh::Run StaticMesh::RunToDraw(const SeenCell& seen, int pass, int direction) const {
  if (!(seen.directions & 1u << direction)) return {};
  const Run run = seen.cell->runs[pass][direction];
  const auto first = sizes.begin() + run.first;
  const auto end = std::upper_bound(first, first + run.count, seen.smallestSize, std::greater());
  return {run.first, static_cast<uint32_t>(end - first)};
}

void StaticMeshBuilder::Add(const Mesh& mesh, const Mat4& transform, DrawRange range) {
  const bool mirrored = glm::determinant(transform) < 0;
  // A piece with a range changes over as a whole, so its faces go into the cell of its origin, if it stands there.
  const bool whole = range.from > 0 || range.to < DrawRange().to;
  const Vec3 origin = transform[3];
  const bool byOrigin = whole && Length(Flat(glm::max(-mesh.extent.low, mesh.extent.high))) < kCellSize * 3;
  for (const auto* faces : {&mesh.faces, &mesh.glass}) {
    for (Face face : *faces) {
      // Mirroring reverses the order of the corners and would turn the face inside out; swapping
      // two opposite corners turns it back.
      if (mirrored) std::swap(face.corners[1], face.corners[3]);
      Extent extent;
      for (Vertex& vertex : face.corners) extent.Add(vertex.position = transform * Vec4(vertex.position, 1));
      const Vec3 normal = glm::normalize(face.AreaVector());
      // A face without area has no normal: the division by zero length gives NaN, and the face is
      // dropped.
      if (!std::isfinite(normal.x)) continue;
      // Read before the loop below, which overwrites the corners' slots. Slots count from 1, and 0
      // means no texture.
      const uint8_t slot = face.corners[0].texture;
      for (Vertex& vertex : face.corners) {
        for (int axis = 0; axis < 3; ++axis) vertex.normal[axis] = static_cast<int8_t>(std::lround(normal[axis] * 127));
        // Nothing moves here, so the joint's bits are cleared and the others kept.
        vertex.jointAndShine &= static_cast<uint8_t>(~(Mesh::kMaxJoints - 1));
        // The mesh numbers its own textures, so the slot is exchanged for one in the list shared
        // by all added meshes.
        if (slot) vertex.texture = TextureSlot(textures, mesh.textures[slot - 1]);
      }
      // Rounds down rather than towards zero, or the squares on both sides of 0 would become one:
      // x = -5 belongs to column -1, x = 5 to column 0.
      const Vec3 place = glm::floor((byOrigin ? origin : extent.center()) / kCellSize);
      // Only pieces without a range get here, so the far-off place that Write works out for this
      // column never hides them.
      const bool huge = !whole && std::max(extent.size().x, extent.size().z) > kCellSize * 3;
      const Key key{huge ? kHugeFaces : static_cast<int>(place.x), huge ? 0 : static_cast<int>(place.z), range.from,
                    range.to};
      // Glass comes first: a textured pane still belongs to the glass pass.
      const int pass = faces == &mesh.glass ? StaticMesh::kGlass : slot ? StaticMesh::kTextured : StaticMesh::kPlain;
      cells[key][pass][DirectionOf(normal)].push_back(face);
      ++faceCount;
    }
  }
  for (Lamp lamp : mesh.lamps) {
    lamp.position = transform * Vec4(lamp.position, 1);
    lamps.push_back(lamp);
  }
}

void StaticMeshBuilder::Write(const std::filesystem::path& file) const {
  std::vector<StaticMesh::Cell> written;
  std::vector<Face> faces;
  faces.reserve(faceCount);
  for (const auto& [key, groups] : cells) {
    StaticMesh::Cell& cell = written.emplace_back();
    // The middle of the square: column 1 gives (1 + 0.5) * 24 = 36.
    cell.place = (Vec2(std::get<0>(key), std::get<1>(key)) + 0.5f) * kCellSize;
    cell.range = {std::get<2>(key), std::get<3>(key)};
    for (int pass = 0; pass < StaticMesh::kPassCount; ++pass) {
      for (int direction = 0; direction < StaticMesh::kDirectionCount; ++direction) {
        const std::vector<Face>& group = groups[pass][direction];
        // Must be noted before the insertion, while the size of `faces` is still the index of the
        // group's first face.
        cell.runs[pass][direction] = {static_cast<uint32_t>(faces.size()), static_cast<uint32_t>(group.size())};
        const auto first = faces.insert(faces.end(), group.begin(), group.end());
        // RunToDraw's search needs this order, by the same rounded size that is stored. Being
        // stable, the sort leaves faces of equal size in the order they were added.
        std::ranges::stable_sort(first, faces.end(), std::greater(), [](const Face& face) { return SizeOf(face); });
        for (const Face& face : group) {
          for (const Vertex& vertex : face.corners) cell.extent.Add(vertex.position);
        }
      }
    }
  }
  // Filled after all the sorting, so that sizes[i] belongs to faces[i].
  std::vector<uint8_t> sizes;
  for (const Face& face : faces) sizes.push_back(SizeOf(face));

  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  WriteList(out, std::array{kMagic});
  WriteList(out, written);
  WriteList(out, lamps);
  for (const std::string& name : textures) WriteList(out, name);
  WriteList(out, std::string());
  WriteList(out, sizes);
  // The faces must stay last, since ReadFaces finds them by counting back from the end.
  WriteList(out, faces);
  // A stream remembers a failure, so this one check covers all the writes above.
  if (!out.flush()) Fail("{}: cannot be written", file.string());
}

}  // namespace rb
