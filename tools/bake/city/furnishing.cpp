/*
 * Turns the lists of a site or an interior into placed models and anchors. Positions are read in
 * the place's own frame, and PoseOf takes them to the map and sets them on the floor there. Rows
 * and grids stretch their spacing to come out even, and anchors get their final names here.
 */
#include "bake/city/furnishing.h"

#include <fmt/format.h>

namespace rb {
namespace {

constexpr float kTriggerDistance = 1;
constexpr float kArrivalDistance = 6;  // clear of the trigger, and leaving the camera room

// The null is static because a reference to it is returned.
const Json& ItemOrNull(const Json& list, size_t index) {
  static const Json kNull;
  return index < list.size() ? list[index] : kNull;
}

// x, z and perhaps a yaw.
Spot ReadSpot(const Json& list, size_t first = 0) {
  return {ReadPoint(list, first), NumberOr(ItemOrNull(list, first + 2), 0)};
}

}  // namespace

// The floor is asked at the point on the map, not at the local one.
Pose Furnisher::PoseOf(const Spot& local, float lift) const {
  const Spot spot = origin_.Apply(local);
  return spot.AtHeight(floor_(spot.at) + lift);
}

void Furnisher::Furnish(const Json& place) {
  // A prop is [model, x, z, yaw, lift], of which the last two may be left out.
  for (const Json& prop : place["props"].items()) {
    scenery_.Place(prop[0].AsString(), PoseOf(ReadSpot(prop, 1), NumberOr(ItemOrNull(prop, 4), 0)));
  }
  for (const Json& row : place["rows"].items()) {
    const Json& points = row.Need("through");
    // "through" is a flat list of x and z, so six numbers make two rows that meet at the middle
    // point.
    for (size_t i = 2; i + 1 < points.size(); i += 2) {
      AddRow(row.Need("model").AsString(), row.Need("step").AsFloat(), ReadPoint(points, i - 2), ReadPoint(points, i));
    }
  }
  for (const Json& grid : place["grids"].items()) AddGrid(grid);
  for (const auto& [name, spots] : place["anchors"].members()) {
    // One spot keeps the plain name. A list of spots gets "_1", "_2" and so on, even when it holds
    // just one.
    if (!spots[0].isArray()) {
      AddAnchor(name, ReadSpot(spots), ItemOrNull(spots, 3));
      continue;
    }
    for (size_t i = 0; i < spots.size(); ++i) {
      AddAnchor(fmt::format("{}_{}", name, i + 1), ReadSpot(spots[i]), ItemOrNull(spots[i], 3));
    }
  }
}

void Furnisher::AddRow(std::string_view model, float step, Vec2 from, Vec2 to) {
  const float length = glm::distance(from, to);
  // The number of pieces is rounded and each is scaled to close the row: 10 with a step of 3 gives
  // 3 pieces, scaled by 1.11. The turn by -90 lays the model's x along the row, which is the axis
  // that gets scaled.
  const int count = std::max(1, RoundToInt(length / step));
  for (int i = 0; i < count; ++i) {
    Pose pose = PoseOf({Lerp(from, to, (i + 0.5f) / count), YawOf(to - from) - 90});
    pose.scale.x = length / count / step;
    scenery_.Place(model, pose);
  }
}

// Each model that `mark` names, [name, x, z], leaves an anchor at x, z in its frame wherever it was drawn: the first
// "name_1", and so on across the grids.
void Furnisher::AddGrid(const Json& grid) {
  const Area area = Area::Read(grid.Need("in"));
  // An area of 10 by 7 with steps of 3 and 4 gets 3 columns and 2 rows, with models in the middles
  // of their cells.
  const Vec2 counts = glm::max(Vec2(1), glm::round(area.size() / ReadPoint(grid.Need("step"))));
  for (float row = 0.5f; row < counts.y; ++row) {
    for (float column = 0.5f; column < counts.x; ++column) {
      const Spot spot{area.low + area.size() * Vec2(column, row) / counts, NumberOr(grid["yaw"], 0)};
      const std::string drawn = scenery_.Place(grid.Need("model").AsString(), PoseOf(spot));
      if (const Json& mark = grid["mark"][drawn]; !mark.isNull()) {
        const std::string& name = mark[0].AsString();
        AddAnchor(fmt::format("{}_{}", name, ++marks_[name]), spot.Apply(Spot{ReadPoint(mark, 1), 0}));
      }
    }
  }
}

// The trigger faces the wall, as one leaves, and the arrival faces away from it.
void Furnisher::AddDoorAnchors(const Json& door, const std::string& trigger, const std::string& arrival) {
  const Spot wall = ReadSpot(door);
  AddAnchor(trigger, wall.Apply(Spot{{0, kTriggerDistance}, 180}));
  AddAnchor(arrival, wall.Apply(Spot{{0, NumberOr(ItemOrNull(door, 3), kArrivalDistance)}, 0}));
}

void Furnisher::AddAnchor(const std::string& name, const Spot& local, const Json& lift) {
  // The last value tells a given lift, even one of 0, from none.
  scenery_.AddAnchor(
      {name, PoseOf(local, NumberOr(lift, 0)).position, Repeat(origin_.yaw + local.yaw, 360), !lift.isNull()});
}

}  // namespace rb
