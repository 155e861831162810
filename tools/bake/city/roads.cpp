/*
 * Turns the plan's road lines into paved ground first, and later into painted, lit and littered
 * streets. PaveRoads must run before the other two functions, since it fills town.roads, which
 * they loop over. AddRoadAnchors gives doors a stopping point on the nearest road, and DressRoads
 * sends the roads one by one through a Dresser. What a Dresser puts down depends on the claims,
 * paving and heights in town.land, and its random choices come from the scenery's shared
 * generator, so the order of the roads affects the outcome.
 */
#include "bake/city/town.h"
#include "platform/data/codec.h"
#include "platform/render/mesh_builder.h"

namespace rb {
namespace {

constexpr float kPaintHeight = 0.012f;
constexpr float kDashPeriod = 8;
constexpr float kZebraLength = 4;
constexpr float kMarkEvery = 16;
constexpr float kCarRoom = 7;

// With a half width of 5 and a margin of 3, a road with pavement covers 8 to either side and runs
// 8 past each end; one without pavement stops at its ends.
Area Carriageway(const Road& road, float margin = 0) {
  const float half = road.halfWidth() + margin;
  const float overrun = road.walk() > 0 ? half : 0;  // fills the outer corner where two roads end
  return Area::Between(road.At(-overrun, -half), road.At(road.length + overrun, half));
}

// Where another road meets this one.
struct Junction {
  float along;
  float halfWidth;
  bool paved;
};

// PaveRoads admits only roads square to the axes, so the dot product is about 0 or 1 in size, and
// the test drops parallel roads and the road itself. For the rest, projecting the other's start
// gives the crossing point. The unit of slack lets roads that merely touch at their ends count.
std::vector<Junction> JunctionsOf(const Road& road, const std::vector<Road>& roads) {
  std::vector<Junction> junctions;
  for (const Road& other : roads) {
    if (std::abs(glm::dot(road.start.forward(), other.start.forward())) > 0.5f) continue;
    const float along = glm::dot(other.start.at - road.start.at, road.start.forward());
    const float alongOther = glm::dot(road.start.at - other.start.at, other.start.forward());
    if (along > -1 && along < road.length + 1 && alongOther > -1 && alongOther < other.length + 1) {
      junctions.push_back({along, other.halfWidth(), other.walk() > 0});
    }
  }
  return junctions;
}

// Paints, lights and litters one road.
class Dresser {
 public:
  Dresser(Town& town, const Road& road)
      : town_(town), road_(road), rng_(town.scenery.rng), junctions_(JunctionsOf(road, town.roads)) {}

  void Dress() {
    if (road_.kind.Has("line")) {
      PaintLanes();
      for (const Junction& junction : junctions_) {
        if (junction.paved) MarkJunction(junction);
      }
      town_.scenery.Add(std::move(paint_).Build());
    }
    if (road_.kind.Has("lampEvery")) AddLamps();
    if (road_.walk() == 0) return;
    AddFurniture(-1);
    AddFurniture(1);
    AddWrecks();
  }

 private:
  bool NearJunction(float along, float margin) const {
    return std::ranges::any_of(junctions_,
                               [&](const Junction& j) { return std::abs(along - j.along) < j.halfWidth + margin; });
  }

  // Only the middle is tested for carriageway, and a stripe that misses it is dropped. Each corner
  // takes its own height, so that the paint follows a slope.
  void PaintStripe(float from, float to, float side, float width, const Json& color) {
    if (!town_.land.PavingAt(road_.At((from + to) / 2, side)).carriageway) return;
    const auto corner = [&](float along, float across) {
      const Vec2 point = road_.At(along, side + across * width / 2);
      return Vec3(point.x, town_.land.HeightAt(point) + kPaintHeight, point.y);
    };
    paint_.AddQuad({corner(from, -1), corner(to, -1), corner(to, 1), corner(from, 1)},
                   {.color = FromJson<Color>(color)});
  }

