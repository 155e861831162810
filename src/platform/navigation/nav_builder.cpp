/*
 * Bakes collider triangles into a Detour navigation mesh and gives it as one string of bytes.
 * NavGeometry::Collect gathers the triangles; BuildNavMesh sorts them into square tiles, has
 * TileBuilder run Recast over these on several threads, joins the results in a temporary
 * dtNavMesh, numbers the islands there and writes the tiles out. The threads only read the
 * geometry and settings that they share, and each tile is built by one thread. The mesh works in
 * the tiles' own buffers, so these may be written out only after the numbering.
 */
#include "platform/navigation/nav_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <atomic>
#include <bit>
#include <map>
#include <thread>

#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr int kTileCells = 160;
constexpr float kCellHeight = 0.05f;
// Just off the round numbers at which floors lie, so that the mesh lies on them and not a cell above.
constexpr float kLowest = -30 + 0.005f;
// Heights are counted in cells from kLowest: 230 units at 0.05 make 4600, well inside the 8191
// that a Recast span can hold.
constexpr float kHighest = 200;
// Detour wants at least 10 of a reference's 32 bits for its salt, which leaves these.
constexpr int kReferenceBits = 22;  // that a polygon's reference has for its tile and its place there

template <auto Free>
struct Freeing {
  void operator()(auto* data) const { Free(data); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

struct Tile {
  int x, z;
  std::vector<int> triangles;
  std::string data;
};

class TileBuilder {
 public:
  TileBuilder(const NavGeometry& geometry, const NavSettings& settings, Vec3 origin)
      : geometry_(geometry), settings_(settings), origin_(origin) {}

  float tileSize() const { return kTileCells * settings_.cell; }
  // Erosion eats a radius inward from the edge of the field, so the border must be wider than
  // that. A radius of 0.4 at a cell of 0.2 gives 2 + 3 = 5 cells, and a field 170 cells wide.
  int border() const { return Cells(settings_.radius, settings_.cell) + 3; }

  void Build(Tile& tile) const {
    rcContext context(false);
    const int side = kTileCells + 2 * border();
    const Vec3 low = origin_ + Vec3(tile.x, 0, tile.z) * tileSize() - Vec3(1, 0, 1) * (border() * settings_.cell);
    const Vec3 high(low.x + side * settings_.cell, kHighest, low.z + side * settings_.cell);
    const int height = Cells(settings_.height, kCellHeight), climb = Cells(settings_.climb, kCellHeight);

    const Owned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
    rcCreateHeightfield(&context, *field, side, side, &low.x, &high.x, settings_.cell, kCellHeight);
    FillSolids(context, *field, tile);
    const float leastUpward = std::cos(Radians(settings_.slope));
    for (int triangle : tile.triangles) {
      const Vec3* c = &geometry_.corners[triangle * 3];
      // A triangle that is too steep, faces down or is marked unwalkable still goes in, as it
      // limits headroom and blocks the way. A slope of 45 degrees needs an upward part of at least
      // 0.707, so a ramp of 60, with 0.5, fails.
      const bool walkable =
          geometry_.walkable[triangle] && Normalized(glm::cross(c[1] - c[0], c[2] - c[0])).y >= leastUpward;
      rcRasterizeTriangle(&context, &c[0].x, &c[1].x, &c[2].x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *field, 1);
    }
    // The order matters: this filter hands out walkable marks, for steps up to `climb`, and the
    // two after it take marks away from ledges and low spaces.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterLedgeSpans(&context, height, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    const bool built =
        rcBuildCompactHeightfield(&context, height, climb, *field, *open) &&
        rcErodeWalkableArea(&context, Cells(settings_.radius, settings_.cell), *open) &&
        rcBuildDistanceField(&context, *open) &&
        rcBuildRegions(&context, *open, border(), /*minRegionArea=*/64, /*mergeRegionArea=*/400) &&
        rcBuildContours(&context, *open, /*maxError=*/1.2f, /*maxEdgeLen=*/80, *contours) &&
        rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *open, settings_.cell * 5, /*sampleMaxError=*/0.08f, *detail);
    if (built && polygons->npolys > 0) Pack(tile, *polygons, *detail);
  }

 private:
  // Rounds up, with a little slack for division error: 3.0000002 gives 3 and not 4, while 3.1
  // gives 4.
  static int Cells(float length, float cell) { return static_cast<int>(std::ceil(length / cell - 1e-3f)); }

  // Recast sees only surfaces, and would find a floor inside every building. Going up each column, this counts the
  // solids entered and left, and fills what lies within any.
  void FillSolids(rcContext& context, rcHeightfield& field, const Tile& tile) const {
    // The order of the members is the order of the sort: column by column, upward, and at equal
    // height a leaving (-1) before an entering (1).
    struct Crossing {
      int column;
      float y;
      int entering;
      auto operator<=>(const Crossing&) const = default;
    };
    std::vector<Crossing> crossings;
    const Vec3 low(field.bmin[0], 0, field.bmin[2]);
    for (int triangle : tile.triangles) {
      glm::dvec3 c[3];
      for (int i = 0; i < 3; ++i)
        c[i] = glm::dvec3(geometry_.corners[triangle * 3 + i] - low) / glm::dvec3(field.cs, 1, field.cs);
      // Twice the signed area of a, b and the point, seen from above: positive for a triangle that
      // faces up. Going up, a column enters a solid through a face that looks down, hence a
      // negative `area` counts as 1.
      const auto side = [](glm::dvec3 a, glm::dvec3 b, double x, double z) {
        return (b.z - a.z) * (x - a.x) - (b.x - a.x) * (z - a.z);
      };
      const double area = side(c[0], c[1], c[2].x, c[2].z);
      if (std::abs(area) < 1e-6) continue;
      const glm::dvec3 from = glm::max(glm::min(c[0], glm::min(c[1], c[2])), 0.0);
      const glm::dvec3 to = glm::min(glm::max(c[0], glm::max(c[1], c[2])), field.width - 1.0);
      for (int z = static_cast<int>(from.z); z <= to.z; ++z) {
        for (int x = static_cast<int>(from.x); x <= to.x; ++x) {
          // Off centre, so that no column lies on the diagonal of a square.
          const double px = x + 0.5037, pz = z + 0.4911;
          const double w0 = side(c[1], c[2], px, pz) / area, w1 = side(c[2], c[0], px, pz) / area, w2 = 1 - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          crossings.push_back(
              {z * field.width + x, static_cast<float>(w0 * c[0].y + w1 * c[1].y + w2 * c[2].y), area < 0 ? 1 : -1});
        }
      }
    }
    std::sort(crossings.begin(), crossings.end());
    // Counts from the height at which the field begins. A floor at height 0 gets 599 here, and its
    // rasterized top is 600; the merge threshold of 1 given to rcRasterizeTriangle lets it stay
    // walkable on top of the fill.
    const auto level = [](float y) {
      return static_cast<unsigned short>(std::clamp((y - kLowest) / kCellHeight, 0.f, float{RC_SPAN_MAX_HEIGHT}));
    };
    int depth = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      const Crossing &here = crossings[i], &above = crossings[i + 1];
      // For boxes from 0 to 3 and from 1 to 4 the depth runs 1, 2, 1, which fills 0 to 4 without a
      // gap. The last crossing of a column has nothing above it and sets the count back to 0 for
      // the next.
      depth = above.column == here.column ? depth + here.entering : 0;
      if (depth > 0 && level(above.y) > level(here.y)) {
        rcAddSpan(&context, field, here.column % field.width, here.column / field.width, level(here.y), level(above.y),
                  RC_NULL_AREA, 1);
      }
    }
  }

