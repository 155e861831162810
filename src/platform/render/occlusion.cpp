#include "platform/render/occlusion.h"

#include <algorithm>
#include <cmath>

#include "platform/render/view.h"

namespace rb {
namespace {

// Beyond the near plane, by which a face or box must lie wholly to be counted on: what is nearer is cut away.
constexpr float kNearMargin = 0.05f;
// Squares, by which a face is taken to cover less than it does: where the driver and this part ways over a pixel on an
// edge, it is the driver's that counts.
constexpr float kMargin = 1.0f / 64 / 8;

// A square's index, held within the picture, or just outside it, before the conversion: a face close beside the eye
// reaches far past the picture's edges, and one with no edge on a side has an unbounded span there.
int SquareAt(float at, int low, int high) {
  return at > static_cast<float>(low) ? static_cast<int>(std::min(at, static_cast<float>(high))) : low;
}

bool FlatAndConvex(const std::array<Vec3, 4>& corners, Vec3 normal) {
  for (int i = 0; i < 4; ++i) {
    const Vec3 edge = corners[(i + 1) % 4] - corners[i];
    const Vec3 next = corners[(i + 2) % 4] - corners[(i + 1) % 4];
    if (glm::dot(glm::cross(edge, next), normal) < 0) return false;
    if (std::abs(glm::dot(corners[i] - corners[0], normal)) > 0.01f) return false;
  }
  return true;
}

}  // namespace

Occluders Occluders::Of(const StaticMesh& mesh, const std::vector<Face>& faces) {
  Occluders occluders;
  occluders.cellStarts.reserve(mesh.cells.size() + 1);
  for (const StaticMesh::Cell& cell : mesh.cells) {
    occluders.cellStarts.push_back(static_cast<uint32_t>(occluders.quads.size()));
    for (const int pass : {StaticMesh::kPlain, StaticMesh::kTextured}) {
      for (const StaticMesh::Run& run : cell.runs[pass]) {
        for (uint32_t face = run.first; face < run.first + run.count; ++face) {
          const Vec3 area = faces[face].AreaVector();
          const float size = glm::length(area);
          if (size < kSmallestArea) break;  // the rest of the run is smaller still
          Quad quad{{}, area / size, mesh.sizes[face]};
          for (int i = 0; i < 4; ++i) quad.corners[i] = faces[face].corners[i].position;
          if (FlatAndConvex(quad.corners, quad.normal)) occluders.quads.push_back(quad);
        }
      }
    }
  }
  occluders.cellStarts.push_back(static_cast<uint32_t>(occluders.quads.size()));
  return occluders;
}

void Occlusion::Begin(const View& view) {
  width = view.lens.orthographic ? 0 : kWidth;
  height = static_cast<int>(std::ceil(kWidth * view.pixels.y / std::max(view.pixels.x, 1.0f)));
  worldToClip = view.worldToClip;
  eye = view.position;
  nearest = view.lens.nearClip + kNearMargin;
  squares.assign(static_cast<size_t>(width) * height, Square{});
}

void Occlusion::LayAndCull(const StaticMesh& mesh, const Occluders& occluders,
                           std::vector<StaticMesh::SeenCell>& seen) {
  if (!active()) return;
  size_t kept = 0;
  for (const StaticMesh::SeenCell& cell : seen) {
    if (Hides(cell.cell->extent)) continue;
    if (kept < kLayingCells) {
      for (const Occluders::Quad& quad : occluders.InCell(static_cast<size_t>(cell.cell - mesh.cells.data()))) {
        if (quad.size >= cell.smallestSize) Add(quad);  // a face too small to be drawn hides nothing
      }
    }
    seen[kept++] = cell;
  }
  seen.resize(kept);
}

Vec3 Occlusion::ToScreen(Vec3 point, bool& behind) const {
  const Vec4 clip = worldToClip * Vec4(point, 1);
  behind = behind || clip.w < nearest;
  const float over = 1 / clip.w;
  return {(clip.x * over * 0.5f + 0.5f) * width, (clip.y * over * 0.5f + 0.5f) * height, over};
}

void Occlusion::Add(const Occluders::Quad& quad) {
  if (!active() || glm::dot(quad.normal, eye - quad.corners[0]) <= 0) return;
  bool behind = false;
  std::array<Vec3, 4> at;
  for (int i = 0; i < 4; ++i) at[i] = ToScreen(quad.corners[i], behind);
  if (behind) return;
  // One over the distance is linear across the picture of a flat face: a x + b y + c.
  const Vec3 u = at[1] - at[0], v = at[2] - at[0];
  const float det = u.x * v.y - u.y * v.x;
  if (std::abs(det) < 0.5f) return;  // under about a square of the picture
  const float a = (u.z * v.y - v.z * u.y) / det;
  const float b = (v.z * u.x - u.z * v.x) / det;
  const float c = at[0].z - a * at[0].x - b * at[0].y;
  // Each edge as e x + f y + g, positive inside, drawn in by the margin.
  const float turn = det > 0 ? 1.0f : -1.0f;
  float e[4], f[4], g[4];
  float top = -INFINITY, bottom = INFINITY;
  for (int i = 0; i < 4; ++i) {
    const Vec3 from = at[i], to = at[(i + 1) % 4];
    e[i] = -(to.y - from.y) * turn;
    f[i] = (to.x - from.x) * turn;
    g[i] = -(e[i] * from.x + f[i] * from.y) - kMargin * std::hypot(e[i], f[i]);
    top = std::max(top, from.y);
    bottom = std::min(bottom, from.y);
  }
  const Span span(e, f, g);
  const float slack = 0.5f * (std::abs(a) + std::abs(b));
  const int y0 = SquareAt(std::floor(std::max(bottom, span.low)), 0, height);
  const int y1 = SquareAt(std::ceil(std::min(top, span.high)), 0, height) - 1;
  for (int y = y0; y <= y1; ++y) {
    // Along a row of squares the face lies wholly between `inner`, partly between `outer`.
    const auto [outer, inner] = span.Across(static_cast<float>(y), static_cast<float>(y + 1));
    const int first = SquareAt(std::floor(outer.x), 0, width);
    const int last = SquareAt(std::ceil(outer.y), 0, width) - 1;
    const int wholeFrom = SquareAt(std::ceil(inner.x), 0, width + 1);
    const int wholeTo = SquareAt(std::floor(inner.y), 0, width + 1) - 1;
    const float cy = static_cast<float>(y) + 0.5f;
    Square* row = &squares[static_cast<size_t>(y) * width];
    for (int x = first; x <= last; ++x) {
      const float cx = static_cast<float>(x) + 0.5f;
      Square& square = row[x];
      const float farthest = a * cx + b * cy + c - slack;
      if (square.nearest >= farthest) continue;  // covered nearer already
      if (x >= wholeFrom && x <= wholeTo) {
        square.nearest = farthest;
        continue;
      }
      // Partly covered: the samples it covers join those of faces before, and once they are all covered the
      // square is, as far as the farthest of those faces.
      const uint64_t covered = Samples(span, static_cast<float>(x), static_cast<float>(y));
      if (!covered) continue;
      square.samples |= covered;
      square.farthest = std::min(square.farthest, farthest);
      if (square.samples == ~uint64_t{0}) {
        square.nearest = std::max(square.nearest, square.farthest);
        square.samples = 0;
        square.farthest = INFINITY;
      }
    }
  }
}

Occlusion::Span::Span(const float* e, const float* f, const float* g) {
  for (int i = 0; i < 4; ++i) {
    if (e[i] != 0) {
      // Inside for x on one side of -(f y + g) / e.
      Bound& bound = e[i] > 0 ? lefts[leftCount++] : rights[rightCount++];
      bound = {-g[i] / e[i], -f[i] / e[i]};
    } else if (f[i] > 0) {
      low = std::max(low, -g[i] / f[i]);
    } else if (f[i] < 0) {
      high = std::min(high, -g[i] / f[i]);
    } else if (g[i] < 0) {
      high = -INFINITY;
    }
  }
}

std::pair<Vec2, Vec2> Occlusion::Span::Across(float from, float to) const {
  // Each bound is straight, so over the rows its least and greatest lie at their ends.
  Vec2 outer(-INFINITY, INFINITY), inner(-INFINITY, INFINITY);
  for (int i = 0; i < leftCount; ++i) {
    const float a = lefts[i].at + lefts[i].slope * from, b = lefts[i].at + lefts[i].slope * to;
    outer.x = std::max(outer.x, std::min(a, b));
    inner.x = std::max(inner.x, std::max(a, b));
  }
  for (int i = 0; i < rightCount; ++i) {
    const float a = rights[i].at + rights[i].slope * from, b = rights[i].at + rights[i].slope * to;
    outer.y = std::min(outer.y, std::max(a, b));
    inner.y = std::min(inner.y, std::min(a, b));
  }
  if (from < low || to > high) inner = {INFINITY, -INFINITY};
  return {outer, inner};
}

uint64_t Occlusion::Samples(const Span& span, float x, float y) {
  uint64_t covered = 0;
  for (int row = 0; row < kSamples; ++row) {
    const float sy = y + (static_cast<float>(row) + 0.5f) / kSamples;
    if (sy < span.low || sy > span.high) continue;
    float left = x, right = x + 1;
    for (int i = 0; i < span.leftCount; ++i) left = std::max(left, span.lefts[i].at + span.lefts[i].slope * sy);
    for (int i = 0; i < span.rightCount; ++i) right = std::min(right, span.rights[i].at + span.rights[i].slope * sy);
    left = std::min(left, x + 1), right = std::max(right, x);
    const int first = std::max(0, static_cast<int>(std::ceil((left - x) * kSamples - 0.5f)));
    const int last = std::min(kSamples - 1, static_cast<int>(std::floor((right - x) * kSamples - 0.5f)));
    if (first > last) continue;
    covered |= uint64_t{(2u << last) - (1u << first)} << (row * kSamples);
  }
  return covered;
}

bool Occlusion::Hides(const Extent& box) const {
  if (!active() || box.empty()) return false;
  bool behind = false;
  float low[2] = {INFINITY, INFINITY}, high[2] = {-INFINITY, -INFINITY};
  float closest = 0;
  for (int i = 0; i < 8; ++i) {
    const Vec3 at = ToScreen(box.Corner(i), behind);
    low[0] = std::min(low[0], at.x), high[0] = std::max(high[0], at.x);
    low[1] = std::min(low[1], at.y), high[1] = std::max(high[1], at.y);
    closest = std::max(closest, at.z);
  }
  if (behind) return false;
  const int x0 = SquareAt(std::floor(low[0]), 0, width);
  const int x1 = SquareAt(std::floor(high[0]), -1, width - 1);
  const int y0 = SquareAt(std::floor(low[1]), 0, height);
  const int y1 = SquareAt(std::floor(high[1]), -1, height - 1);
  if (x0 > x1 || y0 > y1) return false;
  for (int y = y0; y <= y1; ++y) {
    const Square* row = &squares[static_cast<size_t>(y) * width];
    for (int x = x0; x <= x1; ++x) {
      if (row[x].nearest <= closest) return false;
    }
  }
  return true;
}

}  // namespace rb
