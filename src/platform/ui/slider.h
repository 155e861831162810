#pragma once

#include "platform/scene/calls.h"
#include "platform/ui/control.h"

namespace rb {

class Image;
class Rect;

// A value between two bounds, shown by a fill. With a handle the player can drag it; without one it is a bar.
class Slider : public Control {
 public:
  static void Describe(Schema<Slider>& type);

  float value() const { return value_; }
  // Keeps it within the bounds, and reports a change whoever makes it: code, an animation or the player.
  void SetValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float most);
  bool draggable() const { return handle_ != nullptr; }
  std::vector<std::string> BoundCalls() const override { return changed.Describe(); }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void Style(Brush&) const override {}
  bool Catches(const Placement& placement, Vec2 pixel) const override;

  Event<float> valueChanged;
  Calls changed;  // `value` is the new value

 private:
  void OnLoaded() override { loaded_ = true; }
  void OnEnable() override;
  void Refresh();

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool loaded_ = false;
  Ref<Image> fill_;
  Ref<Rect> handle_;  // anchored to the middle of the slider
};

}  // namespace rb
