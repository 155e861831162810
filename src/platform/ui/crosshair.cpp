/*
 * Draws an aiming mark from a table of shapes and animates it from two timestamps alone. Starting
 * to aim and firing each store the unscaled time. Paint turns the age of each stamp into a spread
 * that pushes ticks and ring outwards, then paints the sight twice, first a dark, slightly larger
 * copy and then the coloured one over it.
 */
#include "platform/ui/crosshair.h"

#include "platform/scene/schema.h"
#include "platform/ui/brush.h"

namespace rb {
namespace {

// Lengths are in canvas units.
struct Sight {
  int ticks;
  float firstTick;  // degrees
  float gap;        // from the middle to the ticks
  Vec2 tick;        // along the radius, and across it
  float ring;
  float dot;
};

constexpr Sight kSights[Crosshair::kStyleCount] = {
    {4, 0, 10, {14, 4}, 0, 2.5f},   // a cross
    {0, 0, 0, {0, 0}, 17, 3.5f},    // a ring and a bead
    {4, 0, 30, {4, 26}, 0, 2.5f},   // wide brackets
    {3, 270, 9, {19, 4}, 0, 2.5f},  // three posts
    {6, 0, 18, {9, 5}, 12, 0},      // a wheel
    {4, 45, 20, {8, 8}, 13, 3.5f},  // drops
    {8, 0, 20, {12, 4}, 0, 6},      // a burst
    {4, 0, 19, {22, 4}, 30, 3},     // a scope
};

constexpr float kCloseSeconds = 0.15f;
constexpr float kPulseSeconds = 0.18f;
constexpr float kOpenSpread = 16;
constexpr float kPulseSpread = 8;
constexpr float kRingWidth = 3.5f;
constexpr float kRim = 1.5f;

// Runs from 1 at the stamp to 0 once `seconds` have passed: 0.045 s into a 0.18 s pulse it gives
// 0.75.
float Fading(double since, float seconds) {
  return 1 - Clamp01(static_cast<float>(Time::unscaledNow() - since) / seconds);
}

void PaintSight(const Brush& brush, const Sight& sight, float spread, float rim, Color color) {
  const Vec2 middle = brush.box().center();
  if (sight.dot > 0) brush.Disc(middle, sight.dot + rim, color);
  if (sight.ring > 0) brush.Ring(middle, sight.ring + spread + rim, kRingWidth + 2 * rim, color);
  for (int i = 0; i < sight.ticks; ++i) {
    Brush turned = brush;
    // Each tick turns a fresh copy of the brush, so the angles do not add up. Three ticks from 270
    // stand at 270, 30 and 150 degrees.
    turned.Transform(Vec2(0), sight.firstTick + 360.f * i / sight.ticks, 1);
    const Box2 tick = Box2::Around(middle + Vec2(sight.gap + spread + sight.tick.x / 2, 0), sight.tick);
    turned.Fill(tick.Grown(rim), kRingWidth + rim, color);
  }
}

}  // namespace

void Crosshair::Describe(Schema<Crosshair>& type) {
  type.Property("style", &Crosshair::style, &Crosshair::SetStyle)
      .Field("color", &Crosshair::color_)
      .Field("focusColor", &Crosshair::focusColor_);
}

void Crosshair::BeginAim() {
  // Repeated calls while aiming keep the first stamp, so the closing does not start over until
  // EndAim has been called.
  if (!std::exchange(aiming_, true)) aimedAt_ = Time::unscaledNow();
}

void Crosshair::Paint(const Brush& brush) const {
  const float kick = Fading(pulsedAt_, kPulseSeconds);
  const float spread = kOpenSpread * Fading(aimedAt_, kCloseSeconds) + kPulseSpread * kick;
  PaintSight(brush, kSights[style_], spread, kRim, colors::kBlack.WithAlpha(0.55f));
  PaintSight(brush, kSights[style_], spread, 0, Lerp(color_, focusColor_, 2 * kick));
}

}  // namespace rb
