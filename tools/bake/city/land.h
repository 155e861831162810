#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/city/area.h"
#include "platform/render/shape.h"

namespace rb {

class Scenery;

// The map in squares of one unit: what each is paved with, how high it lies and what has claimed it.
class Land {
 public:
  enum Claim : uint8_t {
    kRoad = 1,      // a road or its pavement
    kReserved = 2,  // a site or a building's plot: only what the plan names goes there
    kKeptFree = 4,  // round an anchor
    kBlocked = 8,   // something solid stands there
    kQuiet = 16,    // no strewn anchors
    kTaken = kRoad | kReserved | kKeptFree | kBlocked,
  };
  struct Paving {
    std::string name;
    Surface look;
    std::string floor;
    bool carriageway = false;
    bool kerbed = false;  // has a kerb where it meets a carriageway
  };

  explicit Land(const Json& plan);

  void Paint(const Area& area, std::string_view paving, bool round = false);
  void Mark(const Area& area, Claim claim);
  // Marks what the scenery has gained since the last call.
  void MarkObstacles(const Scenery& scenery);

  const Paving& PavingAt(Vec2 point) const { return pavings_[At(point).paving]; }
  float HeightAt(Vec2 point) const;
  bool Has(Vec2 point, int claims) const { return At(point).claims & claims; }
  // Dry, on one level, and without any of these claims.
  bool IsFree(const Area& area, int claims) const;
  // A test for whether a person can walk from `start` to a point, as things stand now.
  std::function<bool(Vec2)> ReachableFrom(Vec2 start) const;

  // The ground itself, its kerbs and the walls between levels.
  void Build(Scenery& scenery) const;

 private:
  struct Level {
    Area area;
    float height = 0;
    float foot = 0;  // the height at which a ramp starts; `height` for flat ground
    float yaw = 0;   // the way a ramp rises

    float HeightAt(Vec2 point) const;
    // Standing on `bottom`, in the ramp's own frame.
    Box Body(float bottom, float top) const;
  };
  struct Square {
    uint8_t paving = 0;
    uint8_t level = kSea;
    uint8_t claims = 0;
  };
  static constexpr uint8_t kSea = 255;

  const Square& At(Vec2 point) const;
  int IndexOf(Vec2 point) const;
  template <class Visit>
  void ForEach(const Area& area, Visit visit) const;
  // Covers the dry land with rectangles of squares that have equal keys, none across a multiple of `tile`.
  void Cover(int tile, const std::function<int(const Square&)>& key,
             const std::function<void(const Area&, const Square&)>& visit) const;
  void BuildLevels(Scenery& scenery) const;
  void BuildKerbs(Scenery& scenery) const;

  Area bounds_;
  int columns_;
  std::vector<Square> squares_;
  std::vector<Paving> pavings_;
  std::vector<Level> levels_;
  Surface levelWalls_;
  size_t markedObstacles_ = 0;
};

}  // namespace rb
