#pragma once

#include "platform/ui/widget.h"

namespace rb {

// A sight in one of eight styles, centred in its rectangle. It closes in when aiming begins and kicks at every shot.
class Crosshair : public Widget {
 public:
  static constexpr int kStyleCount = 8;
  static void Describe(Schema<Crosshair>& type);

  int style() const { return style_; }
  void SetStyle(int style) { style_ = std::clamp(style, 0, kStyleCount - 1); }
  void BeginAim();
  void EndAim() { aiming_ = false; }
  void Pulse() { pulsedAt_ = Time::unscaledNow(); }
  // The colour that it flashes in at a pulse.
  void SetFocusColor(Color color) { focusColor_ = color; }

  void Paint(const Brush& brush) const override;

 private:
  int style_ = 0;
  Color color_;
  Color focusColor_{1, 0.25f, 0.2f};
  bool aiming_ = false;
  double aimedAt_ = -1, pulsedAt_ = -1;
};

}  // namespace rb
