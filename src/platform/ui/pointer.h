#pragma once

#include "platform/math/math.h"

namespace rb {

// A finger on a widget, or the key or mouse that stands in for one.
struct Pointer {
  static constexpr int kStandIn = -100;

  int id = kStandIn;
  Vec2 position{0};  // pixels
  Vec2 delta{0};
  // When it lifts: it is still on the widget, which was neither hidden nor scrolled meanwhile.
  bool clicks = false;
};

namespace ui {

// Whether that touch landed on a widget.
bool IsOverWidget(int touchId);

}  // namespace ui
}  // namespace rb
