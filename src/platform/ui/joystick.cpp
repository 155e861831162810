/*
 * Keeps a stick as a holder, a centre and a touch point in pixels, and derives its axes from the
 * distance between the two points. Fingers arrive through the pointer handlers. While none holds
 * the stick, ReadStandIns lets keys or the mouse land on it in the same way, and whoever holds it
 * keeps others out until it lets go. ReadStandIns belongs in every frame and EndStep after every
 * physics step, where it uses up the distance that a mouse has given to a fixed stick.
 */
#include "platform/ui/joystick.h"

#include "platform/input/devices.h"
#include "platform/scene/schema.h"
#include "platform/ui/brush.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_router.h"
#include "platform/ui/stage.h"

namespace rb {
namespace {

constexpr float kBaseAreaScale = 1.35f;
constexpr float kDeadZone = 0.12f;  // of the travel of a stick that can be seen

constexpr double kLongestTap = 0.3;      // seconds
constexpr double kLongestTapGap = 0.35;  // seconds from one lift to the next landing
constexpr float kTapSlack = 25;          // canvas units

constexpr float kUnitsPerMouseCount = 0.6f;
constexpr double kMouseRestSeconds = 0.12;
// A stick with a fixed centre sets a rate, and a mouse gives a distance: the knob stays out until the steps have used
// the distance up.
constexpr float kMouseUnitsPerStep = 11;
// The most that is stored is 8 * 11 = 88 units, so a fast swipe stops acting after eight steps at
// the latest.
constexpr float kMostMouseSteps = 8;

constexpr Vec2 kKeyDirections[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};

constexpr Color kBaseColor{0.05f, 0.06f, 0.11f, 0.32f};
constexpr Color kAccentColor{1, 0.85f, 0.25f};
constexpr float kKnobShare = 0.21f;  // of the width

float PixelsPerUnit() { return Canvas::ScreenPlacement().pixelsPerUnit(); }

// Normalises only what is longer than `most`, so a zero vector passes through unharmed.
Vec2 Limited(Vec2 v, float most) { return glm::length(v) > most ? glm::normalize(v) * most : v; }

}  // namespace

void Joystick::Describe(Schema<Joystick>& type) {
  using J = Joystick;
  type.Field("name", &J::stickName_).Field("side", &J::side).Field("margin", &J::margin).Field("size", &J::size);
  type.Field("radiusFactor", &J::radiusFactor).Field("customArea", &J::customArea).Field("areaSize", &J::areaSize);
  type.Field("areaOffset", &J::areaOffset).Field("dynamic", &J::dynamic).Field("draggable", &J::draggable);
  type.Field("visible", &J::visible).Field("showsTension", &J::showsTension);
  type.Field("showsHighlight", &J::showsHighlight).Field("axis", &J::axis).Field("tapCount", &J::tapCount);
  type.Field("keys", &J::keys_).Field("tapKey", &J::tapKey_).Field("followsMouse", &J::followsMouse_);
  type.Shown("axes", &J::axes).Shown("touched", &J::touched);
}

void Joystick::OnLoaded() {
  for (const std::string& key : keys_) {
    if (!input::IsKeyName(key)) Fail("unknown key \"{}\"", key);
  }
  GetSystem<InputRouter>().sticks.push_back(this);
}

Ref<Joystick> Joystick::Find(std::string_view name) {
  for (const Ref<Joystick>& stick : GetSystem<InputRouter>().sticks) {
    if (stick && stick->stickName_ == name) return stick;
  }
  return {};
}

// With a size of 2.5 this is a quarter of the least screen height, brought to pixels.
float Joystick::width() const { return size / 10 * Canvas::kLeastScreen.y * PixelsPerUnit(); }
float Joystick::radius() const { return width() * radiusFactor / 10; }

Vec2 Joystick::restCenter() const {
  // The margin runs to the edge of the base, hence the added half width: a margin of 70 and a
  // width of 100 put the centre 120 from the edge, at one pixel per unit.
  const Vec2 inset = margin * PixelsPerUnit() + width() / 2;
  return {side == Side::kLeft ? inset.x : Canvas::ScreenPlacement().OnScreen().high.x - inset.x, inset.y};
}

Box2 Joystick::touchArea() const {
  if (!customArea) return Box2::Around(restCenter(), Vec2(width() * kBaseAreaScale));
  Box2 shares{areaOffset / 100.f, (areaOffset + areaSize) / 100.f};
  // Mirrored for the right side. The ends change places to keep low below high: 0.1 to 0.5 becomes
  // 0.5 to 0.9.
  if (side == Side::kRight) shares = {{1 - shares.high.x, shares.low.y}, {1 - shares.low.x, shares.high.y}};
  const Box2 screen = Canvas::ScreenPlacement().OnScreen();
  return {screen.At(shares.low), screen.At(shares.high)};
}

std::optional<Vec2> Joystick::FreePoint() const {
  const Box2 area = touchArea();
  // Tries the middle first and then two points beside it, since another widget may lie over part
  // of the area.
  for (const Vec2 share : {Vec2(0.5f), Vec2(0.6f, 0.6f), Vec2(0.5f, 0.25f)}) {
    if (GetSystem<Stage>().WidgetAt(area.At(share)) == this) return area.At(share);
  }
  return std::nullopt;
}

Vec2 Joystick::axes() const { return Limited(drag(), 1); }

Vec2 Joystick::drag() const {
  if (!touched()) return Vec2(0);
  Vec2 offset = touch_ - center_;
  if (axis == Axis::kHorizontal) offset.y = 0;
  const bool metered = standIn_ == StandIn::kMouse && !dynamic;
  // The least offset that counts. For a mouse on a fixed stick it is half a step, 5.5 units, so
  // that the remainder after the last step reads as zero instead of pushing back.
  const float least = metered ? kMouseUnitsPerStep / 2 * PixelsPerUnit() : visible ? kDeadZone * radius() : 0;
  // The dead zone cuts off but does not rescale: 0.11 of the travel gives 0, and 0.2 gives 0.2.
  return glm::length(offset) < least ? Vec2(0) : offset / radius();
}

void Joystick::Reposition() {
  if (!touched()) return;
  const bool standsIn = std::exchange(standIn_, StandIn::kNone) != StandIn::kNone;
  // The holder is cleared before the notice goes out, so this stick ignores the lift and counts no
  // tap, while other components of the object hear it. A real finger gets no notice, and its later
  // drags are ignored.
  holder_.reset();
  if (standsIn) object().NotifyEnabled(&Component::OnPointerUp, Pointer{.position = touch_});
}

void Joystick::OnPointerDown(const Pointer& pointer) {
  if (touched()) return;
  holder_ = pointer.id;
  touch_ = landing_ = pointer.position;
  // A dynamic stick starts with no push; a fixed one is pushed at once by a finger that lands off
  // its centre.
  center_ = dynamic ? touch_ : restCenter();
  landedAt_ = Time::unscaledNow();
}

void Joystick::OnPointerDrag(const Pointer& pointer) {
  if (holder_ != pointer.id) return;
  touch_ = pointer.position;
  // With a radius of 50 and the finger 80 away, the centre moves 30 towards it.
  if (draggable) center_ = touch_ - Limited(touch_ - center_, radius());
}

void Joystick::OnPointerUp(const Pointer& pointer) {
  if (holder_ != pointer.id) return;
  holder_.reset();
  // Measured from the landing and not from the centre, which may have moved since.
  const bool still = glm::distance(pointer.position, landing_) < kTapSlack * PixelsPerUnit();
  if (still && Time::unscaledNow() - landedAt_ < kLongestTap) CountTap();
}

void Joystick::CountTap() {
  // The gap runs from the last lift to this landing, so the length of the tap itself does not
  // count. With a tapCount of 2, a third quick tap starts again at 1.
  taps_ = landedAt_ - lastTapAt_ < kLongestTapGap ? taps_ + 1 : 1;
  lastTapAt_ = Time::unscaledNow();
  if (taps_ < tapCount) return;
  taps_ = 0;
  tappedInFrame_ = Time::frame();
}

void Joystick::ReadStandIns(bool reachable) {
  if (!reachable) {
    if (standIn_ != StandIn::kNone) Reposition();
    return;
  }
  if (!tapKey_.empty() && input::KeyPressed(tapKey_)) tappedInFrame_ = Time::frame();
  // Keys come first, and the mouse gets its turn in the same frame if they leave the stick free.
  if (!touched() || standIn_ == StandIn::kKeys) ReadKeys();
  if (followsMouse_ && (!touched() || standIn_ == StandIn::kMouse)) ReadMouse();
}

// Lands as a finger would, so that the other components of the object hear of it too.
void Joystick::Hold(StandIn standIn, Vec2 pixel) {
  if (std::exchange(standIn_, standIn) == StandIn::kNone) {
    object().NotifyEnabled(&Component::OnPointerDown, Pointer{.position = pixel});
  }
}

void Joystick::ReadKeys() {
  Vec2 push(0);
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (input::KeyHeld(keys_[i])) push += kKeyDirections[i % std::size(kKeyDirections)];
  }
  // Opposite keys cancel out, which lets go just like no key at all.
  if (push == Vec2(0)) return Reposition();
  Hold(StandIn::kKeys, restCenter());
  // The sign makes two keys for one direction count once, and normalising gives a diagonal the
  // same full travel as a straight push. Hold has to come first, since landing sets the centre.
  touch_ = center_ + glm::normalize(glm::sign(push)) * radius();
}

