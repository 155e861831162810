/*
 * Picks random points on the people's navigation mesh and tests whether a point can be used.
 * GetPointNearPoint joins these steps: it draws a candidate, rejects one that is inside something,
 * confirms that the mesh is close, and tries again up to a limit. The searches return an empty
 * optional when they find nothing, so callers must check the result.
 */
#include "enemies/navigation/nav_mesh_helper.h"

#include "core/layers.h"
#include "core/tags.h"
#include "multiplayer/bots/bot_spawner.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kOnMeshTolerance = 1;

// Whether standing under this means being shut inside it, as opposed to under a roof or a bridge.
bool Encloses(const Object& above) {
  if (above.HasTag(tags::kMetro)) return true;
  if (const NavArea* marker = above.Get<NavArea>(); marker && marker->area == NavArea::Kind::kNotWalkable) return true;
  const MeshCollider* collider = above.Get<MeshCollider>();
  const BotSpawner* bots = BotSpawner::Instance;
  // Without a BotSpawner there are no mesh names to compare with, and the object counts as open.
  if (!collider || collider->mesh().empty() || !bots) return false;
  const std::string& mesh = collider->mesh();
  return mesh == bots->hillDirtMesh1 || mesh == bots->hillDirtMesh2 || mesh == bots->boxMesh;
}

}  // namespace

void NavMeshHelper::Describe(Schema<NavMeshHelper>&) {}

void NavMeshHelper::OnCreate() {
  Instance = this;
  checkMask = LayerMask::Except({layers::kHideInMap, layers::kTransparentFx, layers::kPickup});
}

std::optional<Vec3> NavMeshHelper::RandomNavSphere(Vec3 origin, float dist) const {
  return NavMesh::Of(Walker::kPeople).Sample(origin + Random().InsideSphere() * dist, dist);
}

std::optional<Vec3> NavMeshHelper::RandomPointInsideRecatangle(float x, float z, Vec3 center) const {
  // Half the size goes to each side: an x of 10 gives offsets from -5 to 5. The height stays that
  // of the center, so the mesh must lie within kOnMeshTolerance of it.
  const Vec3 offset{Random().Range(-x / 2, x / 2), 0, Random().Range(-z / 2, z / 2)};
  return NavMesh::Of(Walker::kPeople).Sample(center + offset, kOnMeshTolerance);
}

std::optional<Vec3> NavMeshHelper::GetPointNearPoint(Vec3 point, float maxDistance, int maxTries) const {
  // With maxTries at zero or below, the result is empty at once.
  for (int i = 0; i < maxTries; ++i) {
    const std::optional<Vec3> found = RandomNavSphere(point, maxDistance);
    if (found && !CheckIfPointInsideColider(*found) && CheckIfPointIsOnNavMesh(*found)) return found;
  }
  return {};
}

bool NavMeshHelper::CheckIfPointIsOnNavMesh(Vec3 point) const {
  return NavMesh::Of(Walker::kPeople).Sample(point, kOnMeshTolerance).has_value();
}

bool NavMeshHelper::CheckIfPointInsideColider(Vec3 point) const {
  if (CheckSphere(point, 0, checkMask, Triggers::kIgnore)) return true;
  // A point inside a hollow mesh may touch no surface, so the first thing overhead is judged as
  // well, however high it is.
  const std::optional<RayHit> above = Raycast(point, kUp, kInfinity, checkMask, Triggers::kIgnore);
  return above && Encloses(above->object());
}

}  // namespace rb
