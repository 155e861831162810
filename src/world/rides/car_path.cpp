/*
 * Moves an object along a row of nodes. OnStart derives turn rate and reach from the nodes'
 * average speed, and BuildPoints flattens corners and curves into one list of points. Follow walks
 * that list as a sequence and matches each reached point back to a node by position, to find stops
 * and the next speed. Speeds live in the nodes themselves: OnValidate can change them while the
 * sequence runs, and braking writes to the same fields. The train and ship hooks work through
 * those speeds; the plane's stop removes the component.
 */
#include "world/rides/car_path.h"

#include "core/hub/map_manager.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kOnPoint = 0.00001f;  // units
constexpr float kCrawl = 0.05f;       // units a second: a braking follower has stopped
constexpr float kStartSpeed = 2;      // units a second, out of a smooth stop
// kHalted is small but not zero: Follow keeps running towards its present point, and a train's
// next start goes on from there.
constexpr float kTrainSpeed = 8, kShipSpeed = 9, kHalted = 0.01f;

bool Near(Vec3 a, Vec3 b) { return Distance(a, b) < kOnPoint; }

}  // namespace

void NodeListClass::Describe(Schema<NodeListClass>& type) {
  type.Field("Node", &NodeListClass::Node).Field("Speed", &NodeListClass::Speed);
}

void NodeScript::Describe(Schema<NodeScript>& type) {
  type.Field("CurvePoint", &NodeScript::CurvePoint)
      .Field("StopPoint", &NodeScript::StopPoint)
      .Field("SmoothStopping", &NodeScript::SmoothStopping)
      .Field("StopTime", &NodeScript::StopTime)
      .Field("EntryDistance", &NodeScript::EntryDistance)
      .Field("ExitDistance", &NodeScript::ExitDistance)
      .Field("Speed", &NodeScript::Speed)
      .Optional("BefNode", &NodeScript::BefNode)
      .Optional("AftNode", &NodeScript::AftNode)
      .Field("CurveStartPoint", &NodeScript::CurveStartPoint)
      .Field("CurveEndPoint", &NodeScript::CurveEndPoint)
      .Optional("Car", &NodeScript::Car);
}

void CarPath::Describe(Schema<CarPath>& type) {
  type.Field("Nodes", &CarPath::Nodes)
      .Field("NodesProperties", &CarPath::NodesProperties)
      .Field("RotationSpeed", &CarPath::RotationSpeed)
      .Field("NumberOfTurnPoints", &CarPath::NumberOfTurnPoints)
      .Field("NodeThreshold", &CarPath::NodeThreshold)
      .Field("Repeat", &CarPath::Repeat)
      .Field("ReverseDirections", &CarPath::ReverseDirections)
      .Field("SingleSpeedForAllNodes", &CarPath::SingleSpeedForAllNodes)
      .Field("SingleSpeed", &CarPath::SingleSpeed)
      .Optional("NodeParent", &CarPath::NodeParent)
      .Shown("OriginalSpeed", &CarPath::OriginalSpeed)
      .Operation("StopCarPath", &CarPath::StopCarPath)
      .Operation("TrainStart_CarPath", &CarPath::TrainStart_CarPath)
      .Operation("TrainStop_CarPath", &CarPath::TrainStop_CarPath)
      .Operation("PlaneStart_CarPath", &CarPath::PlaneStart_CarPath)
      .Operation("PlaneStop_CarPath", &CarPath::PlaneStop_CarPath)
      .Operation("ShipStart_CarPath", &CarPath::ShipStart_CarPath)
      .Operation("ShipStop_CarPath", &CarPath::ShipStop_CarPath)
      .Operation("SampleRotation", &CarPath::SampleRotation)
      .Operation("MTSP", &CarPath::MTSP)
      .Operation("RecalculatePath", &CarPath::RecalculatePath);
}

Quat CarPath::rotation() const { return object().rotation(); }

std::pair<float, float> CarPath::TurnAndReach(float averageSpeed, float rotationSpeed, float nodeThreshold) {
  if (averageSpeed < 12) return {30, 0.35f};
  if (averageSpeed < 20) return {rotationSpeed, nodeThreshold};
  if (averageSpeed < 50) return {100, 0.95f};
  if (averageSpeed < 100) return {120, 1.35f};
  if (averageSpeed < 200) return {150, 1.55f};
  if (averageSpeed < 300) return {250, 2.75f};
  return {350, 2.5f};
}

