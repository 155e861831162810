/*
 * Converts between a rectangle's anchor and places in its parent. AnchorShares gives the anchor as
 * shares, AnchorsIn scales these to the parent's box, and Placement adds the size and pivot to get
 * the final box. The position itself is kept in the object, not here.
 */
#include "platform/ui/rect.h"

#include "platform/scene/schema.h"

namespace rb {

Box2 AnchorShares(Anchor anchor) {
  constexpr float kHalf = 0.5f;
  // Left, bottom, right and top, in the order of the enumeration.
  static constexpr float kShares[][4] = {{kHalf, kHalf, kHalf, kHalf},
                                         {0, kHalf, 0, kHalf},
                                         {1, kHalf, 1, kHalf},
                                         {kHalf, 1, kHalf, 1},
                                         {kHalf, 0, kHalf, 0},
                                         {0, 1, 0, 1},
                                         {1, 1, 1, 1},
                                         {0, 0, 0, 0},
                                         {1, 0, 1, 0},
                                         {0, 0, 1, 1},
                                         {0, kHalf, 1, kHalf},
                                         {kHalf, 0, kHalf, 1},
                                         {0, 0, 0, 1},
                                         {1, 0, 1, 1},
                                         {0, 1, 1, 1},
                                         {0, 0, 1, 0}};
  // The enumerator is the row index, so a new anchor needs its row at the same position in the
  // table. Rows with equal corners are points; kBottomEdge, {0, 0, 1, 0}, spans the full width
  // with no height.
  const float* shares = kShares[static_cast<int>(anchor)];
  return {{shares[0], shares[1]}, {shares[2], shares[3]}};
}

void Rect::Describe(Schema<Rect>& type) {
  type.Field("anchor", &Rect::anchor)
      .Property("at", &Rect::anchoredPosition, &Rect::SetAnchoredPosition)
      .Field("size", &Rect::size)
      .Field("pivot", &Rect::pivot_);
}

void Rect::SetScreenPosition(Vec2 pixel) {
  const Placement parent = Placement::Of(*object().parent());
  // ToLocal answers in the parent's units from the parent's pivot, while an anchored position
  // counts from the anchor. The object must have a parent.
  SetAnchoredPosition(parent.ToLocal(pixel) - AnchorsIn(parent.box).At(pivot()));
}

Box2 Rect::AnchorsIn(const Box2& parent) const {
  const Box2 shares = AnchorShares(anchor);
  return {parent.At(shares.low), parent.At(shares.high)};
}

}  // namespace rb
