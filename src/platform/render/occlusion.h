#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/extent.h"
#include "platform/render/static_mesh.h"

namespace rb {

struct View;

// The large flat faces of a StaticMesh's cells, which may hide what lies behind them.
struct Occluders {
  struct Quad {
    std::array<Vec3, 4> corners;
    Vec3 normal;
    uint8_t size;  // as StaticMesh::sizes has it
  };

  // Of the opaque faces, those of `kSmallestArea` or more that are flat and convex.
  static Occluders Of(const StaticMesh& mesh, const std::vector<Face>& faces);
  std::span<const Quad> InCell(size_t cell) const {
    return std::span(quads).subspan(cellStarts[cell], cellStarts[cell + 1] - cellStarts[cell]);
  }

  static constexpr float kSmallestArea = 4;  // square units
  std::vector<Quad> quads;
  std::vector<uint32_t> cellStarts;  // one more than there are cells
};

// A coarse depth picture of the faces laid so far, to leave out what lies wholly behind them. It is cut into squares,
// each of which is covered, as far as the farthest point of what covers it, once faces cover it whole or cover all of
// its samples between them; a box is hidden only if every square that it touches is covered nearer than its nearest
// point.
class Occlusion {
 public:
  static constexpr int kWidth = 160;  // squares
  // Of the cells of scenery in view, only the nearest that are not hidden lay their faces: farther ones would cost more
  // to lay than they hide.
  static constexpr size_t kLayingCells = 12;

  // Empty: hides nothing. An orthographic view is never tested.
  void Begin(const View& view);
  // Takes out of `seen`, which is nearest first, the cells that those before them hide, and lays the large faces of the
  // nearest of the others.
  void LayAndCull(const StaticMesh& mesh, const Occluders& occluders, std::vector<StaticMesh::SeenCell>& seen);
  void Add(const Occluders::Quad& quad);  // only if it faces the eye and lies wholly before it
  bool Hides(const Extent& box) const;
  bool active() const { return width > 0; }

 private:
  Vec3 ToScreen(Vec3 point, bool& behind) const;  // x and y in squares, then one over the distance

  Mat4 worldToClip{1};
  Vec3 eye{0};
  float nearest = 0;  // distance along the view, before which nothing counts
  int width = 0;
  int height = 0;
  static constexpr int kSamples = 8;  // a side, in each square of the picture
  struct Square {
    float nearest = 0;          // one over the distance of the nearest faces that cover it whole
    uint64_t samples = 0;       // covered by faces that cover only part of it
    float farthest = INFINITY;  // of those faces, one over the distance
  };
  // Where a face lies along each row of samples: right of its left edges, left of its right ones, between two heights.
  struct Span {
    Span(const float* e, const float* f, const float* g);
    // Between which x it lies partly and wholly, over the rows from `from` to `to`.
    std::pair<Vec2, Vec2> Across(float from, float to) const;
    struct Bound {
      float at;     // x where y is 0
      float slope;  // x for each unit of y
    };
    Bound lefts[4], rights[4];
    int leftCount = 0, rightCount = 0;
    float low = -INFINITY, high = INFINITY;
  };
  // The samples of the square at `x`, `y` that lie inside.
  static uint64_t Samples(const Span& span, float x, float y);

  std::vector<Square> squares;
};

}  // namespace rb