// A quadratic Bézier curve: the node pulls it but need not lie on it. With count 3 the middle
// point is a quarter start, half node and a quarter end, so (0,0,0), (10,0,0) and (10,0,10) give
// (7.5,0,2.5).
std::vector<Vec3> CarPath::TurnPoints(Vec3 start, Vec3 node, Vec3 end, int count) {
  // A single point could not span the curve; it stands on the node.
  if (count < 2) return {node};
  std::vector<Vec3> curve;
  for (int j = 0; j < count; ++j) {
    const float t = static_cast<float>(j) / static_cast<float>(count - 1);
    curve.push_back((1 - t) * (1 - t) * start + 2 * (1 - t) * t * node + t * t * end);
  }
  return curve;
}

void CarPath::RecalculatePath() {
  for (size_t i = 0; i < Nodes.size(); ++i) {
    NodeScript& script = node(i);
    script.Car = this;
    script.BefNode = i > 0 ? Nodes[i - 1] : Repeat ? Nodes.back() : Ref<Object>();
    script.AftNode = i + 1 < Nodes.size() ? Nodes[i + 1] : Repeat ? Nodes.front() : Ref<Object>();
    const Vec3 at = Nodes[i]->position();
    const auto towards = [&](const Ref<Object>& other, float distance) {
      // The test against the node itself covers a repeating path of one node, where there is no
      // direction to normalize. Otherwise a node at x = 0 with a neighbour at x = 30 and a
      // distance of 10 gets its end at x = 10.
      return other && other != Nodes[i] ? at + Normalized(other->position() - at) * distance : at;
    };
    script.CurveStartPoint = towards(script.BefNode, script.EntryDistance);
    script.CurveEndPoint = towards(script.AftNode, script.ExitDistance);
  }
}

// Copies speeds into the nodes, where Follow reads them at its next step. Entries without a node,
// or whose node has no NodeScript, are passed over.
void CarPath::OnValidate() {
  for (NodeListClass& entry : NodesProperties) {
    if (const Ref<NodeScript> script = entry.Node ? entry.Node->Get<NodeScript>() : Ref<NodeScript>())
      script->Speed = SingleSpeedForAllNodes ? SingleSpeed : entry.Speed;
  }
}

// SingleSpeed reaches the nodes only while SingleSpeedForAllNodes is set; otherwise OnValidate
// writes the table's own speeds.
void CarPath::TrainStart_CarPath() {
  SingleSpeed = kTrainSpeed;
  OnValidate();
}

void CarPath::TrainStop_CarPath() {
  SingleSpeed = kHalted;
  OnValidate();
}

void CarPath::PlaneStop_CarPath() { DestroyComponent(this); }

void CarPath::ShipStart_CarPath() {
  SingleSpeed = kShipSpeed;
  // Two Follow sequences at once would both move the object.
  StopSequences();
  Run(Follow());
  OnValidate();
}

void CarPath::ShipStop_CarPath() {
  SingleSpeed = kHalted;
  OnValidate();
}

void CarPath::FollowAgain() {
  // Before its start it has no points yet, and sets off by itself.
  if (points.empty()) return;
  StopSequences();
  Run(Follow());
}

void CarPath::MTSP() {
  if (!Nodes.empty()) object().SetPose(Nodes.front()->position(), SampledRotation);
}

// Like everything else that moves, it stands still while a panel holds the world, and so does the ride it carries.
void CarPath::OnCreate() { mapManager::FollowPause(this); }

void CarPath::OnDestroy() {
  // PlaneStop_CarPath can destroy the path in mid-game, and the pause must not call it afterwards.
  mapManager::OnPause.Remove(this);
  mapManager::OnResume.Remove(this);
}

void CarPath::OnStart() {
  if (Nodes.size() < 2) {
    Log::Warning("{}: Too few nodes to follow", object().name());
    return;
  }
  for (size_t i = 0; i < Nodes.size(); ++i) {
    NodeScript& script = node(i);
    // Ends that coincide mean the curve has not been laid yet. One call lays out all nodes, not
    // just this one.
    if (script.CurvePoint && Near(script.CurveStartPoint, script.CurveEndPoint)) RecalculatePath();
    if (NodesProperties.size() < Nodes.size())
      NodesProperties.push_back(script.ThisNodeClass.Node ? script.ThisNodeClass
                                                          : NodeListClass{Nodes[i], script.Speed});
  }
  // Taken once, from the speeds at the start: nodes of 10, 10 and 40 average 20, which gives 100
  // and 0.95.
  float total = 0;
  for (size_t i = 0; i < Nodes.size(); ++i) total += node(i).Speed;
  std::tie(RotationSpeed, NodeThreshold) =
      TurnAndReach(total / static_cast<float>(Nodes.size()), RotationSpeed, NodeThreshold);
  BuildPoints();
  Run(Follow());
}

