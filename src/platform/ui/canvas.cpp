/*
 * Works out the box and matrix that a canvas gives its widgets, and keeps the canvas listed with
 * Stage while it is enabled.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/runtime.h"
#include "platform/scene/schema.h"
#include "platform/ui/stage.h"

namespace rb {

void Canvas::Describe(Schema<Canvas>& type) {
  type.Field("order", &Canvas::order_)
      .Field("world", &Canvas::inWorld_)
      .Field("size", &Canvas::size)
      .Field("unitSize", &Canvas::unitSize)
      .Field("facesCamera", &Canvas::facesCamera)
      .Field("nearest", &Canvas::nearest)
      .Field("clearOfTop", &Canvas::clearOfTop);
}

Placement Canvas::ScreenPlacement() {
  // A window without area would make the scale zero and the division below meaningless.
  const Vec2 pixels = glm::max(Vec2(Runtime::Get().screenSize()), 1.f);
  // The smaller ratio keeps both least sizes: 2800 by 788 pixels gives scale 1 and 2800 by 788
  // units.
  const float scale = std::min(pixels.x / kLeastScreen.x, pixels.y / kLeastScreen.y);
  return {Box2::Around(Vec2(0), pixels / scale), FlatMatrix(pixels / 2.f, 0, Vec2(scale))};
}

Placement Canvas::placement() const { return inWorld_ ? Placement{Box2::Around(Vec2(0), size)} : ScreenPlacement(); }

void Canvas::OnEnable() { GetSystem<Stage>().Add(*this); }
void Canvas::OnDisable() { GetSystem<Stage>().Remove(*this); }

}  // namespace rb
