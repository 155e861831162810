/*
 * Builds an interior from its data: each room gets a shell and four walls with gaps for the
 * doorways, then the furniture and the anchors of the exit follow. Rooms and doorways share the
 * interior's frame, and `origin` takes them to the map.
 */
#include "bake/city/interior.h"

#include "bake/city/furnishing.h"

namespace rb {
namespace {

// A stretch of a wall that is open up to `height`.
struct Opening {
  float from;
  float to;
  float height;
};

// Each room has its own half of a wall, so that the two sides can differ. `wall` is its middle, looking into the room.
void BuildWall(Scenery& scenery, const Spot& origin, const Spot& wall, float length, Json room, const Json& doorways) {
  // `room` is a copy, because each stretch overwrites its "w" and "bottom".
  std::vector<Opening> openings;
  for (const Json& doorway : doorways.items()) {
    const Vec2 offset = ReadPoint(doorway) - wall.at;
    const float along = glm::dot(offset, wall.right()), half = doorway[2].AsFloat() / 2;
    // A doorway is [x, z, width, height] and names no wall. It belongs to each wall whose line it
    // lies on, within the length, so one entry opens both rooms that meet there.
    if (std::abs(glm::dot(offset, wall.forward())) > 0.01f || std::abs(along) >= length / 2) continue;
    openings.push_back({along - half, along + half, doorway[3].AsFloat()});
  }
  // The stretches below are laid from left to right, which needs the openings in that order.
  std::ranges::sort(openings, {}, &Opening::from);

  const auto addStretch = [&](float from, float to, float bottom) {
    // Leaves out slivers, and the piece above an opening that reaches the ceiling.
    if (to - from < 0.01f || bottom >= room["height"].AsFloat()) return;
    room.Set("w", to - from).Set("bottom", bottom);
    scenery.Place("rooms/_wall", room, origin.Apply(wall.Apply(Spot{{(from + to) / 2, 0}})).AtHeight(0));
  };
  // A wall of 6 with a doorway 2 wide and 2.5 high in its middle becomes -3 to -1, a piece above
  // the doorway from 2.5 up, and 1 to 3.
  float reached = -length / 2;
  for (const Opening& opening : openings) {
    addStretch(reached, opening.from, 0);
    addStretch(opening.from, opening.to, opening.height);
    reached = opening.to;
  }
  addStretch(reached, length / 2, 0);
}

void BuildRoom(Scenery& scenery, const Spot& origin, Json room, const Json& doorways) {
  const Area area = Area::Read(room.Need("in"));
  room.Set("w", area.size().x).Set("d", area.size().y);
  scenery.Place("rooms/_shell", room, origin.Apply(Spot{area.centre()}).AtHeight(0));
  for (int side = 0; side < 4; ++side) {
    // Steps back from the centre, so that the wall looks into the room. Side 1 faces +x and so
    // stands at the low x edge.
    const Spot wall = Spot{area.centre(), 90.f * side}.Apply(Spot{{0, -area.size()[1 - side % 2] / 2}});
    BuildWall(scenery, origin, wall, area.size()[side % 2], room, doorways);
  }
}

}  // namespace

Scenery BuildInterior(const Json& interior) {
  interior.AllowOnly({"name", "root", "at", "look", "rooms", "doorways", "exit", "props", "rows", "grids", "anchors"});
  Scenery scenery(1, interior.Need("look").Need("tag").AsString());
  const Spot origin = Spot::Read(interior);
  for (const Json& room : interior.Need("rooms").items()) {
    // A room's own fields overrule the look that the rooms share.
    Json look = interior["look"];
    for (const auto& [key, value] : room.members()) look.Set(key, value);
    BuildRoom(scenery, origin, look, interior["doorways"]);
  }
  // Level at 0, where BuildRoom puts the shells and walls.
  Furnisher furnisher(scenery, origin, [](Vec2) { return 0.f; });
  furnisher.Furnish(interior);
  const std::string& name = interior.Need("name").AsString();
  furnisher.AddDoorAnchors(interior.Need("exit"), name + "_Exit", name + "_Entrance");
  return scenery;
}

}  // namespace rb
