/*
 * Places the shown children that have a Rect row by row, from the top down. Arrange collects them,
 * adds up the height of the rows, may write that height into its own Rect, and then moves each
 * child. The same row walk serves both measuring and placing, so the two agree on where rows
 * break.
 */
#include "platform/ui/layout.h"

#include <span>

#include "platform/scene/schema.h"

namespace rb {
namespace {

// A row whose own children are all hidden leaves no gap.
bool TakesRoom(const Object& item) {
  return item.activeSelf() && (!item.Get<Layout>() || std::ranges::any_of(item.children(), &Object::activeSelf));
}

}  // namespace

void Layout::Describe(Schema<Layout>& type) {
  type.Field("columns", &Layout::columns)
      .Field("gap", &Layout::gap)
      .Field("align", &Layout::align)
      .Field("fitsHeight", &Layout::fitsHeight);
}

void Layout::Arrange() {
  items_.clear();
  for (const Object* child : object().children()) {
    if (Rect* rect = child->Get<Rect>(); rect && TakesRoom(*child)) items_.push_back(rect);
  }
  Box2 box = Placement::Of(object()).box;
  const auto sizeOf = [&](const Rect* item) { return item->AnchorsIn(box).size() + item->size; };
  const auto forEachRow = [&](auto visit) {
    const size_t length = columns > 0 ? columns : items_.size();
    for (size_t first = 0; first < items_.size(); first += length) {
      const auto row = std::span(items_).subspan(first, std::min(length, items_.size() - first));
      // Starting one gap below zero cancels the gap counted before the first item: widths 40 and
      // 40 with a gap of 16 give -16 + 56 + 56 = 96.
      Vec2 size(-gap.x, 0);
      for (const Rect* item : row) size = {size.x + gap.x + sizeOf(item).x, std::max(size.y, sizeOf(item).y)};
      visit(row, size);
    }
  };

  float height = items_.empty() ? 0 : -gap.y;
  forEachRow([&](std::span<Rect*>, Vec2 size) { height += size.y + gap.y; });
  if (fitsHeight) {
    Get<Rect>()->size.y = height;
    // The new height changes this object's box, and the places below are worked out from it.
    box = Placement::Of(object()).box;
  }

  const Vec2 share = AnchorShares(align).center();
  float top = box.At(share).y + height * (1 - share.y);
  forEachRow([&](std::span<Rect*> row, Vec2 size) {
    float left = box.At(share).x - size.x * share.x;
    for (Rect* item : row) {
      const Vec2 corner(left, top - (size.y + sizeOf(item).y) / 2);
      // The corner plus the pivot's share of the size is where the pivot goes; an anchored
      // position counts from the anchor, so that point is taken off.
      item->SetAnchoredPosition(corner + sizeOf(item) * item->pivot() - item->AnchorsIn(box).At(item->pivot()));
      left += sizeOf(item).x + gap.x;
    }
    top -= size.y + gap.y;
  });
}

}  // namespace rb
