/*
 * Walks an object along a Detour path corridor, which holds both its place on the mesh and the
 * polygons towards its goal. Seat brings the corridor into line with the object's position, Plan
 * fills it from a search, Steer turns the next corner into a wanted velocity, and Advance moves
 * the corridor and then the object. `placedAt_` tells the agent's own moves from those made
 * elsewhere. Whatever changes the corridor clears `cornersKnown_`, or FindCorner would go on
 * giving the old corners.
 */
#include "platform/navigation/nav_agent.h"

#include <DetourPathCorridor.h>

#include "platform/base/prefetch.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr int kLongestCorridor = 512;  // polygons; a longer path is found again on the way
constexpr float kArrived = 0.03f;
constexpr float kShortcutPeriod = 0.4f;  // seconds
constexpr float kShortcutReach = 30;
// A move of the object shorter than this keeps the path.
constexpr float kNudge = 1;

Vec3 ToVec3(const float* point) { return {point[0], point[1], point[2]}; }

}  // namespace

void NavAgent::Describe(Schema<NavAgent>& type) {
  type.Field("walker", &NavAgent::walker)
      .Field("radius", &NavAgent::radius)
      .Field("baseOffset", &NavAgent::baseOffset)
      .Field("speed", &NavAgent::speed)
      .Field("acceleration", &NavAgent::acceleration)
      .Field("angularSpeed", &NavAgent::angularSpeed)
      .Field("stoppingDistance", &NavAgent::stoppingDistance)
      .Field("autoBraking", &NavAgent::autoBraking)
      .Field("updateRotation", &NavAgent::updateRotation)
      .Shown("isOnMesh", &NavAgent::seated_)
      .Shown("hasPath", &NavAgent::hasPath_)
      .Shown("isStopped", &NavAgent::stopped_)
      .Shown("pathStatus", &NavAgent::status_)
      .Shown("destination", &NavAgent::destination)
      .Shown("velocity", &NavAgent::velocity_);
}

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
  if (!corridor_) (corridor_ = std::make_unique<dtPathCorridor>())->init(kLongestCorridor);
  sinceMoved_ = 0;
  GetSystem<Navigation>().Add(*this);
  Seat();
}

void NavAgent::OnDisable() {
  GetSystem<Navigation>().Remove(*this);
  placedAt_ = Vec3(kInfinity);
  velocity_ = Vec3(0);
  status_ = PathStatus::kComplete;
  seated_ = hasPath_ = pending_ = stopped_ = cornersKnown_ = false;
}

// Each stage reads only what earlier ones have asked for: the agent, its corridor, the list of
// polygons, then in stages 3 and 4 the mesh itself.
void NavAgent::PrefetchSteer(int stage) const {
  if (stage == 0) return PrefetchLines(this, sizeof(NavAgent));
  if (!corridor_) return;
  if (stage == 1) {
    object().Prefetch(0);
    PrefetchLines(corridor_.get(), sizeof(dtPathCorridor));
  } else if (stage == 2) {
    PrefetchLines(corridor_->getPath(), std::min(corridor_->getPathCount(), 16) * sizeof(dtPolyRef));
  } else if (seated_ && hasPath_ && !cornersKnown_) {  // FindCorner will walk the corridor
    mesh_->Prefetch({corridor_->getPath(), static_cast<size_t>(corridor_->getPathCount())}, stage - 3);
  }
}

void NavAgent::PrefetchAdvance(int stage) const {
  object().Prefetch(stage);
  if (stage < 2 && seated_ && corridor_->getPathCount() > 0) mesh_->PrefetchGround(corridor_->getFirstPoly(), stage);
}

Vec3 NavAgent::footing() const { return ToVec3(corridor_->getPos()); }

void NavAgent::Place() {
  object().SetPosition(footing() + kUp * baseOffset);
  placedAt_ = position();
}

