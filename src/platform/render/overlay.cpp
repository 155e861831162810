/*
 * Turns flat shapes into points, triangle indices and batches, kept in the order they were added.
 * AddPoint applies the current transform at once, and AddQuad extends the last batch or opens
 * another when the clip or texture differs. Rounded shapes are rings of points joined by quads,
 * with alpha falling to 0 at the edge. Clear sets the mode and empties the lists, so it comes
 * before a new set of shapes. The list of living painters is kept here too.
 */
#include "platform/render/overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/render/bitmap.h"

namespace rb {
namespace {

// The list is complete before the first painter's constructor ends, so static painters in other
// files can register at start-up, and the list outlives them.
std::vector<OverlayPainter*>& Painters() {
  static std::vector<OverlayPainter*> painters;
  return painters;
}

// At most half the shorter side, or the corners would overlap: 50 in an area of 100 by 20 becomes
// 10. A negative radius becomes 0.
float FittedRadius(Overlay::Area area, float radius) {
  const Vec2 half = (area.high - area.low) * 0.5f;
  return std::max(std::min({radius, half.x, half.y}), 0.0f);
}

}  // namespace

OverlayPainter::OverlayPainter() { Painters().push_back(this); }
OverlayPainter::~OverlayPainter() { std::erase(Painters(), this); }
const std::vector<OverlayPainter*>& OverlayPainter::all() { return Painters(); }

void Overlay::Clear(bool onScreen) {
  // Set first, because SetTransform reads it to work out the pixel size.
  screen = onScreen;
  SetTransform(Mat4(1));
  clips.clear();
  points_.clear();
  indices_.clear();
  batches_.clear();
}

Overlay::Mark Overlay::Here() const {
  return {points_.size(), indices_.size(), batches_.size(), batches_.empty() ? Batch() : batches_.back()};
}

// The positions have been through the transform already, so `by` acts after it. Clips stay where
// they were.
void Overlay::Move(const Mark& mark, const Mat4& by) {
  for (size_t i = mark.points; i < points_.size(); ++i) points_[i].position = Vec3(by * Vec4(points_[i].position, 1));
}

void Overlay::Rewind(const Mark& mark) {
  points_.resize(mark.points);
  indices_.resize(mark.indices);
  batches_.resize(mark.batches);
  // The last batch may have grown or taken a texture since the mark, so dropping the later batches
  // is not enough.
  if (!batches_.empty()) batches_.back() = mark.last;
}

void Overlay::SetTransform(const Mat4& matrix) {
  transform = matrix;
  // The length of the x column is the scale: at a scale of 2, a pixel is 0.5 units. The lower
  // limit avoids dividing by 0.
  pixel = screen ? 1 / std::max(glm::length(Vec3(matrix[0])), 1e-3f) : 0;
}

void Overlay::PushClip(Area pixels) {
  if (!clips.empty()) pixels = {glm::max(pixels.low, clips.back().low), glm::min(pixels.high, clips.back().high)};
  // Clips that do not meet give an empty area, not an inverted one: 0 to 10, then 20 to 30, gives
  // 20 to 20.
  clips.push_back({pixels.low, glm::max(pixels.low, pixels.high)});
}

uint32_t Overlay::AddPoint(Vec2 position, Color color, Vec2 uv) {
  points_.push_back({Vec3(transform * Vec4(position, 0, 1)), uv, ToPixel(color)});
  return static_cast<uint32_t>(points_.size() - 1);
}

void Overlay::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const Texture* texture) {
  const bool clipped = screen && !clips.empty();
  const Area clip = clipped ? clips.back() : Area();
  // Plain shapes ignore the texture, so they join any batch.
  const Batch* last = batches_.empty() ? nullptr : &batches_.back();
  if (!last || last->clipped != clipped || last->clip != clip ||
      (texture && last->texture && last->texture != texture)) {
    batches_.push_back({texture, clipped, clip, static_cast<uint32_t>(indices_.size()), 0});
  }
  // A batch begun by plain shapes takes the texture of the first image that joins it.
  if (texture) batches_.back().texture = texture;
  indices_.insert(indices_.end(), {a, b, c, a, c, d});
  batches_.back().count += 6;
}

void Overlay::Fill(Area area, Color color) {
  Quad({area.low, {area.high.x, area.low.y}, area.high, {area.low.x, area.high.y}}, {color, color, color, color});
}

