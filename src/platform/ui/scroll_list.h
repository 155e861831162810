#pragma once

#include "platform/ui/widget.h"

namespace rb {

class Rect;

// A window on a taller content, which a drag or the wheel moves up and down. It draws its own scroll bar.
class ScrollList : public Widget {
 public:
  static void Describe(Schema<ScrollList>& type);

  // 1 is the top of the list and 0 its end.
  float value() const;
  void SetValue(float value);
  // Moves the content up by that many canvas units.
  void Scroll(float distance);
  bool scrolls() const { return range() > 0; }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void PaintOver(const Brush& brush) const override;
  bool Catches(const Placement& placement, Vec2 pixel) const override { return placement.Contains(pixel); }
  bool clips() const override { return true; }

  Ref<Rect> content;  // a child, anchored to the top

 private:
  void OnLateFrame() override;
  float range() const;

  bool dragged_ = false;
  float speed_ = 0;  // canvas units a second
};

}  // namespace rb
