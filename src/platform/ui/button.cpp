/*
 * Turns the presses that Control counts into the calls bound by data, and adds an on/off state for
 * Toggle. Toggle changes its state first and then lets Button fire, so a click that turns it runs
 * `changed`, `up` and `click` in that order.
 */
#include "platform/ui/button.h"

#include "platform/scene/schema.h"

namespace rb {
namespace {

std::vector<std::string> Joined(std::vector<std::string> names, const Calls& more) {
  std::ranges::move(more.Describe(), std::back_inserter(names));
  return names;
}

}  // namespace

void Button::Describe(Schema<Button>& type) {
  type.Base<Control>().Field("click", &Button::click).Field("down", &Button::down).Field("up", &Button::up);
}

std::vector<std::string> Button::BoundCalls() const { return Joined(Joined(click.Describe(), down), up); }

void Button::Release(bool clicked) {
  up.Fire();
  if (clicked) click.Fire();
}

void Toggle::Describe(Schema<Toggle>& type) {
  type.Base<Button>()
      .Field("isOn", &Toggle::isOn_)
      .Optional("mark", &Toggle::mark_)
      .Field("changed", &Toggle::changed)
      .Operation("SetOn", &Toggle::SetOn);
}

std::vector<std::string> Toggle::BoundCalls() const { return Joined(Button::BoundCalls(), changed); }

void Toggle::OnCreate() {
  // Shows the loaded state without firing `changed`.
  if (mark_) mark_->SetActive(isOn_);
}

void Toggle::SetOn(bool on) {
  // The state is stored before `changed` fires, so a handler that sets the same state again stops
  // here.
  if (std::exchange(isOn_, on) == on) return;
  if (mark_) mark_->SetActive(on);
  changed.Fire(on);
}

void Toggle::Release(bool clicked) {
  if (clicked && !ridesOnStick) SetOn(!isOn_);
  Button::Release(clicked);
}

}  // namespace rb