void Overlay::Image(Area area, const Texture& texture, Color tint, Area uv) {
  if (tint.a <= 0) return;
  const uint32_t first = AddPoint(area.low, tint, uv.low);
  AddPoint({area.high.x, area.low.y}, tint, {uv.high.x, uv.low.y});
  AddPoint(area.high, tint, uv.high);
  AddPoint({area.low.x, area.high.y}, tint, {uv.low.x, uv.high.y});
  AddQuad(first, first + 1, first + 2, first + 3, &texture);
}

void Overlay::Quad(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors) {
  if (std::ranges::all_of(colors, [](Color color) { return color.a <= 0; })) return;
  const auto first = static_cast<uint32_t>(points_.size());
  for (int i = 0; i < 4; ++i) AddPoint(corners[i], colors[i]);
  AddQuad(first, first + 1, first + 2, first + 3);
}

int Overlay::StepsPerCorner(float radius) const {
  return screen ? std::clamp(static_cast<int>(std::sqrt(radius / pixel) * 1.2f), 1, 16) : 4;
}

// The step count depends on the radius and not on the inset, so the rings of one shape have
// equally many points and JoinRings can pair them by index. Radius 10 with inset 0.5 gives arcs of
// 9.5 about the same centres. The area must have some height, as the colour divides by it.
uint32_t Overlay::AddRing(Area area, float radius, float inset, Color low, Color high) {
  const auto first = static_cast<uint32_t>(points_.size());
  const int steps = StepsPerCorner(radius);
  const Vec2 middle = (area.low + area.high) * 0.5f;
  const Vec2 reach = glm::max((area.high - area.low) * 0.5f - std::max(radius, inset), 0.0f);
  constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      const float angle = static_cast<float>(corner * steps + step) / static_cast<float>(steps) * kPi / 2;
      const Vec2 point =
          middle + kCorners[corner] * reach + Vec2(std::cos(angle), std::sin(angle)) * std::max(radius - inset, 0.0f);
      AddPoint(point, Lerp(low, high, (point.y - area.low.y) / (area.high.y - area.low.y)));
    }
  }
  return first;
}

void Overlay::JoinRings(uint32_t outer, uint32_t inner, float radius) {
  const auto count = static_cast<uint32_t>(StepsPerCorner(radius) + 1) * 4;
  for (uint32_t i = 0; i < count; ++i) AddQuad(outer + i, outer + (i + 1) % count, inner + (i + 1) % count, inner + i);
}

void Overlay::RoundedRect(Area area, float radius, Color low, Color high, float softness) {
  if ((low.a <= 0 && high.a <= 0) || area.high.x <= area.low.x || area.high.y <= area.low.y) return;
  radius = FittedRadius(area, radius);
  const float fade = std::max(softness, pixel) / 2;
  const uint32_t inner = AddRing(area, radius, fade, low, high);
  // Strips from side to side: a fan's long slivers are slow to fill in software.
  const auto half = static_cast<uint32_t>(StepsPerCorner(radius) + 1) * 2;
  // Point i pairs with its mirror image below, 2 * half - 1 - i. With one step a corner, half is 4
  // and the quads are 0 1 6 7, 1 2 5 6 and 2 3 4 5.
  for (uint32_t i = 0; i + 1 < half; ++i) {
    AddQuad(inner + i, inner + i + 1, inner + 2 * half - 2 - i, inner + 2 * half - 1 - i);
  }
  if (fade > 0) JoinRings(AddRing(area, radius, -fade, low.WithAlpha(0), high.WithAlpha(0)), inner, radius);
}

void Overlay::RoundedOutline(Area area, float radius, float width, Color color) {
  if (color.a <= 0 || area.high.x <= area.low.x || area.high.y <= area.low.y) return;
  radius = FittedRadius(area, radius);
  const float fade = pixel / 2;
  const Color clear = color.WithAlpha(0);
  uint32_t previous = AddRing(area, radius, -fade, clear, clear);
  // Width 2 with a pixel of 1 puts the rings at -0.5, 0.5, 1.5 and 2.5. The max keeps them in
  // order when the border is thinner than a pixel.
  for (const auto& [inset, shade] :
       {std::pair{fade, color}, {std::max(width - fade, fade), color}, {width + fade, clear}}) {
    const uint32_t ring = AddRing(area, radius, inset, shade, shade);
    JoinRings(previous, ring, radius);
    previous = ring;
  }
}

}  // namespace rb
