#pragma once

#include "bake/city/scenery.h"

namespace rb {

// One building of a style of city/styles.json, with every choice drawn. It is put together from models: a body, a
// ground floor, windows, a roof and what stands on it.
class Building {
 public:
  // `wishes` names the "style" and may overrule any of its fields.
  Building(const Json& styles, const Json& wishes, Rng& rng);

  // A value from the range that the style gives for `key`.
  int Draw(std::string_view key, Rng& rng) const;
  const Json& operator[](std::string_view key) const { return look_.Need(key); }

  // `front` is the middle of the foot of its street wall, looking at the street.
  void Raise(Scenery& scenery, const Pose& front, float width, float depth) const;

 private:
  // A stretch of the building's height, of one width and depth.
  struct Tier {
    Pose foot;  // its middle
    Vec2 size;
    float groundStorey;  // 0 for an upper tier
    int floors;          // above that
  };

  void RaiseTier(Scenery& scenery, const Tier& tier, Json arguments) const;
  void AddWindows(Scenery& scenery, const Tier& tier, int side, Json arguments) const;
  float HeightOf(const Tier& tier) const;

  Json style_;
  Json look_;
};

}  // namespace rb
