#include "platform/ui/stage.h"

#include <ranges>

#include "platform/ui/brush.h"
#include "platform/ui/canvas.h"

namespace rb {
namespace {

// A canvas below another is a root of its own.
bool IsShownPart(const Object& child) { return child.activeSelf() && !child.Get<Canvas>(); }

bool Clips(const Object& object) {
  bool clips = false;
  ForEachWidget(object, [&](const Widget& widget) { clips |= widget.clips(); });
  return clips;
}

Widget* FindUnder(const Object& object, const Placement& placement, Vec2 pixel) {
  Widget* found = nullptr;
  if (!Clips(object) || placement.Contains(pixel)) {
    for (const Object* child : object.children() | std::views::reverse) {
      if (IsShownPart(*child) && (found = FindUnder(*child, placement.OfChild(*child), pixel))) return found;
    }
  }
  ForEachWidget(object, [&](Widget& widget) {
    if (widget.Catches(placement, pixel)) found = &widget;
  });
  return found;
}

void VisitTree(Object& object, const Placement& placement,
               const std::function<void(Object&, const Placement&)>& visit) {
  visit(object, placement);
  for (Object* child : object.children()) {
    if (IsShownPart(*child)) VisitTree(*child, placement.OfChild(*child), visit);
  }
}

}  // namespace

void Stage::Add(Canvas& canvas) {
  if (canvas.inWorld()) return inWorld_.push_back(&canvas);
  const auto rank = [](const Canvas* c) { return std::pair(c->order(), c->object().id()); };
  onScreen_.insert(std::ranges::upper_bound(onScreen_, rank(&canvas), {}, rank), &canvas);
}

void Stage::Remove(Canvas& canvas) { std::erase(canvas.inWorld() ? inWorld_ : onScreen_, &canvas); }

Widget* Stage::WidgetAt(Vec2 pixel) const {
  for (const Canvas* canvas : onScreen_ | std::views::reverse) {
    if (Widget* found = FindUnder(canvas->object(), canvas->placement(), pixel)) return found;
  }
  return nullptr;
}

void Stage::ForEachShown(const std::function<void(Object&, const Placement&)>& visit) const {
  for (const Canvas* canvas : onScreen_) VisitTree(canvas->object(), canvas->placement(), visit);
}

}  // namespace rb
