#pragma once

#include <memory>

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

class dtPathCorridor;

namespace rb {

// Walks its object over the navigation mesh, round other agents and obstacles. Enabling it, or moving its object, puts
// it on the nearest piece of mesh. Disabling it drops its path, and calls on a disabled agent do nothing.
class NavAgent : public Component {
 public:
  static void Describe(Schema<NavAgent>& type);
  NavAgent();
  ~NavAgent() override;

  // The path is found within a few frames; the old one is followed meanwhile. False when the agent is off the mesh.
  bool SetDestination(Vec3 destination);
  // As it was given; with none, where the agent stands.
  Vec3 destination() const { return hasPath_ || pending_ ? destination_ : position(); }
  void ResetPath();
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return pending_; }
  // With no path: complete, and 0.
  PathStatus pathStatus() const { return status_; }
  float remainingDistance() const;
  // What is left of the path, and a way to take it up again at once.
  NavPath path() const;
  void SetPath(const NavPath& path);

  // A stopped agent brakes and keeps its path.
  bool isStopped() const { return stopped_; }
  void SetStopped(bool stopped) { stopped_ = stopped && running(); }
  Vec3 velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity) { velocity_ = running() ? Flat(velocity) : Vec3(0); }
  bool isOnMesh() const { return seated_; }
  // The next corner of the path; with none, where the agent stands.
  Vec3 steeringTarget() const { return hasPath_ ? corner_ : position(); }

  Walker walker = Walker::kPeople;
  float radius = 0.5f;
  float baseOffset = 0;      // how far the object's origin lies above the mesh
  float speed = 3.5f;        // units a second
  float acceleration = 8;    // units a second squared
  float angularSpeed = 360;  // degrees a second
  float stoppingDistance = 0;
  bool autoBraking = true;     // slow down before the end
  bool updateRotation = true;  // face the way it goes

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnDisable() override;

  // Ask for what Seat and Steer, or Advance, will read, one link further along at each stage from 0 to the count less
  // one. For the navigation's loops over all agents, some turns ahead.
  static constexpr int kSteerPrefetchStages = 5, kAdvancePrefetchStages = Object::kPrefetchStages;
  void PrefetchSteer(int stage) const;
  void PrefetchAdvance(int stage) const;
  // Follows a move of the object that the agent did not make. False when it is off the mesh.
  bool Seat();
  // Gives the effort that the search took.
  int Plan();
  void FindCorner();
  std::span<const Vec3> CornersAhead() const;
  // The velocity that it would have with nobody in the way.
  Vec3 Steer(float deltaTime);
  void Advance(Vec3 wanted, Vec3 push, float deltaTime);
  Vec3 footing() const;
  void Place();

  // First, so that the loop over all agents, which reads these of each to tell whether it moves in this frame, finds
  // them in one cache line: where it was last put, how fast it goes and how long ago it last moved.
  Vec3 placedAt_{kInfinity};
  Vec3 velocity_{0};
  float sinceMoved_ = 0;  // seconds
  std::unique_ptr<dtPathCorridor> corridor_;
  NavMesh* mesh_ = nullptr;
  Vec3 destination_{0};
  Vec3 heading_{0};
  Vec3 corner_{0};
  Vec3 secondCorner_{0};
  int cornerCount_ = 0;      // of the few ahead that FindCorner looks for
  float beyondCorner_ = 0;   // the length of the path after `corner_`
  float untilShortcut_ = 0;  // seconds
  float swerve_ = 0;         // the crowd's, kept between frames
  PathStatus status_ = PathStatus::kComplete;
  bool seated_ = false;
  bool hasPath_ = false;
  bool unfinished_ = false;  // the corridor holds only the first part of the path
  bool pending_ = false;
  bool stopped_ = false;
  bool cornersKnown_ = false;  // since the corridor last changed
};

// A circle that agents walk round and do not enter: the player, a zombie that was knocked over.
class NavObstacle : public Component {
 public:
  static void Describe(Schema<NavObstacle>& type);

  float radius = 0.5f;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// The bake makes the meshes from the solid colliders, hidden or not, at and below objects that bear this. One further
// down decides for its own branch.
class NavArea : public Component {
 public:
  enum class Kind { kWalkable, kNotWalkable, kIgnored };
  static void Describe(Schema<NavArea>& type);

  Kind area = Kind::kWalkable;
};
constexpr auto NamesOf(NavArea::Kind) { return std::array{"walkable", "notWalkable", "ignored"}; }

}  // namespace rb
