/*
 * Scrolls by moving the content's y between 0, the top of the list, and range(), its end. A drag
 * moves it directly and records a speed; once the finger lifts, OnLateFrame carries on with that
 * speed and lets it die away. The bar is drawn from the same numbers.
 */
#include "platform/ui/scroll_list.h"

#include "platform/scene/schema.h"
#include "platform/ui/brush.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"

namespace rb {
namespace {

constexpr float kFriction = 4;  // of a flung list, per second
constexpr float kBarWidth = 8;
constexpr float kBarGap = 8;  // the bar stands outside the list, clear of its rows
constexpr float kLeastThumbShare = 0.12f;

}  // namespace

void ScrollList::Describe(Schema<ScrollList>& type) {
  type.Field("content", &ScrollList::content)
      .Shown("value", &ScrollList::value)
      .Operation("SetValue", &ScrollList::SetValue);
}

// Reads the content's own size field, so the content must not stretch vertically. Content of 900
// in a window of 300 gives 600.
float ScrollList::range() const { return std::max(content->size.y - Placement::Of(object()).box.size().y, 0.f); }

float ScrollList::value() const { return 1 - InverseLerp(0, range(), content->anchoredPosition().y); }

void ScrollList::SetValue(float value) {
  speed_ = 0;
  content->SetY(Lerp(range(), 0.f, value));
}

void ScrollList::Scroll(float distance) {
  content->SetY(std::clamp(content->anchoredPosition().y + distance, 0.f, range()));
}

void ScrollList::OnPointerDown(const Pointer&) {
  dragged_ = true;
  speed_ = 0;
}

void ScrollList::OnPointerDrag(const Pointer& pointer) {
  const float distance = pointer.delta.y / Placement::Of(object()).pixelsPerUnit();
  Scroll(distance);
  // Averages with the earlier speed to smooth out uneven frames; the floor on the time prevents
  // division by zero.
  speed_ = Lerp(speed_, distance / std::max(Time::unscaledDelta(), 1e-3f), 0.5f);
}

void ScrollList::OnPointerUp(const Pointer&) { dragged_ = false; }

void ScrollList::OnLateFrame() {
  if (dragged_) return;
  // The exponential makes the slowing independent of the frame rate: about 2% of the speed is left
  // after a second.
  speed_ *= std::exp(-kFriction * Time::unscaledDelta());
  // Also at rest: the content may have shrunk.
  Scroll(speed_ * Time::unscaledDelta());
}

void ScrollList::PaintOver(const Brush& brush) const {
  if (!scrolls()) return;
  const Box2& box = brush.box();
  const Box2 track{{box.high.x + kBarGap, box.low.y}, {box.high.x + kBarGap + kBarWidth, box.high.y}};
  const float thumb = std::max(box.size().y / content->size.y, kLeastThumbShare);
  // The thumb travels only over the track it leaves free: with a thumb of 0.12, value 1 puts its
  // top exactly at 1.
  const float below = (1 - thumb) * value();
  brush.Fill(track, kBarWidth, {0, 0, 0, 0.35f});
  brush.Fill({track.At({0, below}), track.At({1, below + thumb})}, kBarWidth, {1, 1, 1, 0.6f});
}

}  // namespace rb
