/*
 * Fills the sides of the roads with buildings drawn from styles. The walk along a road asks for
 * one plot at a time. Each plot draws a Building, looks for a size that fits the free land, raises
 * it and claims the ground, so that later plots keep clear. Raising splits the height into one or
 * two tiers, each with a body, a roof and four walls of windows. All draws come from the scenery's
 * one random generator, so a draw added or moved changes everything drawn after it.
 */
#include "bake/city/building.h"

#include "bake/city/town.h"
#include "platform/base/error.h"

namespace rb {
namespace {

constexpr float kSillHeight = 1.2f;
constexpr float kEaves = 0.4f;          // of wall above the top storey
constexpr float kDoorClearance = 2.4f;  // from the door's middle to the nearest window's
constexpr float kTierInset = 3;
constexpr float kLowerTierShare = 0.6f;
constexpr float kAlleyWidth = 5;
// Multiplies a style's "odd" for windows above the ground floor: 0.5 becomes 0.09.
constexpr float kOddnessAloft = 0.18f;  // most damage is done within reach of the street
constexpr int kSeeds = 40;
constexpr const char* kDarkWindow = "#1b2440";

// Lays a style over the one that it is "like", and so on down to "common", so the nearest
// definition of a field wins. The chain has to end in a style without "like".
Json Resolve(const Json& styles, const Json& style) {
  Json whole = style.Has("like") ? Resolve(styles, styles.Need(style["like"].AsString())) : styles.Need("common");
  for (const auto& [key, value] : style.members()) whole.Set(key, value);
  return whole;
}

Pose Offset(float x, float y, float z, float yaw = 0) { return {{x, y, z}, Euler(0, yaw, 0)}; }

// Tries to put a building beside the road from `along` on, and gives the length of road that it takes.
float BuildPlot(Town& town, const Road& road, float along, float side, Json& neighbourWall) {
  // Returning 0 means that nothing was built. The caller then moves on by itself.
  Rng& rng = town.scenery.rng;
  const float edge = side * (road.halfWidth() + road.walk());
  // A point half a metre along and half a metre behind the pavement stands for the plot when the
  // district is looked up.
  const Vec2 corner = road.At(along + 0.5f, edge + side / 2);
  const Json& district = town.DistrictAt(corner);
  if (!district.Has("styles") || town.land.Has(corner, Land::kTaken)) return 0;
  const Area allowed = Area::Read(district[district.Has("built") ? "built" : "in"]);

  const Json wishes = Json::MakeObject({{"style", rng.Pick(district["styles"].items())}});
  Building building(town.styles, wishes, rng);
  // Neighbours should differ in wall, but a style with a single wall can't, so the redraws stop
  // after ten.
  for (int tries = 0; building["wall"] == neighbourWall && tries < 10; ++tries) building = {town.styles, wishes, rng};

  // A plot that does not fit gets a few more draws, which is what fills the ends of a row.
  for (int tries = 0; tries < 12; ++tries) {
    const float width = building.Draw("width", rng), depth = building.Draw("depth", rng);
    const float gap = rng.Chance(building["alleys"].AsFloat()) ? kAlleyWidth : building.Draw("gap", rng);
    const float setback = building["setback"].AsFloat();
    const Area plot =
        Area::Between(road.At(along, edge), road.At(along + width + gap, edge + side * (setback + depth)));
    // Raise puts the building at height 0, so raised or sunken ground is passed over. The plot
    // includes the gap and the setback, which keeps the next building out of both.
    if (!allowed.Contains(plot.centre()) || !town.land.IsFree(plot, Land::kTaken) ||
        town.land.HeightAt(plot.centre()) != 0)
      continue;
    const Spot front = road.Facing(along + (width + gap) / 2, edge + side * setback);
    building.Raise(town.scenery, front.AtHeight(0), width, depth);
    town.land.Mark(plot, Land::kReserved);
    town.land.MarkObstacles(town.scenery);
    neighbourWall = building["wall"];
    return width + gap;
  }
  return 0;
}

}  // namespace

// The wishes go on top of the style by being made a style that is "like" it. `style_` keeps the
// lists for later draws, while `look_` holds one pick from each list of strings. Lists of numbers
// are ranges and stay as they are, except "floors", which is drawn here once because several
// methods need the same number.
Building::Building(const Json& styles, const Json& wishes, Rng& rng) {
  style_ = Resolve(styles, Json(wishes).Set("like", wishes.Need("style")));
  for (const auto& [key, value] : style_.members()) {
    look_.Set(key, value.isArray() && value.size() > 0 && value[0].isString() ? rng.Pick(value.items()) : value);
  }
  look_.Set("floors", Draw("floors", rng)).Set("seed", rng.Range(0, kSeeds)).Set("light", look_["lights"]);
}

// Both ends count: [8, 12] gives 8 to 12. A plain number is returned without using up a draw.
int Building::Draw(std::string_view key, Rng& rng) const {
  const Json& range = style_.Need(key);
  return range.isArray() ? rng.Range(range[0].AsInt(), range[1].AsInt() + 1) : range.AsInt();
}

// With a ground storey of 4 and three floors of 3 this is 4 + 9 + 0.4 = 13.4.
float Building::HeightOf(const Tier& tier) const {
  return tier.groundStorey + tier.floors * look_["storey"].AsFloat() + kEaves;
}

void Building::Raise(Scenery& scenery, const Pose& front, float width, float depth) const {
  Json arguments = look_;
  arguments.Set("w", width).Set("d", depth).Set("g", look_["groundStorey"]);
  for (const char* part : {"front", "extra"}) {
    if (!look_[part].AsString().empty()) scenery.Place(look_[part].AsString(), arguments, front);
  }

  // "floors" includes the ground floor. The tier's foot lies half the depth behind the street
  // wall, in the middle of the plan.
  const int upperFloors = look_["floors"].AsInt() - 1;
  Tier tier{front * Offset(0, 0, -depth / 2), {width, depth}, look_["groundStorey"].AsFloat(), upperFloors};
  // A stepped building of 6 floors has 5 above the ground: 3 go to the lower tier and 2 to the
  // upper, which stands on the lower roof and is 3 narrower on every side. The new values are all
  // worked out from the lower tier before it is overwritten.
  if (look_["stepped"].AsBool()) {
    tier.floors = RoundToInt(upperFloors * kLowerTierShare);
    RaiseTier(scenery, tier, arguments);
    tier = {tier.foot * Offset(0, HeightOf(tier), 0), tier.size - 2 * kTierInset, 0, upperFloors - tier.floors};
  }
  RaiseTier(scenery, tier, arguments);

  // `tier` is now the topmost one, so these things land on the highest roof. A single thing is
  // placed in the middle without fail; of several, each is left out with a chance of 0.3. Two
  // things on a roof 13 wide stand at -2.5 and 2.5.
  const Json::Items& things = style_["rooftop"].items();
  for (const Json& thing : things) {
    if (things.size() > 1 && scenery.rng.Chance(0.3f)) continue;
    // Each has a strip of the roof to itself.
    const float x = ((&thing - things.data() + 0.5f) / things.size() - 0.5f) * (tier.size.x - 3);
    const float z = things.size() > 1 ? scenery.rng.Range(-0.25f, 0.25f) * tier.size.y : 0;
    scenery.Place(thing.AsString(), tier.foot * Offset(x, HeightOf(tier), z));
  }
}

// The arguments are a copy, so one tier's measures don't leak into the next.
void Building::RaiseTier(Scenery& scenery, const Tier& tier, Json arguments) const {
  arguments.Set("w", tier.size.x).Set("d", tier.size.y).Set("h", HeightOf(tier)).Set("g", tier.groundStorey);
  scenery.Place("fronts/_body", arguments, tier.foot);
  scenery.Place(look_["roof"].AsString(), arguments, tier.foot * Offset(0, HeightOf(tier), 0));
  for (int side = 0; side < 4; ++side) AddWindows(scenery, tier, side, arguments);
}

// Sides count clockwise from the street.
void Building::AddWindows(Scenery& scenery, const Tier& tier, int side, Json arguments) const {
  Rng& rng = scenery.rng;
  const float length = tier.size[side % 2];
  // Turns to the side first and then goes out by half of the other dimension, so x runs along the
  // wall and z points away from it.
  const Pose wall = tier.foot * Offset(0, 0, 0, 90.f * side) * Offset(0, 0, tier.size[1 - side % 2] / 2);
  // Bays are widened to fill the wall, less half a metre at each end. A wall of 13 with a "bay" of
  // 3.5 gets 3 bays of 4. A short wall still gets one.
  const int bays = std::max(1, FloorToInt((length - 1) / look_["bay"].AsFloat()));
  const float bay = (length - 1) / bays;
  arguments.Set("bay", bay);
  const bool isFront = side == 0;
  const std::string& window = look_[isFront ? "window" : "sideWindow"].AsString();
  // An upper tier has no ground storey and so no ground row. On the street side, a front model
  // that takes a width also rules the row out.
  const bool hasGroundRow = tier.groundStorey > 0 && !(isFront && scenery.Takes(look_["front"].AsString(), "w"));

  // Floor -1 is the ground row; 0 is the first floor above the ground storey.
  for (int floor = hasGroundRow ? -1 : 0; floor < tier.floors; ++floor) {
    const bool onGround = floor < 0;
    const float sill = kSillHeight + (onGround ? 0.2f : tier.groundStorey + floor * look_["storey"].AsFloat() - 0.2f);
    for (int column = 0; column < bays; ++column) {
      // Centred on the wall: 3 bays of 4 give -4, 0 and 4. On the ground floor of the street side
      // the one at 0 is dropped for the door.
      const float x = (column + 0.5f - bays / 2.f) * bay;
      if (onGround && isFront && std::abs(x) < kDoorClearance) continue;
      arguments.Set("light", rng.Chance(look_["lit"].AsFloat()) ? rng.Pick(style_["lights"].items()) : kDarkWindow);
      const Pose pose = wall * Offset(x, sill, 0);
      if (rng.Chance(look_["odd"].AsFloat() * (onGround ? 1 : kOddnessAloft))) {
        const Json odd = rng.Pick(style_[onGround ? "oddLow" : "oddHigh"].items());
        scenery.Place(odd.AsString(), Json::MakeObject({{"seed", rng.Range(0, kSeeds)}}), pose);
      } else {
        scenery.Place(window, arguments, pose);
      }
    }
  }
}

void LineRoadsWithBuildings(Town& town) {
  for (const Road& road : town.roads) {
    if (road.walk() == 0) continue;
    for (float side : {-1.f, 1.f}) {
      Json neighbourWall;
      // Where nothing could be built the next try is a metre further on, which also keeps the loop
      // from standing still. The wall to avoid is forgotten at the start of each side.
      for (float along = 0; along < road.length;)
        along += std::max(1.f, BuildPlot(town, road, along, side, neighbourWall));
    }
  }
}

}  // namespace rb
