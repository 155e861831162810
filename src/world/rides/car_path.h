#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace rb {

class CarPath;

// A node's entry in its path's speed table.
struct NodeListClass {
  static void Describe(Schema<NodeListClass>& type);

  Ref<Object> Node;
  float Speed = 0;  // units a second
};

// One node of a path: a corner, a curve or a stop.
class NodeScript : public Component {
 public:
  static void Describe(Schema<NodeScript>& type);

  bool CurvePoint = false;                      // the path turns through it along a curve
  bool StopPoint = false;                       // the follower waits here
  bool SmoothStopping = false;                  // brakes into and accelerates out of this stop
  float StopTime = 0;                           // seconds
  float EntryDistance = 10, ExitDistance = 10;  // where the curve starts before it and ends after it
  float Speed = 10;                             // units a second, towards this node
  Ref<Object> BefNode, AftNode;
  Vec3 CurveStartPoint{0}, CurveEndPoint{0};
  Ref<CarPath> Car;
  NodeListClass ThisNodeClass;
};

// Moves its object from node to node at each node's speed, through curves, stops and smooth stops, in the physics step.
class CarPath : public Component {
 public:
  static void Describe(Schema<CarPath>& type);

  void StopCarPath() {
    StopSequences();
    following_ = false;
  }
  // The rides' hooks: a freight train and a cargo plane.
  void TrainStart_CarPath();
  void TrainStop_CarPath();
  void PlaneStart_CarPath() { OnValidate(); }
  void PlaneStop_CarPath();
  void ShipStart_CarPath();
  void ShipStop_CarPath();
  void SampleRotation() { SampledRotation = rotation(); }
  // To the first node, with the stored heading.
  void MTSP();
  // Links each node to its neighbours and lays its curve's ends.
  void RecalculatePath();
  void OnValidate();
  // The world's pause holds it where it is, and the time of a stop with it.
  void Pause() { held = true; }
  void Resume() { held = false; }
  // Its way along the points is under way: not yet begun, or over without a repeat, it is not.
  bool following() const { return following_; }
  // Sets off again from the first point.
  void FollowAgain();

  // The turn rate and reach that suit a path of that average speed.
  static std::pair<float, float> TurnAndReach(float averageSpeed, float rotationSpeed, float nodeThreshold);
  // Points of the curve of one node, from its start through the node to its end.
  static std::vector<Vec3> TurnPoints(Vec3 start, Vec3 node, Vec3 end, int count);

  std::vector<Ref<Object>> Nodes;
  std::vector<NodeListClass> NodesProperties;
  float RotationSpeed = 50;  // share of the turn left, a second
  int NumberOfTurnPoints = 100;
  float NodeThreshold = 0.25f;  // units
  bool Repeat = true;
  bool ReverseDirections = false;
  bool SingleSpeedForAllNodes = false;
  float SingleSpeed = 0;
  Ref<Object> NodeParent;
  std::vector<Vec3> points;
  Quat SampledRotation = kNoRotation;
  float OriginalSpeed = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void BuildPoints();
  NodeScript& node(size_t index) const { return *Nodes[index]->Get<NodeScript>(); }
  bool IsSmoothStop(size_t index) const { return node(index).StopPoint && node(index).SmoothStopping; }
  Quat rotation() const;
  Sequence Follow();
  Sequence WaitAtStop(float seconds);
  // Of the way from node n - 1 to node n, the share already behind; nothing before the first node.
  float Covered(size_t n) const;

  bool held = false;
  bool following_ = false;
};

}  // namespace rb
