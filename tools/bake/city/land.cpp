/*
 * Keeps the map as a grid of squares one unit wide, each with a level, a paving and claims, and
 * turns it into ground, solids, level walls and kerbs. The constructor sets the levels and a base
 * paving; later Paint and Mark calls change squares, and IsFree, HeightAt and ReachableFrom answer
 * from them. Build reads what the squares hold at that moment, so it belongs after the painting.
 */
#include "bake/city/land.h"

#include "bake/city/scenery.h"
#include "platform/data/codec.h"
#include "platform/render/mesh_builder.h"

namespace rb {
namespace {

constexpr int kGroundTile = 24;  // the size of the renderer's cells
// Given to Cover to leave its rectangles uncut.
constexpr int kNoTiles = 1 << 20;
constexpr float kBedrock = -3;
// What a person neither steps over nor walks under.
constexpr float kStepHeight = 0.35f;
constexpr float kHeadHeight = 2.4f;
// Kerbs are only drawn: on level ground nothing snags and shadows lie flat.
constexpr Vec2 kKerbSection{0.4f, 0.12f};

Surface ReadLook(const Json& look) {
  return {.color = FromJson<Color>(look.Need("color")), .texture = look.Need("texture").AsString()};
}

}  // namespace

// A flat level has `foot` equal to `height`, so the slope drops out. On a ramp from 0 to 2 that is
// 10 long, a point 3 uphill of the centre lies at 0.5 + 3 / 10 = 0.8 of the way, at 1.6.
float Land::Level::HeightAt(Vec2 point) const {
  const Vec2 uphill = Spot{{}, yaw}.forward();
  const float run = std::abs(glm::dot(area.size(), uphill));
  return Lerp(foot, height, 0.5f + glm::dot(point - area.centre(), uphill) / run);
}

// The size is measured in the level's own turned frame, as the rotation is applied afterwards: an
// area of 4 by 10 with a yaw of 90 gives a body of 10 by 4.
Box Land::Level::Body(float bottom, float top) const {
  const Vec2 size = Spot{{}, yaw}.Apply(area).size();
  return {.at = {area.centre().x, (bottom + top) / 2, area.centre().y},
          .size = {size.x, top - bottom, size.y},
          .rotation = {0, yaw, 0}};
}

// `columns_` and `squares_` are worked out from members before them, so the class must declare
// them in this order.
Land::Land(const Json& plan)
    : bounds_(Area::Read(plan.Need("bounds"))),
      columns_(RoundToInt(bounds_.size().x)),
      squares_(columns_ * RoundToInt(bounds_.size().y)),
      levelWalls_(ReadLook(plan.Need("levelWalls"))) {
  for (const auto& [name, paving] : plan.Need("surfaces").members()) {
    pavings_.push_back(
        {name, ReadLook(paving), paving.Need("floor").AsString(), paving.Has("carriageway"), paving.Has("kerbed")});
  }
  for (const Json& level : plan.Need("levels").items()) {
    const float height = level.Need("height").AsFloat();
    levels_.push_back(
        {Area::Read(level.Need("in")), height, NumberOr(level["from"], height), NumberOr(level["rises"], 0)});
    // Where levels overlap, the later one in the plan wins. The index has to fit in 8 bits, here
    // and in the keys of Cover.
    ForEach(levels_.back().area,
            [&](int index, Vec2) { squares_[index].level = static_cast<uint8_t>(levels_.size() - 1); });
  }
  // Needs the pavings read above, as Paint looks the name up.
  Paint(bounds_, plan.Need("land").AsString());
}

// Only for points within the bounds. With 100 columns and a low corner of (-50, -50), the point
// (-47.5, -48.2) is in row 1, column 2: index 102.
int Land::IndexOf(Vec2 point) const {
  return FloorToInt(point.y - bounds_.low.y) * columns_ + FloorToInt(point.x - bounds_.low.x);
}

// A default square stands in beyond the bounds, so callers may look past the edge of the map.
const Land::Square& Land::At(Vec2 point) const {
  static const Square kOpenSea;
  return bounds_.Contains(point) ? squares_[IndexOf(point)] : kOpenSea;
}

template <class Visit>
void Land::ForEach(const Area& area, Visit visit) const {
  // Edges are rounded to whole squares and clipped to the map: 2.4 to 5.6 covers the four squares
  // from 2 to 6. Areas that share an edge round it alike, so they neither overlap nor leave a
  // strip between them.
  const Vec2 low = glm::round(glm::max(area.low, bounds_.low));
  const Vec2 high = glm::round(glm::min(area.high, bounds_.high));
  for (float z = low.y + 0.5f; z < high.y; ++z) {
    for (float x = low.x + 0.5f; x < high.x; ++x) visit(IndexOf({x, z}), Vec2(x, z));
  }
}

void Land::Paint(const Area& area, std::string_view paving, bool round) {
  const auto found = std::ranges::find(pavings_, paving, &Paving::name);
  if (found == pavings_.end()) Fail("unknown surface \"{}\"", paving);
  ForEach(area, [&](int index, Vec2 point) {
    // Dividing by the size makes this an ellipse when the area isn't square. In an area of 10 by
    // 6, the corner square at (4.5, 2.5) from the centre has a length of 0.61 and is left alone.
    if (round && glm::length((point - area.centre()) / area.size()) > 0.5f) return;
    squares_[index].paving = static_cast<uint8_t>(found - pavings_.begin());
  });
}

void Land::Mark(const Area& area, Claim claim) {
  // Adds to the claims that a square already has.
  ForEach(area, [&](int index, Vec2) { squares_[index].claims |= claim; });
}

void Land::MarkObstacles(const Scenery& scenery) {
  // The counter stays between calls, so each one handles just the obstacles added since. That
  // relies on being given the same scenery, whose list only grows.
  for (; markedObstacles_ < scenery.obstacles().size(); ++markedObstacles_) {
    const Solid& solid = scenery.obstacles()[markedObstacles_].solid;
    // Half the extent of the turned solid along a direction. A box 4 long and 2 wide, turned by 45
    // degrees, reaches 2.12 along x.
    const auto reach = [&](Vec3 direction) { return glm::dot(glm::abs(direction * solid.axes), Vec3(0.5f)); };
    const Vec2 centre(solid.center.x, solid.center.z);
    const float above = solid.center.y - HeightAt(centre);
    // Passes over what ends below a step or starts above a head. An awning centred 3 above the
    // ground and 0.5 thick starts at 2.75 and blocks nothing.
    if (above + reach(kUp) < kStepHeight || above - reach(kUp) > kHeadHeight) continue;

    const Spot frame{centre, YawOf({solid.axes[2].x, solid.axes[2].z})};
    const auto within = [&](Vec2 point, Vec2 axis) {
      // Tests against the obstacle's own sides, so one that stands askew doesn't block its whole
      // bounding rectangle. The half square catches squares that are only partly covered.
      return std::abs(glm::dot(point - centre, axis)) <= reach({axis.x, 0, axis.y}) + 0.5f;
    };
    const Vec2 half(reach(kRight), reach(kForward));
    // The rectangle square to the axes only limits the search. It is grown so that rounding and
    // the margin above lose no squares.
    ForEach(Area{centre - half, centre + half}.Grown(1), [&](int index, Vec2 point) {
      if (within(point, frame.forward()) && within(point, frame.right())) squares_[index].claims |= kBlocked;
    });
  }
}

float Land::HeightAt(Vec2 point) const {
  const int level = At(point).level;
  return level == kSea ? 0 : levels_[level].HeightAt(point);
}

// Every square must be on the level of the centre and have none of `claims`, which can combine
// several. An area that touches the high edge of the map isn't free, because Contains leaves that
// edge out.
bool Land::IsFree(const Area& area, int claims) const {
  const int level = At(area.centre()).level;
  bool free = level != kSea && bounds_.Contains(area.low) && bounds_.Contains(area.high);
  ForEach(area, [&](int index, Vec2) {
    free = free && squares_[index].level == level && !(squares_[index].claims & claims);
  });
  return free;
}

std::function<bool(Vec2)> Land::ReachableFrom(Vec2 start) const {
  const auto fits = [&](Vec2 point) {
    // Three squares wide, to be sure that the navigation mesh finds the same way.
    for (int i = 0; i < 9; ++i) {
      const Square& square = At(point + Vec2(i % 3 - 1, i / 3 - 1));
      if (square.level == kSea || square.claims & kBlocked) return false;
    }
    return true;
  };
  // A flood fill from square to square in four directions. The start isn't marked at once: it
  // counts as reached only when a neighbour leads back to it and it passes the same tests.
  std::vector<bool> reached(squares_.size());
  for (std::vector<Vec2> open{glm::floor(start) + 0.5f}; !open.empty();) {
    const Vec2 point = open.back();
    open.pop_back();
    for (Vec2 step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      const Vec2 next = point + step;
      if (!bounds_.Contains(next) || reached[IndexOf(next)] || !fits(next)) continue;
      // A ramp that climbs 0.2 a square can be walked, while a ledge of 0.5 stops the way.
      if (std::abs(HeightAt(next) - HeightAt(point)) > kStepHeight) continue;
      reached[IndexOf(next)] = true;
      open.push_back(next);
    }
  }
  // The answer holds its own copy of the squares reached, so later marks don't change it. It also
  // keeps `this`, so the Land must outlive it.
  return [this, reached](Vec2 point) { return bounds_.Contains(point) && reached[IndexOf(point)]; };
}

// Covers the land with rectangles of squares that agree in key and level, leaving out the sea.
// From the first square not yet covered, each grows to the right as far as it can, then down by
// whole rows. `visit` gets the first square, which speaks for the others only in its key and
// level.
void Land::Cover(int tile, const std::function<int(const Square&)>& key,
                 const std::function<void(const Area&, const Square&)>& visit) const {
  constexpr int kDone = -1;
  std::vector<int> keys;
  // The level takes the low 8 bits. Keys must not be negative, or they could be mistaken for
  // kDone.
  for (const Square& square : squares_) keys.push_back(square.level == kSea ? kDone : key(square) << 8 | square.level);
  const int rows = static_cast<int>(keys.size()) / columns_;
  const auto endsTile = [&](int cell, float origin) {
    // Cuts lie at multiples of `tile` on the map, not in the grid: with a low edge of -50 and
    // tiles of 24, the first is at cell 2, where x is -48. The second test is needed because 0
    // divides evenly by kNoTiles too.
    return (cell + RoundToInt(origin)) % tile == 0 && tile != kNoTiles;
  };
  for (int index = 0; index < std::ssize(keys); ++index) {
    const int wanted = keys[index];
    if (wanted == kDone) continue;
    const int column = index % columns_, row = index / columns_;
    int width = 1, depth = 1;
    while (column + width < columns_ && !endsTile(column + width, bounds_.low.x) && keys[index + width] == wanted)
      ++width;
    const auto rowOf = [&](int offset) { return std::span(keys).subspan(index + offset * columns_, width); };
    while (row + depth < rows && !endsTile(row + depth, bounds_.low.y) &&
           std::ranges::count(rowOf(depth), wanted) == width)
      ++depth;
    // Keeps these squares out of later rectangles.
    for (int offset = 0; offset < depth; ++offset) std::ranges::fill(rowOf(offset), kDone);
    const Vec2 low = bounds_.low + Vec2(column, row);
    visit({low, low + Vec2(width, depth)}, squares_[index]);
  }
}

void Land::Build(Scenery& scenery) const {
  MeshBuilder ground;
  Cover(kGroundTile, &Square::paving, [&](const Area& area, const Square& square) {
    // Asks the square's own level: a corner lies on the border, where a lookup by point could find
    // the neighbour's level.
    const auto corner = [&](float x, float z) { return Vec3(x, levels_[square.level].HeightAt({x, z}), z); };
    ground.AddQuad({corner(area.low.x, area.low.y), corner(area.low.x, area.high.y), corner(area.high.x, area.high.y),
                    corner(area.high.x, area.low.y)},
                   pavings_[square.paving].look);
  });
  scenery.Add(std::move(ground).Build());

  // Pavings that sound alike share their solids, which leaves few seams.
  const auto floorOf = [&](const Square& square) {
    return static_cast<int>(std::ranges::find(pavings_, pavings_[square.paving].floor, &Paving::floor) -
                            pavings_.begin());
  };
  Cover(kNoTiles, floorOf, [&](const Area& area, const Square& square) {
    // Blocks stop at the foot of a level. That is the full height of a flat one; BuildLevels adds
    // the slope of a ramp on top.
    const Box block = Level{area}.Body(kBedrock, levels_[square.level].foot);
    scenery.AddSolid(Solid::Box(block.at, block.size), pavings_[square.paving].floor);
  });
  BuildLevels(scenery);
  BuildKerbs(scenery);
}

void Land::BuildLevels(Scenery& scenery) const {
  for (const Level& level : levels_) {
    if (level.height <= 0) continue;
    const bool isRamp = level.foot != level.height;
    Box walls = level.Body(isRamp ? level.foot : 0, level.height);
    walls.surface = levelWalls_;
    walls.form = isRamp ? Box::Form::kWedge : Box::Form::kBox;
    // The ground mesh already draws the tops and slopes, so only sides are added here.
    walls.faces = isRamp ? Box::kLeftFace | Box::kRightFace : Box::kAllFaces & ~(Box::kTopFace | Box::kBottomFace);
    MeshBuilder builder;
    builder.Add(walls);
    scenery.Add(std::move(builder).Build());
    if (isRamp)
      scenery.AddSolid(Solid::Ramp(walls.at, walls.size, Euler(walls.rotation)), PavingAt(level.area.centre()).floor);
  }
}

void Land::BuildKerbs(Scenery& scenery) const {
  const Surface stone{.color = FromJson<Color>("kerb"), .flat = true};
  const auto addKerb = [&](Vec2 from, Vec2 to, Vec2 along) {
    // Heights are read just inside each end, as the end itself may already belong to the next
    // level.
    const Vec3 start(from.x, HeightAt(from + along / 100.f), from.y), end(to.x, HeightAt(to - along / 100.f), to.y);
    MeshBuilder builder;
    builder.Add({.size = {kKerbSection.x, kKerbSection.y, Distance(start, end)},
                 .surface = stone,
                 .base = true,
                 .faces = Box::kLeftFace | Box::kRightFace | Box::kTopFace});
    scenery.Add(std::move(builder).Build(), {(start + end) / 2.f, LookRotation(end - start)});
  };
  for (const Vec2 along : {Vec2(1, 0), Vec2(0, 1)}) {
    const Vec2 across(along.y, along.x);
    const auto hasKerb = [&](Vec2 edge) {
      const Paving &a = PavingAt(edge - across / 2.f), &b = PavingAt(edge + across / 2.f);
      // `edge` is the middle of a square's side. A kerb runs where a kerbed paving meets a
      // carriageway, whichever side each is on.
      return (a.kerbed && b.carriageway) || (a.carriageway && b.kerbed);
    };
    for (Vec2 line = bounds_.low; bounds_.Contains(line); line += across) {
      for (Vec2 from = line; bounds_.Contains(from); from += along) {
        Vec2 to = from;
        const int level = At(from + along / 2.f).level;
        // A kerb is one straight piece, so it ends where the level changes, and after 24 squares
        // at the latest.
        while (glm::distance(from, to) < kGroundTile && hasKerb(to + along / 2.f) &&
               At(to + along / 2.f).level == level)
          to += along;
        if (to == from) continue;
        addKerb(from, to, along);
        // The loop adds `along` again, so the next search starts exactly at `to`.
        from = to - along;
      }
    }
  }
}

}  // namespace rb