// Costs one comparison while the object stays where it was put. That holds off the mesh too: the
// failed position is remembered, and Locate is not tried again until the object moves.
bool NavAgent::Seat() {
  if (!running()) return false;
  if (position() == placedAt_) return seated_;
  mesh_ = &NavMesh::Of(walker);
  const Vec3 feet = position() - kUp * baseOffset;
  cornersKnown_ = false;
  // A nudge of 0.4 slides the corridor's start over the mesh and keeps the path; a jump of 5
  // starts a new corridor of one polygon, and a path that was being followed is asked for again.
  if (seated_ && Distance(feet, footing()) < kNudge) {
    corridor_->movePosition(&feet.x, mesh_->query_.get(), mesh_->filter_.get());
  } else if (const NavMesh::Spot spot = mesh_->Locate(feet)) {
    corridor_->reset(spot.polygon, &spot.point.x);
    seated_ = true;
    if (std::exchange(hasPath_, false) && !std::exchange(pending_, true)) GetSystem<Navigation>().Request(*this);
  } else {
    placedAt_ = position();
    return seated_ = hasPath_ = false;
  }
  Place();
  return true;
}

bool NavAgent::SetDestination(Vec3 destination) {
  if (!Seat()) return false;
  destination_ = destination;
  if (!std::exchange(pending_, true)) GetSystem<Navigation>().Request(*this);
  return true;
}

void NavAgent::ResetPath() {
  hasPath_ = pending_ = false;
  status_ = PathStatus::kComplete;
  if (!seated_) return;
  const Vec3 feet = footing();
  corridor_->reset(corridor_->getFirstPoly(), &feet.x);
  cornersKnown_ = false;
}

int NavAgent::Plan() {
  const NavMesh::Route route =
      Seat() ? mesh_->Search({corridor_->getFirstPoly(), footing()}, destination_) : NavMesh::Route();
  ResetPath();
  status_ = route.status;
  if (route.status == PathStatus::kInvalid) return 1;

  // One short of the capacity, as setCorridor demands. Of a route of 600 polygons the first 511
  // are kept, its end moves to the nearest point on the last of these, and `unfinished_` makes
  // Steer ask for the rest.
  const auto polygons = route.polygons.first(std::min<size_t>(route.polygons.size(), kLongestCorridor - 1));
  Vec3 end = route.end;
  if (polygons.size() < route.polygons.size())
    mesh_->query_->closestPointOnPoly(polygons.back(), &route.end.x, &end.x, nullptr);
  unfinished_ = polygons.size() < route.polygons.size();
  corridor_->setCorridor(&end.x, polygons.data(), static_cast<int>(polygons.size()));
  cornersKnown_ = false;
  hasPath_ = true;
  // No corner equals this, so FindCorner measures `beyondCorner_` anew even if the new path begins
  // with the same corner as the old.
  corner_ = Vec3(kInfinity);
  FindCorner();
  return route.effort + 1;
}

// The corners follow from the corridor alone, so one that stands still, as a pack round its prey does, keeps them.
void NavAgent::FindCorner() {
  if (!std::exchange(cornersKnown_, true)) {
    // Only two corners are used, and each further one lengthens the walk along the corridor. Three points, the start
    // among them, give those two, unless points too near the start were dropped from a list that was cut short.
    constexpr int kAsked = 3, kAhead = 4;
    Vec3 corners[kAhead];
    unsigned char flags[kAhead];
    dtPolyRef polygons[kAhead];
    const auto find = [&](int most) {
      return corridor_->findCorners(&corners[0].x, flags, polygons, most, mesh_->query_.get(), mesh_->filter_.get());
    };
    cornerCount_ = find(kAsked);
    if (cornerCount_ < 2 && (cornerCount_ == 0 || !(flags[cornerCount_ - 1] & DT_STRAIGHTPATH_END)))
      cornerCount_ = find(kAhead);
    secondCorner_ = cornerCount_ > 1 ? corners[1] : Vec3(0);
    const Vec3 next = cornerCount_ > 0 ? corners[0] : ToVec3(corridor_->getTarget());
    // The whole path is measured only when the corner changes. With 12 units to go and the corner
    // 5 away this stores 7, and remainingDistance adds the shrinking distance to the corner.
    if (std::exchange(corner_, next) != next) {
      beyondCorner_ = cornerCount_ > 1 ? std::max(0.f, PathLength(CornersAhead()) - Distance(footing(), next)) : 0;
    }
  }
  // The search goes from edge to edge, which bends a path where the ground is open.
  if (cornerCount_ > 1 && untilShortcut_ <= 0) {
    untilShortcut_ = kShortcutPeriod;
    corridor_->optimizePathVisibility(&secondCorner_.x, kShortcutReach, mesh_->query_.get(), mesh_->filter_.get());
    cornersKnown_ = false;
  }
}

