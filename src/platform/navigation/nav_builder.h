#pragma once

#include <string>
#include <vector>

#include "platform/math/math.h"

namespace rb {

class Object;
template <class T>
class Schema;

// One walker's row of config/navigation.json.
struct NavSettings {
  static void Describe(Schema<NavSettings>& type);

  float cell = 0.3f;    // the grain of the bake
  float radius = 0.6f;  // kept clear of walls
  float height = 1.9f;
  float climb = 0.6f;
  float slope = 45;  // degrees
  // An island that lies wholly above this is a roof, and is left out.
  float roofHeight = 1;
};

// Closed solids, three corners a triangle, wound outward.
struct NavGeometry {
  // Adds the colliders that NavArea components mark, at and below the object.
  void Collect(const Object& object);

  std::vector<Vec3> corners;
  std::vector<uint8_t> walkable;  // one for each triangle
};

// The bytes of a NavMesh. Takes seconds for a city, on all cores: for the bake and for tests.
std::string BuildNavMesh(const NavGeometry& geometry, const NavSettings& settings);

}  // namespace rb
