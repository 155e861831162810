#include "platform/ui/stage.h"

#include <ranges>

#include "platform/render/view.h"
#include "platform/ui/brush.h"
#include "platform/ui/canvas.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/panel.h"

namespace rb {
namespace {

// A panel that a later sibling's panel hides is drawn and touched as if it were closed.
bool HiddenByLaterPanel(const Object& child) {
  const Ref<Object> parent = child.parent();
  if (!parent || !child.Get<Panel>()) return false;
  const std::vector<Object*>& siblings = parent->children();
  for (auto later = std::ranges::find(siblings, &child); later != siblings.end(); ++later) {
    const Panel* panel = (*later)->Get<Panel>();
    if (*later != &child && (*later)->activeSelf() && panel && panel->hidesBelow) return true;
  }
  return false;
}

// A canvas below another is a root of its own.
bool IsShownPart(const Object& child) {
  return child.activeSelf() && !child.Get<Canvas>() && !HiddenByLaterPanel(child);
}

bool Clips(const Object& object) {
  bool clips = false;
  ForEachWidget(object, [&](const Widget& widget) { clips |= widget.clips(); });
  return clips;
}

void PaintTree(const Object& object, Brush brush) {
  ForEachWidget(object, [&](const Widget& widget) { widget.PaintBehind(brush); });
  ForEachWidget(object, [&](const Widget& widget) { widget.Style(brush); });
  if (brush.tint.a <= 0) return;
  ForEachWidget(object, [&](const Widget& widget) { widget.Paint(brush); });
  const bool clips = Clips(object);
  if (clips) brush.Clip();
  for (const Object* child : object.children()) {
    if (IsShownPart(*child)) PaintTree(*child, brush.ForChild(*child));
  }
  if (clips) brush.Unclip();
  ForEachWidget(object, [&](const Widget& widget) { widget.PaintOver(brush); });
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

// Shrinks a canvas that has come nearer than its `nearest`, about its centre, so that on screen it grows no more.
float NearScale(const Canvas& canvas, Vec3 centre, const View& view) {
  if (canvas.nearest <= 0 || view.lens.orthographic) return 1;
  const float ahead = glm::dot(centre - view.position, view.forward);
  return ahead < canvas.nearest ? std::max(ahead, view.lens.nearClip) / canvas.nearest : 1;
}

// Slides what a canvas nearer than its `nearest` has painted since `start` back within the screen's sides and below
// its `clearOfTop`. One farther away stays where it is, over what it belongs to. Slid, it is drawn just beyond the near
// plane, looking the same, so that the figure it stands over does not hide it.
void KeepInView(Overlay& overlay, const Overlay::Mark& start, const Canvas& canvas, Vec3 centre, const View& view) {
  if (canvas.clearOfTop <= 0 || view.lens.orthographic) return;
  const float ahead = glm::dot(centre - view.position, view.forward);
  if (ahead < view.lens.nearClip || ahead >= canvas.nearest) return;
  Vec2 low(1e9f), high(-1e9f);  // on screen, from -1 to 1 across
  for (size_t i = start.points; i < overlay.points().size(); ++i) {
    const Vec4 clip = view.worldToClip * Vec4(overlay.points()[i].position, 1);
    if (clip.w <= 0) continue;
    low = glm::min(low, Vec2(clip) / clip.w);
    high = glm::max(high, Vec2(clip) / clip.w);
  }
  Vec2 by(0);
  by.y = std::min(1 - 2 * canvas.clearOfTop - high.y, 0.f);
  if (high.x > 1) by.x = 1 - high.x;
  if (low.x < -1) by.x = -1 - low.x;
  if (by == Vec2(0)) return;
  const float half = ahead * std::tan(Radians(view.lens.fieldOfView / 2));  // half the screen's height, there
  const Vec3 slide = (view.right * by.x * view.pixels.x / view.pixels.y + view.up * by.y) * half;
  const float nearer = std::min(ahead, 2 * view.lens.nearClip) / ahead;
  overlay.Move(start, glm::translate(Mat4(1), view.position) * glm::scale(Mat4(1), Vec3(nearer)) *
                          glm::translate(Mat4(1), slide - view.position));
}

void VisitTree(Object& object, const Placement& placement,
               const std::function<void(Object&, const Placement&)>& visit) {
  visit(object, placement);
  for (Object* child : object.children()) {
    if (IsShownPart(*child)) VisitTree(*child, placement.OfChild(*child), visit);
  }
}

}  // namespace

Stage::Stage() = default;
Stage::~Stage() = default;

GlyphAtlas& Stage::atlas() {
  if (!atlas_) atlas_ = std::make_unique<GlyphAtlas>();
  return *atlas_;
}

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

void Stage::PaintWorld(Overlay& overlay, const View& view) {
  byDistance_.clear();
  for (const Canvas* canvas : inWorld_) {
    const Pose& pose = canvas->object().pose();
    const float reach = glm::length(canvas->size * Vec2(pose.scale)) * canvas->unitSize / 2;
    const int layer = canvas->object().layer();
    const float distance = Distance(pose.position, view.position);
    const bool tooFar = view.layerDistances[layer] > 0 && distance > view.layerDistances[layer];
    if (LayerMask{view.layers}.Has(layer) && !tooFar && view.Sees(pose.position, reach)) {
      byDistance_.emplace_back(distance, canvas);
    }
  }
  // The far ones first, so that the near ones blend over them.
  std::ranges::sort(byDistance_, std::greater(), [](const auto& entry) { return entry.first; });
  for (const auto& [distance, canvas] : byDistance_) {
    Pose pose = canvas->object().DrawnPose();
    if (canvas->facesCamera) pose.rotation = view.rotation;
    pose.scale *= canvas->unitSize * NearScale(*canvas, pose.position, view);
    const Mat4 toWorld = pose.Matrix();
    const Overlay::Mark start = overlay.Here();
    PaintTree(canvas->object(), Brush(overlay, atlas(), canvas->placement(), &toWorld));
    KeepInView(overlay, start, *canvas, pose.position, view);
  }
}

void Stage::PaintScreen(Overlay& overlay) {
  const Overlay::Mark start = overlay.Here();
  for (int round = 0; round < 2; ++round) {
    atlas().Recycle();
    const bool fresh = atlas().empty();
    for (const Canvas* canvas : onScreen_) PaintTree(canvas->object(), Brush(overlay, atlas(), canvas->placement()));
    // Letters left out as the atlas filled would be missing from this picture, or shown as their rims alone: paint it
    // again on a fresh atlas, unless it was fresh already, for then the picture alone needs more than the whole atlas.
    if (round > 0 || !atlas().full() || fresh) break;
    overlay.Rewind(start);
  }
}

}  // namespace rb
