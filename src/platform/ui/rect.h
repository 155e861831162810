#pragma once

#include <array>
#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/placement.h"

namespace rb {

// What a rectangle holds on to in its parent: a point, or a line or the whole area, along which it stretches.
enum class Anchor {
  kCenter,
  kLeft,
  kRight,
  kTop,
  kBottom,
  kTopLeft,
  kTopRight,
  kBottomLeft,
  kBottomRight,
  kFill,
  kRow,
  kColumn,
  kLeftEdge,
  kRightEdge,
  kTopEdge,
  kBottomEdge
};
constexpr auto NamesOf(Anchor) {
  return std::array{"center",       "left", "right", "top",    "bottom",    "top-left",   "top-right", "bottom-left",
                    "bottom-right", "fill", "row",   "column", "left-edge", "right-edge", "top-edge",  "bottom-edge"};
}
// In shares of the parent.
Box2 AnchorShares(Anchor anchor);

// An object's rectangle on a canvas. Its anchored position is the object's local position; the object's scale and its
// turn about z apply too.
class Rect : public Component {
 public:
  static void Describe(Schema<Rect>& type);

  // Canvas units from the anchor to the pivot, y up.
  Vec2 anchoredPosition() const { return object().localPosition(); }
  void SetAnchoredPosition(Vec2 position) { object().SetLocalPosition({position, object().localPosition().z}); }
  void SetX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
  void SetY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

  // Of the pivot, in pixels.
  Vec2 screenPosition() const { return Placement::Of(object()).ToScreen(Vec2(0)); }
  void SetScreenPosition(Vec2 pixel);
  bool Contains(Vec2 pixel) const { return Placement::Of(object()).Contains(pixel); }
  // In canvas units, stretching included.
  Vec2 fullSize() const { return Placement::Of(object()).box.size(); }

  Vec2 pivot() const { return pivot_.value_or(AnchorShares(anchor).center()); }
  Box2 AnchorsIn(const Box2& parent) const;

  Anchor anchor = Anchor::kCenter;
  Vec2 size{0};  // canvas units; added to the parent's where it stretches

 private:
  std::optional<Vec2> pivot_;  // shares of its own box; by default the side that is anchored
};

}  // namespace rb
