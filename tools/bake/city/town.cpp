/*
 * Finds the plan's district under a point, and sets models and anchors at ground height while the
 * land records what they take up.
 */
#include "bake/city/town.h"

namespace rb {

const Json& Town::DistrictAt(Vec2 point) const {
  static const Json kNone;
  for (const auto& [name, district] : plan.Need("districts").members()) {
    if (Area::Read(district.Need("in")).Contains(point)) return district;
  }
  return kNone;
}

void Town::Place(std::string_view words, const Spot& spot, float scale) {
  Pose pose = spot.AtHeight(land.HeightAt(spot.at));
  pose.scale = Vec3(scale);
  scenery.Place(words, pose);
  // The model has to be in the scenery before the land marks obstacles from it.
  land.MarkObstacles(scenery);
}

void Town::AddAnchor(const std::string& name, const Spot& spot, float room) {
  scenery.AddAnchor({name, spot.AtHeight(land.HeightAt(spot.at)).position, spot.yaw, false});
  land.Mark(Area::Around(spot.at, room), Land::kKeptFree);
}

}  // namespace rb
