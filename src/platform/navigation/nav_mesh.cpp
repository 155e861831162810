/*
 * Loads a baked Detour mesh and answers point, edge and path queries on it. A query first snaps
 * its points to polygons through Nearest or Locate; for a path, Search then finds the polygons
 * between them and Straighten turns those into corners. Search and Straighten write into route_
 * and corners_, and the Detour queries keep search state of their own, so two threads must not
 * query one mesh at once. A mesh made from no bytes has null pointers: Nearest checks for that,
 * and Sample, ClosestEdge and Search find nothing when it gives them no polygon.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <cstring>

#include "platform/base/error.h"
#include "platform/base/prefetch.h"
#include "platform/navigation/navigation.h"

namespace rb {
namespace {

constexpr int kLongestRoute = 2048;  // polygons
constexpr int kSearchNodes = 32000;
// A goal on another island would make a full search visit all of this one.
constexpr int kHopelessSearchNodes = 200;
constexpr int kMostCorners = 256;
constexpr float kEdgeReach = 50;
// Most agents find their next corners within so many polygons.
constexpr size_t kPrefetchedPolygons = 12;

// Copies by memcpy because the bytes need not be aligned for T, and moves the view on, so calls
// must follow the order of the fields in the bake.
template <class T>
T Take(std::string_view& bytes) {
  T value;
  if (bytes.size() < sizeof value) Fail("the navigation mesh is cut short");
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes.remove_prefix(sizeof value);
  return value;
}

}  // namespace

float PathLength(std::span<const Vec3> corners) {
  float sum = 0;
  for (size_t i = 1; i < corners.size(); ++i) sum += Distance(corners[i - 1], corners[i]);
  return sum;
}

NavMesh& NavMesh::Of(Walker walker) { return GetSystem<Navigation>().mesh(walker); }

// The bytes hold the parameters, a count of tiles, then for each tile its size and its data.
NavMesh::NavMesh(std::string_view baked) {
  if (baked.empty()) return;
  mesh_ = std::make_unique<dtNavMesh>();
  const auto params = Take<dtNavMeshParams>(baked);
  if (dtStatusFailed(mesh_->init(&params))) Fail("the navigation mesh is damaged");
  for (int tiles = Take<int>(baked); tiles > 0; --tiles) {
    const auto size = Take<uint32_t>(baked);
    if (size > baked.size() || size < sizeof(dtMeshHeader)) Fail("the navigation mesh is cut short");
    // Detour keeps the tile and later releases it with dtFree, so it needs a copy from dtAlloc
    // that outlives `baked`.
    auto* tile = static_cast<unsigned char*>(std::memcpy(dtAlloc(size, DT_ALLOC_PERM), baked.data(), size));
    baked.remove_prefix(size);
    if (dtStatusFailed(mesh_->addTile(tile, static_cast<int>(size), DT_TILE_FREE_DATA, 0, nullptr))) {
      // A tile that was refused still belongs to the caller; one that was added is freed by the
      // mesh.
      dtFree(tile);
      Fail("the navigation mesh is damaged");
    }
  }
  // The default filter passes a polygon only if some flag bit is set, so an island number of 0
  // would shut its polygons out.
  filter_ = std::make_unique<dtQueryFilter>();
  (query_ = std::make_unique<dtNavMeshQuery>())->init(mesh_.get(), kSearchNodes);
  (shortQuery_ = std::make_unique<dtNavMeshQuery>())->init(mesh_.get(), kHopelessSearchNodes);
  route_.resize(kLongestRoute);
  corners_.resize(kMostCorners);
}

NavMesh::~NavMesh() = default;

NavMesh::Spot NavMesh::Nearest(Vec3 point, Vec3 reach) const {
  Spot spot;
  if (mesh_) query_->findNearestPoly(&point.x, &reach.x, filter_.get(), &spot.polygon, &spot.point.x);
  return spot;
}

// The small box settles most points cheaply. One 2 above flat ground is found by it, one 10 above
// needs the second look.
NavMesh::Spot NavMesh::Locate(Vec3 point) const {
  const Spot near = Nearest(point, {1, 2.5f, 1});
  return near ? near : Nearest(point, {12, 30, 12});
}

// A radius of 20 is tried with reaches of 2, 8 and 20; a radius of 1 only with 1.
std::optional<Vec3> NavMesh::Sample(Vec3 point, float radius) const {
  // Most points lie close to the mesh, and the work grows with the square of the reach.
  for (float reach = std::min(radius, 2.f);; reach = std::min(radius, reach * 4)) {
    const Spot spot = Nearest(point, Vec3(reach));
    // The search covers a box and can return a point outside the sphere, so the distance is tested
    // too.
    if (spot && Distance(spot.point, point) <= reach) return spot.point;
    if (!(reach < radius)) return std::nullopt;
  }
}

std::optional<NavEdge> NavMesh::ClosestEdge(Vec3 point) const {
  const Spot spot = Locate(point);
  if (!spot) return std::nullopt;
  NavEdge edge{spot.point, Vec3(0), 0};
  shortQuery_->findDistanceToWall(spot.polygon, &spot.point.x, kEdgeReach, filter_.get(), &edge.distance,
                                  &edge.position.x, &edge.normal.x);
  // When no wall is met, Detour gives back the reach itself as the distance.
  if (edge.distance >= kEdgeReach) return std::nullopt;
  // On the edge itself there is no direction from it to the point.
  edge.normal = Normalized(Flat(edge.distance > 0.01f ? spot.point - edge.position : spot.point - point));
  return edge;
}

NavMesh::Route NavMesh::Search(Spot from, Vec3 to) const {
  const Spot goal = Locate(to);
  if (!from || !goal) return {};

  // In the open the straight line is the answer.
  float blockedAt = 0;
  Vec3 normal;
  int count = 0;
  query_->raycast(from.polygon, &from.point.x, &goal.point.x, filter_.get(), &blockedAt, &normal.x, route_.data(),
                  &count, kLongestRoute);
  int effort = count;
  // A ray that gets through reports more than 1. It ignores height, so it can end under or over
  // the goal on another level, which the last polygon reveals.
  if (blockedAt <= 1 || count == 0 || route_[count - 1] != goal.polygon) {
    unsigned short fromIsland = 0, goalIsland = 0;  // the bake numbers the islands in the flags
    mesh_->getPolyFlags(from.polygon, &fromIsland);
    mesh_->getPolyFlags(goal.polygon, &goalIsland);
    dtNavMeshQuery& query = fromIsland == goalIsland ? *query_ : *shortQuery_;
    // If the goal is not reached, this gives the polygons towards the one that came nearest to it.
    query.findPath(from.polygon, goal.polygon, &from.point.x, &goal.point.x, filter_.get(), route_.data(), &count,
                   kLongestRoute);
    effort += query.getNodePool()->getNodeCount();
  }
  if (count == 0) return {};

  Route route{std::span(route_).first(count), goal.point, PathStatus::kComplete, effort};
  if (route.polygons.back() != goal.polygon) {
    route.status = PathStatus::kPartial;
    // The goal does not lie on the last polygon, so the route ends at the point of that polygon
    // closest to it.
    query_->closestPointOnPoly(route.polygons.back(), &goal.point.x, &route.end.x, nullptr);
  }
  return route;
}

void NavMesh::Prefetch(std::span<const uint32_t> polygons, int stage) const {
  for (const uint32_t polygon : polygons.first(std::min(polygons.size(), kPrefetchedPolygons))) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // The unsafe look-up checks nothing: the polygons must be valid ones of this mesh.
    mesh_->getTileAndPolyByRefUnsafe(polygon, &tile, &poly);
    if (stage == 0) {
      PrefetchLines(poly, sizeof(dtPoly));
      continue;
    }
    if (poly->firstLink != DT_NULL_LINK) PrefetchLines(&tile->links[poly->firstLink], sizeof(dtLink) * poly->vertCount);
    for (int corner = 0; corner < poly->vertCount; ++corner) PrefetchLines(&tile->verts[poly->verts[corner] * 3], 12);
  }
}

void NavMesh::PrefetchGround(uint32_t polygon, int stage) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  mesh_->getTileAndPolyByRefUnsafe(polygon, &tile, &poly);
  // Detail meshes lie in the same order as the polygons, so one index serves both.
  const dtPolyDetail& detail = tile->detailMeshes[poly - tile->polys];
  if (stage == 0) return PrefetchLines(&detail, sizeof detail);
  PrefetchLines(&tile->detailTris[detail.triBase * 4], detail.triCount * 4);
  PrefetchLines(&tile->detailVerts[detail.vertBase * 3], detail.vertCount * 3 * sizeof(float));
}

std::span<const Vec3> NavMesh::Straighten(Vec3 from, Vec3 to, std::span<const uint32_t> polygons) const {
  int count = 0;
  query_->findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &corners_[0].x, nullptr,
                           nullptr, &count, kMostCorners);
  return std::span(corners_).first(count);
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
  const Spot start = Locate(from);
  const Route route = Search(start, to);
  if (route.status == PathStatus::kInvalid) return {};
  const std::span<const Vec3> corners = Straighten(start.point, route.end, route.polygons);
  // The corners are copied out of the shared buffer, so the path outlives the next query.
  return {{corners.begin(), corners.end()}, route.status};
}

}  // namespace rb
