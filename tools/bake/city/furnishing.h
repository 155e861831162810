#pragma once

#include <functional>
#include <map>
#include <string>

#include "bake/city/area.h"
#include "bake/city/scenery.h"

namespace rb {

// Sets out the "props", "rows", "grids" and "anchors" of a site or an interior, whose frame is `origin`.
class Furnisher {
 public:
  using Heights = std::function<float(Vec2)>;

  Furnisher(Scenery& scenery, const Spot& origin, Heights floor)
      : scenery_(scenery), origin_(origin), floor_(std::move(floor)) {}

  void Furnish(const Json& place);
  // Lengths of `model`, each about `step` long, end to end. They look to the left of the way from `from` to `to`.
  void AddRow(std::string_view model, float step, Vec2 from, Vec2 to);
  // The spots on either side of a trip through a door in the wall at `door` ([x, z, yaw, how far out one arrives]): the
  // trigger, and where one arrives.
  void AddDoorAnchors(const Json& door, const std::string& trigger, const std::string& arrival);

 private:
  Pose PoseOf(const Spot& local, float lift = 0) const;
  void AddGrid(const Json& grid);
  void AddAnchor(const std::string& name, const Spot& local, const Json& lift = {});

  Scenery& scenery_;
  Spot origin_;
  Heights floor_;
  std::map<std::string, int> marks_;  // how many anchors each mark has left
};

}  // namespace rb