  void PaintLanes() {
    const bool wide = road_.kind.Need("lanes").AsInt() > 2;
    for (float along = 0; along + kDashPeriod <= road_.length; along += kDashPeriod) {
      // The period's centre must be at least halfWidth + 9 from the junction, so its near end is
      // halfWidth + 5 away or more, clear of the zebra that ends at halfWidth + 4.5.
      if (NearJunction(along + kDashPeriod / 2, kZebraLength + kDashPeriod / 2 + 1)) continue;
      const float dashEnd = along + kDashPeriod / 2;
      if (!wide) {
        PaintStripe(along, dashEnd, 0, 0.3f, road_.kind["line"]);
        continue;
      }
      PaintStripe(along, along + kDashPeriod, 0, 0.35f, road_.kind["line"]);
      for (float side : {-1.f, 1.f}) PaintStripe(along, dashEnd, side * road_.halfWidth() / 2, 0.25f, "silver");
    }
  }

  void MarkJunction(const Junction& junction) {
    for (float way : {-1.f, 1.f}) {
      const float zebra = junction.along + way * (junction.halfWidth + kZebraLength / 2 + 0.5f);
      // Where this road ends at the junction, one of the two crossings falls outside it. With the
      // junction at 0 and a half width of 5 the centres are -7.5 and 7.5, and only the second is
      // painted.
      if (zebra < 0 || zebra > road_.length) continue;
      // A half width of 5 gives bars at -3.8, -2.2, -0.6, 1 and 2.6, with gaps as wide as the
      // bars.
      for (float side = 1.2f - road_.halfWidth(); side < road_.halfWidth() - 1; side += 1.6f) {
        PaintStripe(zebra - kZebraLength / 2, zebra + kZebraLength / 2, side, 0.8f, "silver");
      }
      const Spot post = road_.Facing(zebra + way * (kZebraLength / 2 + 0.5f), -way * (road_.halfWidth() + 0.8f));
      const Json& signals = town_.DistrictAt(post.at)["signals"];
      if (!signals.isNull() && HasRoom(post.at, 1)) town_.Place(signals.AsString(), post);
    }
  }

  // A site's drive must stay open, but its stretch of pavement is furnished like any other.
  bool HasRoom(Vec2 point, float radius) const {
    const Land& land = town_.land;
    if (land.PavingAt(point).carriageway || (land.Has(point, Land::kReserved) && !land.PavingAt(point).kerbed))
      return false;
    return land.IsFree(Area::Around(point, radius), Land::kBlocked | Land::kKeptFree);
  }

  void AddLamps() {
    // Halved because the sides alternate: with a lampEvery of 30, lamps fall at 7.5, 22.5 and
    // 37.5, which leaves 30 between those on one side. A skipped place still flips the side.
    const float step = road_.kind["lampEvery"].AsFloat() / 2;
    float side = 1;
    for (float along = step / 2; along < road_.length; along += step, side = -side) {
      const Spot spot = road_.Facing(along, side * (road_.halfWidth() + 0.9f));
      const Json& district = town_.DistrictAt(spot.at);
      if (NearJunction(along, 2) || !HasRoom(spot.at, 1)) continue;
      town_.Place((district.isNull() ? town_.plan : district).Need("lamp").AsString(), spot);
    }
  }

  void AddFurniture(float side) {
    constexpr float kFirst = 10;
    Json last;
    for (float along = kFirst; along < road_.length;) {
      const Spot spot = road_.Facing(along, side * (road_.halfWidth() + 1.4f));
      const Json& district = town_.DistrictAt(spot.at);
      if (district.isNull()) return;
      if (!NearJunction(along, kZebraLength + 3) && HasRoom(spot.at, 2) && !town_.land.Has(spot.at, Land::kReserved) &&
          town_.land.HeightAt(spot.at) == 0) {
        const Json model = rng_.Pick(district.Need("furniture").items());
        // A model equal to the one drawn just before is left out, which leaves a gap instead of a
        // twin.
        if (model != std::exchange(last, model)) town_.Place(model.AsString(), spot);
      }
      along += district.Need("furnitureEvery").AsFloat() * rng_.Range(0.5f, 1.3f);
    }
  }

  // Nothing stands in the road there, on either side, for the length of the longest wreck.
  bool IsClearAlong(float along, float side) const {
    constexpr float kHalfLength = 7;
    const Area stretch = Area::Between(road_.At(along - kHalfLength, -side), road_.At(along + kHalfLength, side));
    return town_.land.IsFree(stretch, Land::kBlocked | Land::kKeptFree);
  }