  void Pack(Tile& tile, rcPolyMesh& polygons, rcPolyMeshDetail& detail) const {
    for (int i = 0; i < detail.nverts; ++i) detail.verts[i * 3 + 1] -= kCellHeight;  // Recast lifts these by a cell
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    // Still 0 for every polygon, which NumberIslands takes for not yet visited.
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.tileX = tile.x;
    params.tileY = tile.z;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.walkableHeight = settings_.height;
    params.walkableRadius = settings_.radius;
    params.walkableClimb = settings_.climb;
    params.cs = settings_.cell;
    params.ch = kCellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (dtCreateNavMeshData(&params, &data, &size)) tile.data.assign(reinterpret_cast<char*>(data), size);
    dtFree(data);
  }

  const NavGeometry& geometry_;
  const NavSettings& settings_;
  Vec3 origin_;
};

// Lists a triangle under each tile that its box, widened by the border, touches. With tiles of 32
// and a border of 1, one at 31.5 to 31.8 goes to tiles 0 and 1, so that both see the same ground
// at their seam.
std::vector<Tile> SortIntoTiles(const NavGeometry& geometry, Vec3 origin, float tileSize, float border) {
  std::map<std::pair<int, int>, std::vector<int>> triangles;
  for (size_t i = 0; i < geometry.walkable.size(); ++i) {
    const Vec3* c = &geometry.corners[i * 3];
    const Vec3 from = (glm::min(c[0], glm::min(c[1], c[2])) - border - origin) / tileSize;
    const Vec3 to = (glm::max(c[0], glm::max(c[1], c[2])) + border - origin) / tileSize;
    for (int x = std::max(0, FloorToInt(from.x)); x <= FloorToInt(to.x); ++x) {
      for (int z = std::max(0, FloorToInt(from.z)); z <= FloorToInt(to.z); ++z)
        triangles[{x, z}].push_back(static_cast<int>(i));
    }
  }
  std::vector<Tile> tiles;
  for (auto& [at, list] : triangles) tiles.push_back({at.first, at.second, std::move(list), {}});
  return tiles;
}