void Joystick::ReadMouse() {
  const Vec2 motion = input::MouseMotion() * kUnitsPerMouseCount * PixelsPerUnit();
  // A held left button keeps the stick held even while the mouse lies still.
  if (motion != Vec2(0) || input::KeyHeld(input::kLeftMouseKey)) {
    mouseMovedAt_ = Time::unscaledNow();
    Hold(StandIn::kMouse, touchArea().center());
    // A dynamic stick has no limit, so its drag can span several radii.
    const float most = dynamic ? kInfinity : kMostMouseSteps * kMouseUnitsPerStep * PixelsPerUnit();
    touch_ = center_ + Limited(touch_ + motion - center_, most);
  } else if (Time::unscaledNow() - mouseMovedAt_ > kMouseRestSeconds) {
    // Short pauses in the motion are bridged; after a longer rest the stick is let go, with any
    // distance left over.
    Reposition();
  }
}

void Joystick::EndStep() {
  if (standIn_ != StandIn::kMouse || dynamic) return;
  // Without this, part of the step would be spent on a vertical offset that the axes ignore.
  if (axis == Axis::kHorizontal) touch_.y = center_.y;
  // An offset of 30 units goes to 19, 8 and then -3, which is under the least offset and ends the
  // push. Non-zero axes also mean that there is a direction to normalise.
  if (axes() != Vec2(0)) touch_ -= glm::normalize(touch_ - center_) * kMouseUnitsPerStep * PixelsPerUnit();
}

