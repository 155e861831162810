/*
 * Keeps a zombie behind cover from the player. OnFrame waits for its interval, checks whether the
 * agent's destination is still hidden, and only if it is not searches rings of growing radius.
 * Each ring passes through a chain: points on a circle, the closest mesh edges that face away from
 * the player, then a line test that drops those in view. The first survivor becomes the
 * destination.
 */
#include "enemies/earlier/enemy_ai.h"

#include <map>

#include "core/layers.h"
#include "enemies/groups/circle_geometry.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kSpeed = 5;  // units a second
constexpr float kNearestSearch = 10;
constexpr float kFurthestSearch = 160;
constexpr int kProbes = 6;
// A cosine: 0.5 admits edges whose normal lies within 60 degrees of the direction from the player
// to the edge.
constexpr float kFacingAway = 0.5f;

}  // namespace

void EnemyAI::Describe(Schema<EnemyAI>& type) {
  type.Field("player", &EnemyAI::player)
      .Field("destinationUpdateInterval", &EnemyAI::destinationUpdateInterval)
      .Shown("lastCover", &EnemyAI::lastCover);
}

void EnemyAI::OnStart() {
  nav = Get<NavAgent>();
  nav->speed = kSpeed;
  // Things on these layers hide nothing, since the line test passes through them.
  shootableMask = LayerMask::Except({layers::kHideInMap, layers::kShootable, layers::kTransparentFx, layers::kPickup});
}

void EnemyAI::OnFrame() {
  destinationUpdateTimer += Time::delta();
  if (destinationUpdateTimer < destinationUpdateInterval) return;
  destinationUpdateTimer = 0;
  if (lastCover && IsHidden(nav->destination(), player->position())) return;
  // When no ring yields a cover, the agent keeps its old destination and the search is repeated
  // after the next interval.
  if (const std::optional<Vec3> cover = FindCover()) {
    nav->SetDestination(*cover);
    lastCover = cover;
  }
}

std::optional<Vec3> EnemyAI::FindCover() const {
  // Doubling gives radii of 10, 20, 40, 80 and 160; a cover in a near ring ends the search before
  // the wider ones are probed.
  for (float radius = kNearestSearch; radius <= kFurthestSearch; radius *= 2) {
    const Points probes = GeneratePointsArroundPosition(position(), kProbes, radius);
    const Points covers = FilterRaycastFromPlayerReachablePoints(FindGoodCovers(probes, kFacingAway));
    if (!covers.empty()) return covers.front();
  }
  return {};
}

EnemyAI::Points EnemyAI::GeneratePointsArroundPosition(Vec3 position, int numberOfPoints, float radius) {
  Points points = PreparePointsOnCircle(numberOfPoints, radius);
  for (Vec3& point : points) point += position;
  return points;
}

EnemyAI::Points EnemyAI::FindGoodCovers(const Points& points, float threshold) const {
  // Sorted by rising cosine. An equal cosine is not added again, so two probes that reach the same
  // edge point yield one cover.
  std::map<float, Vec3> byFacing;
  for (Vec3 point : points) {
    const std::optional<NavEdge> edge = NavMesh::Of(Walker::kPeople).ClosestEdge(point);
    if (!edge) continue;
    // With the player at the origin and an edge at (10, 0, 0), a normal of (1, 0, 0) gives 1 and
    // passes, while (0, 0, 1) gives 0 and is refused.
    const float facing = glm::dot(edge->normal, Normalized(edge->position - player->position()));
    if (facing > threshold) byFacing.emplace(facing, edge->position);
  }
  Points covers;
  for (const auto& [facing, cover] : byFacing) covers.push_back(cover);
  return covers;
}

// Both ends are at the feet, so the line is lifted clear of kerbs.
bool EnemyAI::IsHidden(Vec3 point, Vec3 from) const {
  return Linecast(from + kUp, point + kUp, shootableMask, Triggers::kIgnore).has_value();
}

EnemyAI::Points EnemyAI::FilterRaycastFromPlayerReachablePoints(Points points) const {
  std::erase_if(points, [&](Vec3 point) { return !IsHidden(point, player->position()); });
  return points;
}

EnemyAI::Points EnemyAI::FilterRaycastReachablePoints(Points points) const {
  std::erase_if(points, [&](Vec3 point) { return !IsHidden(point, position()); });
  return points;
}

}  // namespace rb
