#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/ui/placement.h"

namespace rb {

class Brush;

// A component that shows on a canvas or takes its touches. Those of one object are drawn in order, before its
// children; later siblings lie on top.
class Widget : public Component {
 public:
  // Changes how this object and all below it are drawn. It never moves what can be touched.
  virtual void Style(Brush&) const {}
  virtual void Paint(const Brush&) const {}
  // Before Style applies, and after the children.
  virtual void PaintBehind(const Brush&) const {}
  virtual void PaintOver(const Brush&) const {}

  // Whether a finger that lands there stops at this widget.
  virtual bool Catches(const Placement&, Vec2 /*pixel*/) const { return false; }
  // Whether its children end at its edge.
  virtual bool clips() const { return false; }
};

// Calls `visit` with each enabled widget of the object.
template <class Visit>
void ForEachWidget(const Object& object, Visit visit) {
  for (const auto& component : object.components()) {
    Widget* widget = component->enabled() ? dynamic_cast<Widget*>(component.get()) : nullptr;
    if (widget) visit(*widget);
  }
}

}  // namespace rb
