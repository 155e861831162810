#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace rb {

// Whom a mesh was baked for.
enum class Walker { kPeople, kVehicles };
constexpr auto NamesOf(Walker) { return std::array{"people", "vehicles"}; }

// A partial path ends as near to its goal as it can get.
enum class PathStatus { kComplete, kPartial, kInvalid };
constexpr auto NamesOf(PathStatus) { return std::array{"complete", "partial", "invalid"}; }

float PathLength(std::span<const Vec3> corners);

struct NavPath {
  std::vector<Vec3> corners;  // the start and the end among them
  PathStatus status = PathStatus::kInvalid;

  float length() const { return PathLength(corners); }
};

struct NavEdge {
  Vec3 position;
  Vec3 normal;  // towards the walkable side
  float distance;
};

// Where a kind of walker can go.
class NavMesh {
 public:
  // The present scene's. In a scene with none, every query finds nothing.
  static NavMesh& Of(Walker walker = Walker::kPeople);

  // From what BuildNavMesh made; empty from nothing.
  explicit NavMesh(std::string_view baked = {});
  ~NavMesh();

  // The nearest point no further away than `radius`.
  std::optional<Vec3> Sample(Vec3 point, float radius) const;
  std::optional<NavEdge> ClosestEdge(Vec3 point) const;
  NavPath FindPath(Vec3 from, Vec3 to) const;

 private:
  friend class NavAgent;
  friend class Navigation;

  struct Spot {
    uint32_t polygon = 0;
    Vec3 point{0};

    explicit operator bool() const { return polygon != 0; }
  };
  struct Route {
    std::span<const uint32_t> polygons;  // good until the next search
    Vec3 end{0};
    PathStatus status = PathStatus::kInvalid;
    int effort = 0;  // polygons looked at
  };

  Spot Nearest(Vec3 point, Vec3 reach) const;
  // Where something that stands at or near the point belongs.
  Spot Locate(Vec3 point) const;
  Route Search(Spot from, Vec3 to) const;
  // Ask for what a walk along the first of `polygons` reads (at stage 0 the polygons, at 1 their edges and corners),
  // and what finding the height of the ground in one reads (at stage 0 where its detail lies, at 1 the detail).
  void Prefetch(std::span<const uint32_t> polygons, int stage) const;
  void PrefetchGround(uint32_t polygon, int stage) const;
  // The corners, good until the next call.
  std::span<const Vec3> Straighten(Vec3 from, Vec3 to, std::span<const uint32_t> polygons) const;

  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_, shortQuery_;
  std::unique_ptr<dtQueryFilter> filter_;
  mutable std::vector<uint32_t> route_;
  mutable std::vector<Vec3> corners_;
};

}  // namespace rb