// The points are copies, while Follow compares them with the nodes' present positions, so nodes
// have to stay put after the start.
void CarPath::BuildPoints() {
  points.clear();
  for (size_t i = 0; i < Nodes.size(); ++i) {
    const NodeScript& script = node(i);
    if (!script.CurvePoint) {
      points.push_back(Nodes[i]->position());
      continue;
    }
    const std::vector<Vec3> curve =
        TurnPoints(script.CurveStartPoint, Nodes[i]->position(), script.CurveEndPoint, NumberOfTurnPoints);
    points.insert(points.end(), curve.begin(), curve.end());
  }
  if (ReverseDirections) std::ranges::reverse(points);
}

float CarPath::Covered(size_t n) const {
  if (n == 0) return 1;
  const float span = Distance(Nodes[n - 1]->position(), Nodes[n]->position());
  // Coinciding nodes count as a finished way, which avoids a division by zero.
  return span > 0 ? std::min(Distance(object().position(), Nodes[n - 1]->position()) / span, 1.f) : 1;
}

Sequence CarPath::WaitAtStop(float seconds) {
  // Even a stop of no seconds takes one step, and time spent held is not counted.
  do {
    co_await NextStep();
    if (!held) seconds -= Time::delta();
  } while (seconds > 0);
}

Sequence CarPath::Follow() {
  following_ = true;
  size_t n = 0;
  for (size_t k = 0; k < points.size(); ++k) {
    const Vec3 target = points[k];
    NodeScript& current = node(n);
    // A smooth stop needs a node before it, to brake over the way from there.
    const bool braking = n > 0 && IsSmoothStop(n);
    // Between two smooth stops in a row braking wins, so one leg never does both.
    const bool accelerating = !braking && n > 0 && IsSmoothStop(n - 1);
    if (braking) OriginalSpeed = current.Speed;
    if (accelerating) {
      OriginalSpeed = current.Speed;
      current.Speed = kStartSpeed;
    }
    while (Distance(object().position(), target) > NodeThreshold) {
      // Held, it still has to yield, or this loop would spin without end.
      if (held) {
        co_await NextStep();
        continue;
      }
      const float dt = Time::delta();
      object().SetPosition(MoveTowards(object().position(), target, current.Speed * dt));
      Vec3 ahead = target - object().position();
      // A step that lands on the point leaves no direction to look in, so the next point gives it;
      // on the last one the heading stays.
      if (Length(ahead) < kOnPoint && k + 1 < points.size()) ahead = points[k + 1] - object().position();
      // At RotationSpeed 30 a step of 0.02 seconds turns it 0.6 of the remaining angle; from 50 up
      // the share is capped at the whole.
      if (Length(ahead) >= kOnPoint)
        object().SetRotation(Slerp(rotation(), LookRotation(ahead), std::min(dt * RotationSpeed, 1.f)));
      const float restored = SingleSpeedForAllNodes ? SingleSpeed : OriginalSpeed;
      if (braking) {
        if (current.Speed <= kCrawl) {
          current.Speed = restored;
          break;
        }
        // From 10 units a second, halfway gives 5 and 99.6 percent gives 0.04, which ends the leg
        // just short of the node unless NodeThreshold has ended it earlier.
        current.Speed = OriginalSpeed * (1 - Covered(n));
      } else if (accelerating) {
        if (current.Speed >= OriginalSpeed) {
          current.Speed = restored;
          break;
        }
        // A share of the way alone would give next to no speed at the beginning, hence the start
        // from 2. With 10 to regain, halfway gives 2 + 0.5 * 8 = 6.
        current.Speed = kStartSpeed + Covered(n) * (OriginalSpeed - kStartSpeed);
      }
      co_await NextStep();
    }
    // Reach can end the leg before the crawl does, with Speed still scaled down; the next lap
    // would then brake from that lower speed.
    if (braking && current.Speed != OriginalSpeed) current.Speed = OriginalSpeed;

    for (size_t i = 0; i < Nodes.size(); ++i) {
      const NodeScript& on = node(i);
      // A curve counts as passed at its end point, so a stop on a curved node is waited out there.
      if (!Near(target, Nodes[i]->position()) && !Near(target, on.CurveEndPoint)) continue;
      n = std::min(n + 1, Nodes.size() - 1);
      if (on.StopPoint) co_await WaitAtStop(on.StopTime);
      break;
    }
    if (Near(target, points.back()) && Repeat) {
      // A lap always takes a step, even one whose points all lie where the follower stands.
      co_await NextStep();
      // following_ stays true from lap to lap, since co_return leaves before it is cleared.
      Run(Follow());
      co_return;
    }
  }
  following_ = false;
}

}  // namespace rb
