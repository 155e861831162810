#pragma once

#include <functional>
#include <vector>

#include "platform/scene/system.h"
#include "platform/ui/widget.h"

namespace rb {

class Canvas;

// The canvases that are showing. It paints them and tells what lies under a point of the screen.
class Stage : public System {
 public:
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  // The topmost widget that takes a finger there, if any.
  Widget* WidgetAt(Vec2 pixel) const;
  // Every shown object of the screen's canvases, from the back to the front.
  void ForEachShown(const std::function<void(Object&, const Placement&)>& visit) const;

 private:
  std::vector<Canvas*> onScreen_;  // from the back to the front
  std::vector<Canvas*> inWorld_;
  std::vector<std::pair<float, const Canvas*>> byDistance_;
};

}  // namespace rb