// Writes each island's number into its polygons' flags, and 0, which no query passes, for a roof.
void NumberIslands(dtNavMesh& mesh, float roofHeight) {
  constexpr unsigned short kVisited = 0xffff;
  std::vector<dtPolyRef> roofs;
  unsigned short next = 1;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* first = std::as_const(mesh).getTile(t);
    for (int p = 0; first->header && p < first->header->polyCount; ++p) {
      if (first->polys[p].flags != 0) continue;
      std::vector<dtPolyRef> island{mesh.getPolyRefBase(first) | p};
      mesh.setPolyFlags(island[0], kVisited);
      float lowest = kInfinity;
      for (size_t i = 0; i < island.size(); ++i) {
        const dtMeshTile* tile;
        const dtPoly* polygon;
        mesh.getTileAndPolyByRefUnsafe(island[i], &tile, &polygon);
        lowest = std::min(lowest, tile->verts[polygon->verts[0] * 3 + 1]);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
          unsigned short flags = 0;
          if (mesh.getPolyFlags(tile->links[link].ref, &flags); flags != 0) continue;
          mesh.setPolyFlags(island.emplace_back(tile->links[link].ref), kVisited);
        }
      }
      // One low polygon is enough to make it ordinary ground: a roof at 9 with a ramp down to 0 is
      // numbered like the street.
      if (lowest > roofHeight) {
        roofs.insert(roofs.end(), island.begin(), island.end());
      } else {
        for (dtPolyRef polygon : island) mesh.setPolyFlags(polygon, next);
        ++next;
      }
    }
  }
  // Left until the end, because a 0 set inside the loop would look unvisited, and the same roof
  // would be flooded again.
  for (dtPolyRef polygon : roofs) mesh.setPolyFlags(polygon, 0);
}

template <class T>
void Put(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// `area` is passed by value, so a mark holds for its own object and those below but not for
// siblings. Ignored objects still have their children visited, as one of these may bear a mark.
void CollectBranch(const Object& object, NavArea::Kind area, NavGeometry& geometry) {
  if (const Ref<NavArea> mark = object.Get<NavArea>()) area = mark->area;
  for (const auto& component : object.components()) {
    const auto* collider = dynamic_cast<const Collider*>(component.get());
    if (!collider || collider->isTrigger() || area == NavArea::Kind::kIgnored) continue;
    collider->AppendTriangles(geometry.corners);
    geometry.walkable.resize(geometry.corners.size() / 3, area == NavArea::Kind::kWalkable);
  }
  for (const Object* child : object.children()) CollectBranch(*child, area, geometry);
}

}  // namespace

void NavSettings::Describe(Schema<NavSettings>& type) {
  type.Field("cell", &NavSettings::cell)
      .Field("radius", &NavSettings::radius)
      .Field("height", &NavSettings::height)
      .Field("climb", &NavSettings::climb)
      .Field("slope", &NavSettings::slope)
      .Field("roofHeight", &NavSettings::roofHeight);
}

// Starting as ignored leaves out all that no NavArea covers.
void NavGeometry::Collect(const Object& object) { CollectBranch(object, NavArea::Kind::kIgnored, *this); }

std::string BuildNavMesh(const NavGeometry& geometry, const NavSettings& settings) {
  Vec3 origin(kInfinity);
  for (Vec3 corner : geometry.corners) origin = glm::min(origin, corner);
  origin.y = kLowest;
  const TileBuilder builder(geometry, settings, origin);
  std::vector<Tile> tiles = SortIntoTiles(geometry, origin, builder.tileSize(), builder.border() * settings.cell);
  {
    // The counter hands each tile to one thread. The end of the block joins the threads, so no
    // tile is still being built when the empty ones are erased.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
      workers.emplace_back([&] {
        for (size_t tile; (tile = next++) < tiles.size();) builder.Build(tiles[tile]);
      });
    }
  }
  std::erase_if(tiles, [](const Tile& tile) { return tile.data.empty(); });
  if (tiles.empty()) return {};

  // 100 tiles take 7 bits and leave 15, so 32768 polygons to a tile; 1000 take 10 and leave 12, so
  // 4096.
  const int tileBits = std::bit_width(tiles.size());
  const dtNavMeshParams params{{origin.x, origin.y, origin.z},
                               builder.tileSize(),
                               builder.tileSize(),
                               1 << tileBits,
                               1 << std::min(15, kReferenceBits - tileBits)};
  dtNavMesh mesh;
  mesh.init(&params);
  // Added without DT_TILE_FREE_DATA, the buffers still belong to the tiles, and the mesh links and
  // flags polygons in place.
  for (Tile& tile : tiles) {
    auto* data = reinterpret_cast<unsigned char*>(tile.data.data());
    if (reinterpret_cast<dtMeshHeader*>(data)->polyCount > params.maxPolys ||
        dtStatusFailed(mesh.addTile(data, static_cast<int>(tile.data.size()), 0, 0, nullptr))) {
      Fail("the ground near tile {}, {} is too intricate for a navigation mesh", tile.x, tile.z);
    }
  }
  NumberIslands(mesh, settings.roofHeight);

  std::string bytes;
  Put(bytes, params);
  Put(bytes, static_cast<int>(tiles.size()));
  for (const Tile& tile : tiles) {
    Put(bytes, static_cast<uint32_t>(tile.data.size()));
    bytes += tile.data;
  }
  return bytes;
}

}  // namespace rb
