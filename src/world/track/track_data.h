#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/calls.h"

// A track is branches of cubic curves between nodes, and the followers and trains that run on them by distance.
namespace rb {

enum class RefAxis { X, Y, Z };
enum class NodeType { Free, Smooth };
enum class SharedNodeType { Random, Defined };
enum class FollowerType { Simple, Train, PathFinding };
enum class FollowerAnimation { AutoAnimated, KeyboardInput, SceneClick };
constexpr auto NamesOf(RefAxis) { return std::array{"X", "Y", "Z"}; }
constexpr auto NamesOf(NodeType) { return std::array{"Free", "Smooth"}; }
constexpr auto NamesOf(SharedNodeType) { return std::array{"Random", "Defined"}; }
constexpr auto NamesOf(FollowerType) { return std::array{"Simple", "Train", "PathFinding"}; }
constexpr auto NamesOf(FollowerAnimation) { return std::array{"AutoAnimated", "KeyboardInput", "SceneClick"}; }

inline constexpr int kNoBranch = -1;

struct CurveTrackData;

struct Node {
  static void Describe(Schema<Node>& type);
  // The same point object, in whichever branch.
  bool operator==(const Node& other) const { return Point && Point == other.Point; }
  // -1 when the branch does not hold it.
  int LocalIndex(const CurveTrackData& data, int branchKey) const;

  Ref<Object> Point;
  Ref<Object> Point1, Point2;  // the handles towards the node before and the node after; a free node needs none
  NodeType _Type = NodeType::Smooth;
  int SpeedFactor = 100;  // percent
  int NormalFactor = 0;   // degrees of roll
  Vec3 Normal = kUp;
  Vec3 Tangent = kForward;
};

struct Branch {
  static void Describe(Schema<Branch>& type);

  std::vector<Node> Nodes;

  // One entry for each sample.
  std::vector<Vec3> Vertices, Tangents, Normals;
  std::vector<float> SpeedFactor;  // percent
  std::vector<float> VertexDistance;
  float BranchDistance = 0;
};

// Where branches meet.
struct SharedNode {
  static void Describe(Schema<SharedNode>& type);

  rb::Node Node;
  std::vector<int> ConnectedBranches;
  SharedNodeType _Type = SharedNodeType::Random;
  int _Left = kNoBranch, _Right = kNoBranch, _Forward = kNoBranch, _Backward = kNoBranch;
};

// Fires when a follower changes branch in one of the listed ways, each written "previous;current".
struct CurveTrackEvent {
  static void Describe(Schema<CurveTrackEvent>& type);

  std::string EventName = "Your event name here";
  Calls MyEvents;
  std::vector<std::string> Conditions;
};

// A place on a branch.
struct DistanceData {
  int Index = 0;  // of the sample before it
  Vec3 Position{0};
  Quat Rotation = kNoRotation;
};

// What moves a train or a single follower.
struct TrackDrive {
  FollowerAnimation _FollowerAnimation = FollowerAnimation::AutoAnimated;
  float Speed = 2.5f;      // units a second at full throttle
  float KeyGravity = 0;    // the throttle, within plus and minus `Acceleration`
  float Acceleration = 0;  // seconds to full throttle
  float BrakesForce = 1;   // throttle a second
  float OnAwakeDelayTime = 0;
  bool IsActive = true;
  bool IsForward = true;
  bool IsEndRoad = false;
  Calls OnMoveEvent, IDLEEvent, SpaceEvent, OnAwakeEvent;
  std::vector<CurveTrackEvent> Events;
};

// A single follower, or one wagon of a train, whose drive then stands in for its own.
struct Follower : TrackDrive {
  static void Describe(Schema<Follower>& type);

  Ref<Object> FollowerGO, LookAtGO;
  int _BranchKey = 0;
  float Progress = 0;         // along its branch
  Vec3 Position{0};           // added to its place
  Vec3 Rotation{0};           // degrees, added to its heading
  bool Reverse = false;       // it moves against the branch's direction
  bool Rot = true;            // it takes the track's heading
  bool FlipDirection = true;  // a single follower turns round when it backs up
  rb::DistanceData DistanceData;

  // For a follower sent to a clicked point: the branches still to take, and where to stop on the last.
  std::vector<int> PathFindingPath;
  float goalProgress = 0;
};

struct Train : TrackDrive {
  static void Describe(Schema<Train>& type);

  std::string Name = "Your name here";
  std::vector<Follower> Wagons;  // in order of progress
};

// Agents that stand ready to be sent to a goal.
struct PathFindingFollower {
  static void Describe(Schema<PathFindingFollower>& type);

  Follower Goal;
  std::vector<Follower> Agents;
};

struct CurveTrackData {
  static void Describe(Schema<CurveTrackData>& type);

  // Throws for a key that the track does not have.
  Branch& branch(int key);
  const Branch& branch(int key) const { return const_cast<CurveTrackData*>(this)->branch(key); }
  // Null when the node joins no branches.
  const SharedNode* FindShared(const Node& node) const;

  // The fraction of full throttle, one for all trains.
  static inline float KeyboardInputValue = 0;

  std::map<int, Branch> DictBranches;
  std::vector<SharedNode> SharedNodes;
  std::vector<Follower> Followers;
  std::vector<Train> Trains;
  std::vector<PathFindingFollower> PFFollowers;
  rb::FollowerType FollowerType = FollowerType::Simple;

  Ref<Object> parent;                        // of nodes made from code
  rb::NodeType NodeType = NodeType::Smooth;  // of nodes made from code
  RefAxis ReferenceAxis = RefAxis::Y;
  int Smoothness = 20;  // samples for each curve
  float SmoothRadius = 0.2f;
  bool InterpolateRotation = true;
  bool ConstantSpeed = false;
  bool IsLooped = false;
  bool Is2D = false;

  // Laying the nodes on the ground.
  bool SplineProjection = false, HandlesProjection = false, MeshOrientation = false;
  float Offset = 0;  // above it
  float RaycastLength = 30;

  // How data gives the branches; DictBranches is made of them.
  std::vector<int> Keys;
  std::vector<Branch> Values;
};

}  // namespace rb
