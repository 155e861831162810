/*
 * Changes how widgets are painted without touching their Rects: each Style alters only the brush
 * it is handed, from the time since the widget was enabled. Panels also keep themselves in
 * InputRouter's openPanels while enabled, in the order of opening, and AnyModalOpen searches that
 * list. Times come from the unscaled clock.
 */
#include "platform/ui/panel.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/schema.h"
#include "platform/ui/brush.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_router.h"

namespace rb {
namespace {

constexpr float kEaseSeconds = 0.22f;
constexpr float kPopStartScale = 0.6f;

float SecondsSince(double moment) { return static_cast<float>(Time::unscaledNow() - moment); }
// Full after half of the easing time, at 0.11 s.
float FadeIn(float seconds) { return Clamp01(2 * seconds / kEaseSeconds); }

// Grows a little past its size, and settles.
void EaseIn(Brush& brush, float seconds, float startScale) {
  if (seconds >= kEaseSeconds) return;
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - seconds / kEaseSeconds;
  // Runs from 1 at the start to 0 at the end and dips below 0 on the way, which is the overshoot.
  // Halfway it is 0.25 * (1.35 - 1.7) = -0.0875, so a start scale of 0.6 gives 1.035.
  const float behind = left * left * ((kOvershoot + 1) * left - kOvershoot);
  brush.Transform(Vec2(0), 0, 1 - (1 - startScale) * behind);
  brush.tint.a *= FadeIn(seconds);
}

}  // namespace

void Panel::Describe(Schema<Panel>& type) {
  type.Field("modal", &Panel::modal)
      .Field("blocksBack", &Panel::blocksBack)
      .Field("hidesBelow", &Panel::hidesBelow)
      .Field("shade", &Panel::shade)
      .Field("startScale", &Panel::startScale);
}

void Panel::OnEnable() {
  openedAt_ = Time::unscaledNow();
  GetSystem<InputRouter>().openPanels.push_back(this);
}

void Panel::OnDisable() { std::erase(GetSystem<InputRouter>().openPanels, this); }

bool Panel::AnyModalOpen() { return std::ranges::any_of(GetSystem<InputRouter>().openPanels, &Panel::modal); }

void Panel::PaintBehind(const Brush& brush) const {
  Brush screen = brush;
  // Only the copy gets the screen's placement; the caller's brush stays on the panel's box.
  screen.placement = Canvas::ScreenPlacement();
  // A shade that hides everything is there at once: something is about to happen behind it.
  screen.Fill(screen.box(), 0, shade.a < 1 ? shade.WithAlpha(shade.a * FadeIn(SecondsSince(openedAt_))) : shade);
}

void Panel::Style(Brush& brush) const { EaseIn(brush, SecondsSince(openedAt_), startScale); }

void Group::Describe(Schema<Group>& type) { type.Field("alpha", &Group::alpha); }

void Group::Style(Brush& brush) const { brush.tint.a *= alpha; }

void Motion::Describe(Schema<Motion>& type) {
  type.Field("pop", &Motion::pop_)
      .Field("period", &Motion::period_)
      .Field("pulse", &Motion::pulse_)
      .Field("blink", &Motion::blink_)
      .Field("sway", &Motion::sway_)
      .Field("spin", &Motion::spin_)
      .Field("drift", &Motion::drift_);
}

void Motion::Style(Brush& brush) const {
  const float seconds = SecondsSince(shownAt_);
  const float phase = 2 * kPi * seconds / period_;
  // 0 when the object is shown, 1 at half a period and 0 again at its end, so pulse and blink
  // begin without a jump.
  const float swell = (1 - std::cos(phase)) / 2;
  // A pulse grows by whole pixels, so that the interface is not drawn again for a change that cannot be seen.
  const Vec2 pixels = brush.PixelsOf(brush.box().size());
  const float largest = std::max(pixels.x, pixels.y);
  float growth = pulse_ * swell;
  // With 100 pixels, a growth of 0.034 becomes 0.03. Below one pixel the division is skipped,
  // which also keeps zero out of it.
  if (largest >= 1) growth = std::round(growth * largest) / largest;
  brush.Transform(sway_ * std::sin(phase) + drift_ * seconds, -spin_ * seconds, 1 + growth);
  brush.tint.a *= 1 - blink_ * swell;
  if (pop_) EaseIn(brush, seconds, kPopStartScale);
}

}  // namespace rb
