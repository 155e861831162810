/*
 * Puts up the sites listed in the data files, then checks the anchors and keeps the ground round
 * them free. LayOutSites expands each entry through CopiesOf, stores the result in town.sites and
 * hands it to LayOut, which claims and paves ground before it raises buildings and furnishes.
 * Obstacles are marked once all sites stand, so that an anchor is checked against the solids of
 * every site.
 */
#include "bake/city/building.h"
#include "bake/city/furnishing.h"
#include "bake/city/town.h"
#include "platform/base/error.h"
#include "platform/data/assets.h"

namespace rb {
namespace {

constexpr float kAnchorRoom = 2.5f;
constexpr float kTrackStep = 4;
constexpr float kTrackBed = 3.5f;  // to either side
constexpr int kBendPieces = 10;

// A railway round a loop. Its bends are the curves that a path follower takes through the same corners.
void LayRailway(Town& town, Furnisher& furnisher, const Json& railway) {
  const Json::Items& corners = railway.Need("corners").items();
  const float bend = railway.Need("bend").AsFloat();
  std::vector<Vec2> line;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 corner = ReadPoint(corners[i]);
    const auto towards = [&](size_t other) {
      return corner + glm::normalize(ReadPoint(corners[other % corners.size()]) - corner) * bend;
    };
    // Eleven points, both ends included, on a quadratic curve that is pulled towards the corner.
    // With the corner at (0, 0), a bend of 10 and neighbours towards -x and +y, the middle point
    // is (-2.5, 2.5).
    for (float piece = 0; piece <= kBendPieces; ++piece) {
      const float t = piece / kBendPieces;
      line.push_back(Lerp(Lerp(towards(i + corners.size() - 1), corner, t), Lerp(corner, towards(i + 1), t), t));
    }
  }
  for (size_t i = 0; i < line.size(); ++i) {
    const Vec2 from = line[i], to = line[(i + 1) % line.size()];
    furnisher.AddRow(railway.Need("model").AsString(), kTrackStep, from, to);
    // Unit steps make the marked areas overlap, so the bed has no gaps. If two points coincide the
    // loop doesn't run, and no zero vector is normalized here.
    for (float along = 0; along < glm::distance(from, to); ++along) {
      const Area bed = Area::Around(from + glm::normalize(to - from) * along, kTrackBed);
      town.land.Mark(bed.Grown(1), Land::kKeptFree);
      town.land.Mark(bed, Land::kQuiet);
      // Where the bed touches a road it stays unpainted, so that the road's surface runs across
      // the track.
      if (town.land.IsFree(bed, Land::kRoad)) town.land.Paint(bed, railway.Need("bed").AsString());
    }
  }
}

void LayOut(Town& town, const Site& site) {
  const Json& data = site.data;
  data.AllowOnly({"at", "yaw", "copies", "clear", "quiet", "ground", "buildings", "props", "rows", "grids", "railway",
                  "scatter", "doors", "anchors"});
  for (const Json& area : data["clear"].items()) town.land.Mark(site.origin.Apply(Area::Read(area)), Land::kReserved);
  for (const Json& area : data["quiet"].items()) town.land.Mark(site.origin.Apply(Area::Read(area)), Land::kQuiet);
  for (const Json& patch : data["ground"].items()) {
    town.land.Paint(site.origin.Apply(Area::Read(patch, 1)), patch[0].AsString(), patch.items().back() == "round");
  }
  for (const Json& wishes : data["buildings"].items()) {
    const Spot front = site.origin.Apply(Spot::Read(wishes));
    const Vec2 size = ReadPoint(wishes.Need("size"));
    Building(town.styles, wishes, town.scenery.rng)
        .Raise(town.scenery, front.AtHeight(town.land.HeightAt(front.at)), size.x, size.y);
  }
  Furnisher furnisher(town.scenery, site.origin, [&](Vec2 point) { return town.land.HeightAt(point); });
  furnisher.Furnish(data);
  // A door "Bank" gives the names Door_Bank and Street_Bank; AddRoadAnchors looks for the first
  // prefix.
  for (const auto& [name, door] : data["doors"].members())
    furnisher.AddDoorAnchors(door, "Door_" + name, "Street_" + name);
  if (data.Has("railway")) LayRailway(town, furnisher, data["railway"]);
}

// A site stands once, or once for each of its "copies", whose name then takes the place of "@" in it.
std::vector<Site> CopiesOf(const Json& site) {
  if (!site.Has("copies")) return {{site, Spot::Read(site)}};
  std::vector<Site> copies;
  for (const Json& copy : site["copies"].items()) {
    std::string text = site.Dump();
    // Works on the whole text, so "@" is replaced in keys and nested values too. The name must
    // hold no "@" itself, or the search would never end.
    for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, copy.Need("name").AsString());
    copies.push_back({Json::Parse(text), Spot::Read(copy)});
  }
  return copies;
}

}  // namespace

void LayOutSites(Town& town) {
  for (const std::string& file : Assets::List("city/sites")) {
    const Json sites = Assets::ReadData(file);
    for (const Json& site : sites.items()) {
      for (const Site& copy : CopiesOf(site)) InContext(file, [&] { LayOut(town, town.sites.emplace_back(copy)); });
    }
  }
  town.land.MarkObstacles(town.scenery);
  for (const Scenery::Anchor& anchor : town.scenery.anchors()) {
    if (anchor.aloft) continue;
    float room = kAnchorRoom;
    for (const auto& [start, wanted] : town.plan["anchorRoom"].members()) {
      if (anchor.name.starts_with(start)) room = wanted.AsFloat();
    }
    const Area area = Area::Around({anchor.position.x, anchor.position.z}, room);
    // With the default room the checked area shrinks to the anchor's own point, while a room of 7
    // checks 4.5 to either side. The full area is kept free afterwards.
    if (!town.land.IsFree(area.Grown(-kAnchorRoom), Land::kBlocked))
      Fail("something stands in the way at \"{}\"", anchor.name);
    town.land.Mark(area, Land::kKeptFree);
  }
}

}  // namespace rb
