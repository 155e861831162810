#pragma once

#include <functional>
#include <vector>

#include "platform/render/overlay.h"
#include "platform/scene/system.h"
#include "platform/ui/widget.h"

namespace rb {

class Canvas;
class GlyphAtlas;

// The canvases that are showing. It paints them and tells what lies under a point of the screen.
class Stage : public System, private OverlayPainter {
 public:
  Stage();
  ~Stage() override;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  // The topmost widget that takes a finger there, if any.
  Widget* WidgetAt(Vec2 pixel) const;
  // Every shown object of the screen's canvases, from the back to the front.
  void ForEachShown(const std::function<void(Object&, const Placement&)>& visit) const;

 private:
  void PaintWorld(Overlay& overlay, const View& view) override;
  void PaintScreen(Overlay& overlay) override;
  GlyphAtlas& atlas();

  std::unique_ptr<GlyphAtlas> atlas_;  // made for the first picture
  std::vector<Canvas*> onScreen_;      // from the back to the front
  std::vector<Canvas*> inWorld_;
  std::vector<std::pair<float, const Canvas*>> byDistance_;
};

}  // namespace rb