void Joystick::Paint(const Brush& brush) const {
  if (!visible) return;
  const float scale = brush.placement.pixelsPerUnit();
  const Vec2 middle = brush.placement.ToLocal(center());
  // Widths and radii are in pixels, while the brush paints in canvas units, hence the division by
  // the scale.
  const float base = width() / 2 / scale;
  const bool lit = touched() && showsHighlight;
  brush.Disc(middle, base, kBaseColor);
  brush.Ring(middle, base, 4, lit ? kAccentColor.WithAlpha(0.8f) : colors::kWhite.WithAlpha(0.35f));

  const Vec2 push = axes();
  if (showsTension && push != Vec2(0)) {
    const float heading = Degrees(std::atan2(push.y, push.x));
    brush.Wedge(middle, base - 4, heading - 35, heading + 35, kAccentColor.WithAlpha(0),
                kAccentColor.WithAlpha(0.45f * glm::length(push)));
  }
  const Vec2 knob = middle + push * radius() / scale;
  const float knobRadius = 2 * base * kKnobShare;
  brush.Disc(knob - Vec2(0, 4), knobRadius + 1, kBaseColor);
  brush.Disc(knob, knobRadius, colors::kWhite.WithAlpha(lit ? 0.9f : 0.55f));

  if (input::TouchSeen()) return;
  // The icon list must contain "mouse", since value() throws on an empty result.
  if (followsMouse_) brush.Icon(fonts::FindIcon("mouse").value(), knob, knobRadius, kBaseColor.WithAlpha(1));
  // Only the first four keys get a cap; further fours would land on the same spots.
  for (size_t i = 0; i < std::min(keys_.size(), std::size(kKeyDirections)); ++i) {
    brush.KeyCap(keys_[i], middle + kKeyDirections[i] * (base + knobRadius) / 2.f);
  }
}

}  // namespace rb
