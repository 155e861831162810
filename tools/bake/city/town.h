#pragma once

#include <vector>

#include "bake/city/land.h"
#include "bake/city/scenery.h"

namespace rb {

// A straight road, square to the axes. Distances along it count from `start`; positive sides are to its right.
struct Road {
  Json kind;
  Spot start;
  float length = 0;

  float halfWidth() const { return kind.Need("width").AsFloat() / 2; }
  float walk() const { return NumberOr(kind["walk"], 0); }
  Vec2 At(float along, float side = 0) const { return start.Apply(Vec2(side, along)); }
  // Beside the road, looking at it.
  Spot Facing(float along, float side) const { return {At(along, side), start.yaw + (side > 0 ? -90.f : 90.f)}; }
};

// A place laid out by hand: its data, and where that is put.
struct Site {
  Json data;
  Spot origin;
};

// Everything that the steps of the city's bake share. They run in the order in which they are declared below.
struct Town {
  Json plan;
  Json styles;
  Land land;
  Scenery scenery;
  std::vector<Road> roads{};
  std::vector<Site> sites{};

  // Null outside the ring road.
  const Json& DistrictAt(Vec2 point) const;
  // On the ground, which then counts as blocked where the model is solid.
  void Place(std::string_view words, const Spot& spot, float scale = 1);
  // Keeps later things away from it.
  void AddAnchor(const std::string& name, const Spot& spot, float room);
};

void PaveRoads(Town& town);
void LayOutSites(Town& town);
void AddRoadAnchors(Town& town);
void LineRoadsWithBuildings(Town& town);
void DressRoads(Town& town);
void Scatter(Town& town);
void StrewAnchors(Town& town);

}  // namespace rb
