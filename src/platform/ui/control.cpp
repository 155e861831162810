/*
 * Merges overlapping pointers into one Press and one Release for the derived class, and shows the
 * state by tint and size. While enabled, a control with keys is listed in InputRouter by bare
 * pointer, so OnDisable has to take it out.
 */
#include "platform/ui/control.h"

#include "platform/input/devices.h"
#include "platform/scene/schema.h"
#include "platform/ui/brush.h"
#include "platform/ui/input_router.h"

namespace rb {
namespace {

constexpr float kPressDepth = 7;  // canvas units by which its longer side shrinks
constexpr float kHoverRise = 4;
constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f, 0.6f};

}  // namespace

void Control::Describe(Schema<Control>& type) {
  type.Property("key", &Control::keys, &Control::SetKeys)
      .Field("showsKey", &Control::showsKey_)
      .Field("interactable", &Control::interactable)
      .Field("ridesOnStick", &Control::ridesOnStick)
      .Field("normalColor", &Control::normalColor)
      .Field("pressedColor", &Control::pressedColor);
}

Json Control::keys() const { return ToJson(keys_); }

void Control::SetKeys(Json keys) {
  // A lone string is wrapped, so "Return" and ["Return"] load alike.
  keys_ = FromJson<std::vector<std::string>>(keys.isString() ? Json::MakeArray({keys}) : keys);
  for (const std::string& key : keys_) {
    if (!input::IsKeyName(key)) Fail("unknown key \"{}\"", key);
  }
}

bool Control::HasKey(std::string_view key) const { return std::ranges::find(keys_, key) != keys_.end(); }

void Control::OnEnable() {
  if (!keys_.empty()) GetSystem<InputRouter>().keyedControls.push_back(this);
}

void Control::OnDisable() {
  std::erase(GetSystem<InputRouter>().keyedControls, this);
  // At once, and not in the next frame: the scene may be gone by then.
  if (std::exchange(presses_, 0) > 0) Release(false);
}

void Control::OnPointerDown(const Pointer&) {
  // Two fingers make one Press; a press on a disabled control is not counted.
  if (interactable && presses_++ == 0) Press();
}

void Control::OnPointerUp(const Pointer& pointer) {
  // An up whose down was not counted is ignored. A control disabled while held still gets its
  // Release, but not as a click.
  if (presses_ > 0 && --presses_ == 0) Release(pointer.clicks && interactable);
}

bool Control::Catches(const Placement& placement, Vec2 pixel) const {
  return !ridesOnStick && placement.Contains(pixel);
}

void Control::Style(Brush& brush) const {
  // Disabled wins over pressed.
  brush.tint = brush.tint * (!interactable ? kDisabledTint : pressed() ? pressedColor : normalColor);
  const bool hovered = interactable && GetSystem<InputRouter>().hovered() == this;
  const float growth = pressed() ? -kPressDepth : hovered ? kHoverRise : 0;
  // Dividing by the longer side makes the change equal in units for large and small controls:
  // pressed, 200 units shrink to 193. The floor of 1 avoids dividing by zero.
  if (growth != 0)
    brush.Transform(Vec2(0), 0, 1 + growth / std::max({brush.box().size().x, brush.box().size().y, 1.f}));
}

void Control::PaintOver(const Brush& brush) const {
  // Once touch has been seen, key hints are left out.
  if (keys_.empty() || !showsKey_ || !interactable || input::TouchSeen()) return;
  brush.KeyCap(keys_.front(), brush.box().At({0.5f, 0}) - Vec2(0, 3));
}

}  // namespace rb
