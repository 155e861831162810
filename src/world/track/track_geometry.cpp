/*
 * Turns curves into samples and answers where a follower stands on them. UpdateBranch walks the
 * nodes while CubicBezier appends to the branch's parallel arrays; PlaceOn later searches
 * VertexDistance for the two samples around a progress and blends between them. Lookups read only
 * the samples, so after a node or handle moves, the branch has to be updated before they show it.
 */
#include "world/track/track_geometry.h"

#include "platform/physics/queries.h"

namespace rb {
namespace {

struct Facing {
  float sign = 1;  // -1 looks against the branch
  bool blended = true;
  bool flat = false;
};

DistanceData PlaceOn(const Branch& branch, float progress, Facing facing) {
  // Fewer than two samples give no direction, so the rotation stays kNoRotation.
  if (branch.Vertices.size() < 2) return {0, branch.Vertices.empty() ? Vec3(0) : branch.Vertices.front()};
  const std::vector<float>& distances = branch.VertexDistance;
  // Leaving the first and last distances out of the search keeps i and i + 1 inside the arrays for
  // any progress. With distances 0, 2, 5, 9 and progress 6, i is 2 and t is (6 - 5) / (9 - 5) =
  // 0.25.
  const size_t i = std::upper_bound(distances.begin() + 1, distances.end() - 1, progress) - distances.begin() - 1;
  const float t = InverseLerp(distances[i], distances[i + 1], progress);
  const auto look = [&](Vec3 along, Vec3 normal) {
    // The sign turns the heading but not the normal, so a follower that looks back stays upright.
    return facing.flat ? LookRotation(normal, along * facing.sign) : LookRotation(along * facing.sign, normal);
  };
  const Quat heading = facing.blended ? Slerp(look(branch.Tangents[i], branch.Normals[i]),
                                              look(branch.Tangents[i + 1], branch.Normals[i + 1]), t)
                                      : look(branch.Vertices[i + 1] - branch.Vertices[i], branch.Normals[i]);
  return {static_cast<int>(i), Lerp(branch.Vertices[i], branch.Vertices[i + 1], t), heading};
}

void Locate(const CurveTrackData& data, Follower& follower, bool alongBranch) {
  DistanceData& place = follower.DistanceData;
  place = PlaceOn(data.branch(follower._BranchKey), follower.Progress,
                  {alongBranch ? 1.f : -1.f, data.InterpolateRotation, data.Is2D});
  place.Position += follower.Position;
  place.Rotation = place.Rotation * Euler(follower.Rotation);
}

}  // namespace

void SplineCreationClass::UpdateAllBranches(CurveTrackData& data) {
  for (auto& [key, branch] : data.DictBranches) {
    if (data.SplineProjection) ProjectionClass::Raycasts(data, branch);
    UpdateBranch(data, branch);
  }
}

void SplineCreationClass::UpdateBranch(const CurveTrackData& data, Branch& branch) {
  // Keeps the nodes and resets all samples and the total distance, because CubicBezier only
  // appends.
  branch = {std::move(branch.Nodes)};
  std::vector<Node>& nodes = branch.Nodes;
  for (size_t i = 1; i < nodes.size(); ++i) CubicBezier(data, branch, nodes[i - 1], nodes[i]);
  if (data.IsLooped && nodes.size() > 1) CubicBezier(data, branch, nodes.back(), nodes.front());
}

void SplineCreationClass::CubicBezier(const CurveTrackData& data, Branch& branch, Node& start, Node& end) {
  const Vec3 p0 = start.Point->position(), p3 = end.Point->position(), middle = (p0 + p3) / 2.f;
  const Vec3 p1 = start._Type == NodeType::Free ? middle : start.Point2->position();
  const Vec3 p2 = end._Type == NodeType::Free ? middle : end.Point1->position();
  const Vec3 axis = std::array{kRight, kUp, kForward}[static_cast<size_t>(data.ReferenceAxis)];

  // A later curve's first sample would repeat the last one of the curve before.
  const int first = branch.Vertices.empty() ? 0 : 1;
  // With a Smoothness of 20, three nodes give 20 + 19 samples, and closing a loop adds 19 more.
  for (int i = first; i < data.Smoothness; ++i) {
    const float t = InverseLerp(0, static_cast<float>(data.Smoothness - 1), static_cast<float>(i));
    const Vec3 point = CalculateCubicBezier(t, p0, p1, p2, p3);
    const Vec3 tangent = CalculateTangent(t, p0, p1, p2, p3);
    const float roll = Lerp<float>(start.NormalFactor, end.NormalFactor, t);
    // The double cross product leaves the part of the axis at right angles to the tangent: up with
    // tangent (0.6, 0.8, 0) gives (-0.8, 0.6, 0). Roll then turns it about the tangent, but has no
    // effect under MeshOrientation.
    const Vec3 normal = data.MeshOrientation
                            ? Lerp(start.Normal, end.Normal, t)
                            : AngleAxis(roll, tangent) * Normalized(glm::cross(tangent, glm::cross(axis, tangent)));

    // Lengths are straight steps between samples. They start at 0 and never fall, which PlaceOn's
    // search needs.
    if (!branch.Vertices.empty()) branch.BranchDistance += Distance(branch.Vertices.back(), point);
    branch.Vertices.push_back(point);
    branch.Tangents.push_back(tangent);
    branch.Normals.push_back(normal);
    branch.SpeedFactor.push_back(Lerp<float>(start.SpeedFactor, end.SpeedFactor, t));
    branch.VertexDistance.push_back(branch.BranchDistance);

    // An inner node takes these from the curve that arrives at it, as the next curve skips its
    // first sample.
    if (Node* node = i == 0 ? &start : i == data.Smoothness - 1 ? &end : nullptr) {
      node->Normal = normal;
      node->Tangent = tangent;
    }
  }
}

Vec3 SplineCreationClass::CalculateCubicBezier(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// From differences, which keeps its precision on a track far from the origin.
Vec3 SplineCreationClass::CalculateTangent(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  // The derivative's factor of 3 is left out, since normalizing would remove it.
  return Normalized(u * u * (p1 - p0) + 2 * u * t * (p2 - p1) + t * t * (p3 - p2));
}

void ProjectionClass::Raycasts(const CurveTrackData& data, Branch& branch) {
  const auto drop = [&](Object& point) {
    // The ray reaches as far below the point as it starts above: at height 5 with a length of 30,
    // from 35 down to -25. A miss leaves the point where it was.
    const auto hit =
        Raycast(point.position() + kUp * data.RaycastLength, -kUp, 2 * data.RaycastLength, LayerMask::Except({"Ray"}));
    if (hit) point.SetPosition(hit->point + kUp * data.Offset);
    return hit;
  };
  for (Node& node : branch.Nodes) {
    if (const auto hit = drop(*node.Point); hit && data.MeshOrientation) node.Normal = hit->normal;
    // Only Point1 is dropped; Point2 mirrors it through the node to keep the curve smooth. With
    // the node at height 2 and Point1 at 1, Point2 goes to 3.
    if (data.HandlesProjection && node.Point1 && node.Point2 && drop(*node.Point1)) {
      node.Point2->SetPosition(2.f * node.Point->position() - node.Point1->position());
    }
  }
}

void DistanceDataClass::DataExtraction(const CurveTrackData& data, Follower& follower) {
  // Moving back down the branch (IsForward false, Reverse true), it looks against the branch if
  // FlipDirection is set and still along it if not.
  Locate(data, follower, (follower.FlipDirection || follower.IsForward) != follower.Reverse);
}

void DistanceDataClass::DataExtraction(const CurveTrackData& data, const Train& train, Follower& wagon) {
  // The train's IsForward replaces the wagon's, and FlipDirection plays no part, so wagons do not
  // turn round when the train backs up.
  Locate(data, wagon, train.IsForward != wagon.Reverse);
}

DistanceData DistanceDataClass::DataExtraction(const Branch& branch, float progress) {
  return PlaceOn(branch, progress, {});
}

}  // namespace rb
