/*
 * Keeps one value and shows it through an optional fill and handle. Dragging, code and SetMaxValue
 * all go through SetValue, which clamps, stores, refreshes the picture and then fires the events,
 * so listeners find the slider already up to date.
 */
#include "platform/ui/slider.h"

#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"

namespace rb {

void Slider::Describe(Schema<Slider>& type) {
  type.Base<Control>()
      .Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Property("value", &Slider::value, &Slider::SetValue)
      .Optional("fill", &Slider::fill_)
      .Optional("handle", &Slider::handle_)
      .Field("changed", &Slider::changed)
      .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
  // While the data is being read the bounds may still be to come.
  if (!loaded_ && !created()) {
    value_ = value;
    return;
  }
  // Should the bounds cross, the minimum wins.
  value = std::max(std::min(value, maxValue_), minValue_);
  // Setting the same value again fires nothing.
  if (std::exchange(value_, value) == value) return;
  Refresh();
  valueChanged.Fire(value);
  changed.Fire(value);
}

void Slider::SetMaxValue(float most) {
  maxValue_ = most;
  SetValue(value_);
  // Needed even when the value stays: 5 of 10 fills half, 5 of 20 a quarter.
  Refresh();
}

void Slider::OnEnable() {
  Control::OnEnable();
  Refresh();
}

void Slider::Refresh() {
  const float share = InverseLerp(minValue_, maxValue_, value_);
  if (fill_) fill_->fillAmount = share;
  // Measured from the middle: a share of 0.75 on a width of 200 gives 50.
  if (handle_) handle_->SetX((share - 0.5f) * Placement::Of(object()).box.size().x);
}

bool Slider::Catches(const Placement& placement, Vec2 pixel) const {
  return handle_ && (placement.Contains(pixel) || handle_->Contains(pixel));
}

void Slider::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  // A press moves the value to that point at once; Control goes first because the drag checks
  // pressed().
  OnPointerDrag(pointer);
}

void Slider::OnPointerDrag(const Pointer& pointer) {
  if (!pressed()) return;
  const Placement placement = Placement::Of(object());
  const float x = placement.ToLocal(pointer.position).x;
  SetValue(Lerp(minValue_, maxValue_, InverseLerp(placement.box.low.x, placement.box.high.x, x)));
}

}  // namespace rb