  // Wrecks keep to the kerb, so that every road stays open to a car.
  void AddWrecks() {
    const auto fits = [&](Vec2 point, float radius) {
      return town_.land.HeightAt(point) == 0 &&
             town_.land.IsFree(Area::Around(point, radius), Land::kBlocked | Land::kKeptFree | Land::kReserved);
    };
    const float every = road_.kind.Need("wreckEvery").AsFloat();
    for (float along = 0; along < road_.length; along += every * rng_.Range(0.3f, 0.9f)) {
      const float side = (rng_.Chance(0.5f) ? 1 : -1) * (road_.halfWidth() - 1.4f);
      const Spot spot{road_.At(along, side), road_.start.yaw + (side > 0 ? 0 : 180) + rng_.Range(-14.f, 14.f)};
      if (NearJunction(along, 10) || !fits(spot.at, 1) || !IsClearAlong(along, side)) continue;
      town_.Place(rng_.Pick(town_.plan.Need("wrecks").items()).AsString(), spot);
    }
    // Marks may lie anywhere in the middle 70% of the width, junctions included, because fits is
    // the only test here.
    for (float along = 0; along < road_.length; along += kMarkEvery * rng_.Range(0.3f, 1.3f)) {
      const Spot spot{road_.At(along, rng_.Range(-0.7f, 0.7f) * road_.halfWidth()),
                      road_.start.yaw + rng_.Range(-25.f, 25.f)};
      if (fits(spot.at, 2)) town_.Place(rng_.Pick(town_.plan.Need("roadMarks").items()).AsString(), spot);
    }
  }

  Town& town_;
  const Road& road_;
  Rng& rng_;
  std::vector<Junction> junctions_;
  MeshBuilder paint_;
};

}  // namespace

void PaveRoads(Town& town) {
  for (const auto& [name, district] : town.plan.Need("districts").members()) {
    town.land.Paint(Area::Read(district.Need("in")), district.Need("ground").AsString());
  }
  for (const Json& line : town.plan.Need("roads").items()) {
    const Vec2 from = ReadPoint(line, 1), to = ReadPoint(line, 3);
    // JunctionsOf and the rectangles of Carriageway count on this.
    if (from.x != to.x && from.y != to.y) Fail("the road {} is not square to the axes", line.Dump());
    town.roads.push_back(
        {town.plan.Need("roadKinds").Need(line[0].AsString()), {from, YawOf(to - from)}, glm::distance(from, to)});
  }
  // From the least road to the greatest, so that at a junction the greater one's surface runs through.
  std::vector<Road> order = town.roads;
  // Sorting a copy leaves town.roads in the plan's order, which DressRoads follows. Roads of equal
  // width keep that order here too.
  std::ranges::stable_sort(order, {}, &Road::halfWidth);
  for (const Road& road : order) {
    const Area whole = Carriageway(road, road.walk());
    town.land.Mark(whole, Land::kRoad);
    town.land.Paint(whole, road.kind.Need(road.walk() > 0 ? "pavement" : "surface").AsString());
  }
  // A second pass, once all pavements are down, so that no pavement is left lying across a paved
  // road's carriageway.
  for (const Road& road : order) {
    if (road.walk() > 0) town.land.Paint(Carriageway(road), road.kind.Need("surface").AsString());
  }
}

void AddRoadAnchors(Town& town) {
  constexpr std::string_view kDoor = "Door_";
  // Loops over a copy because adding an anchor can move the list's storage. Door_Bank gives
  // Road_Bank, unless an anchor of that name exists already.
  for (const Scenery::Anchor& door : std::vector(town.scenery.anchors())) {
    if (!door.name.starts_with(kDoor)) continue;
    const std::string name = "Road_" + door.name.substr(kDoor.size());
    if (town.scenery.FindAnchor(name)) continue;
    const Vec2 from(door.position.x, door.position.z);
    Spot nearest{Vec2(kInfinity)};
    for (const Road& road : town.roads) {
      // Clamping keeps the point on the road: a door that projects to 55 on a road of length 40
      // gets the end at 40.
      const Vec2 point = road.At(std::clamp(glm::dot(from - road.start.at, road.start.forward()), 0.f, road.length));
      if (glm::distance(from, point) < glm::distance(from, nearest.at)) nearest = {point, road.start.yaw};
    }
    town.AddAnchor(name, nearest, kCarRoom);
  }
}

void DressRoads(Town& town) {
  for (const Road& road : town.roads) Dresser(town, road).Dress();
}

}  // namespace rb