std::span<const Vec3> NavAgent::CornersAhead() const {
  return mesh_->Straighten(footing(), ToVec3(corridor_->getTarget()),
                           {corridor_->getPath(), static_cast<size_t>(corridor_->getPathCount())});
}

float NavAgent::remainingDistance() const { return hasPath_ ? Length(Flat(corner_ - footing())) + beyondCorner_ : 0; }

NavPath NavAgent::path() const {
  // In these cases the corridor may not lead to `destination_`, so a fresh search answers instead.
  if (seated_ && (pending_ || (hasPath_ && unfinished_))) return mesh_->FindPath(footing(), destination_);
  if (!hasPath_) return {{}, status_};
  const std::span<const Vec3> corners = CornersAhead();
  return {{corners.begin(), corners.end()}, status_};
}

void NavAgent::SetPath(const NavPath& path) {
  if (path.corners.empty()) return ResetPath();
  if (!Seat()) return;
  destination_ = path.corners.back();
  Plan();
  // Plan may reach the last corner in full although the given path stopped short of its goal;
  // taking the greater status keeps that known, and leans on the order of PathStatus.
  if (hasPath_) status_ = std::max(status_, path.status);
}

Vec3 NavAgent::Steer(float deltaTime) {
  // Cleared first, so that Advance does not turn an agent that has nowhere to go.
  heading_ = Vec3(0);
  if (!hasPath_ || stopped_) return Vec3(0);
  untilShortcut_ -= deltaTime;
  FindCorner();
  const float remaining = remainingDistance();
  if (unfinished_ && remaining < kShortcutReach) SetDestination(destination_);
  if (remaining < kArrived) {
    hasPath_ = false;
    velocity_ = Vec3(0);
    return Vec3(0);
  }
  const float toGo = remaining - stoppingDistance;
  if (toGo <= 0) return Vec3(0);
  heading_ = Normalized(Flat(corner_ - footing()));
  // Whatever its momentum, it never runs past the end.
  if (Length(velocity_) * deltaTime > remaining) velocity_ = heading_ * (remaining / deltaTime);
  // With an acceleration of 8 and a speed of 3.5, braking sets in about 1.5 units before the stop;
  // at 0.5 units the speed is 2. Such a slowdown takes half the acceleration.
  return heading_ * (autoBraking ? std::min(speed, std::sqrt(acceleration * toGo)) : speed);
}

void NavAgent::Advance(Vec3 wanted, Vec3 push, float deltaTime) {
  // Turning and braking are quicker than speeding up, or a fast agent would circle its corner.
  constexpr float kGrip = 3;
  const Vec3 way = Normalized(wanted);
  // Motion against the wanted way counts as sideways and is braked with the full grip. At an
  // acceleration of 8 and a step of 0.1 s, one going 3 east that wants 3.5 north ends with 0.8
  // north and 0.6 east.
  const Vec3 along = way * std::max(0.f, glm::dot(velocity_, way));
  const float most = acceleration * deltaTime;
  velocity_ = MoveTowards(along, wanted, Length(along) > Length(wanted) ? most * kGrip : most) +
              MoveTowards(velocity_ - along, Vec3(0), most * kGrip);

  // The push is a distance, not a velocity, so it moves the agent without adding to its momentum.
  // A zero step leaves the known corners alone.
  if (const Vec3 step = velocity_ * deltaTime + push; step != Vec3(0)) {
    const Vec3 next = footing() + step;
    corridor_->movePosition(&next.x, mesh_->query_.get(), mesh_->filter_.get());
    cornersKnown_ = false;
    Quat rotation = object().rotation();
    if (updateRotation && heading_ != Vec3(0))
      rotation = RotateTowards(rotation, LookRotation(heading_), angularSpeed * deltaTime);
    // Uses the corridor's position, not `next`, since movePosition stops at the edge of the mesh.
    // Noting the new position afterwards keeps Seat from taking this step for a move from outside.
    object().SetPose(footing() + kUp * baseOffset, rotation);
    placedAt_ = position();
  }
}

void NavObstacle::Describe(Schema<NavObstacle>& type) { type.Field("radius", &NavObstacle::radius); }
void NavObstacle::OnEnable() { GetSystem<Navigation>().Add(*this); }
void NavObstacle::OnDisable() { GetSystem<Navigation>().Remove(*this); }

void NavArea::Describe(Schema<NavArea>& type) { type.Field("area", &NavArea::area); }

}  // namespace rb
