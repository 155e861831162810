/*
 * Turns shapes, pictures and text, given in an object's units, into drawing calls on an Overlay.
 * Colours are multiplied by `tint`, and Ready loads the object's matrix before anything is drawn,
 * since brushes for other objects can share the same Overlay. Letters come from the GlyphAtlas at
 * a pixel size that follows `sharpness_` on the screen, and are drawn as pieces of its texture. A
 * Brush holds bare pointers, so the overlay, the atlas and `toWorld` must outlive it and its
 * copies.
 */
#include "platform/ui/brush.h"

#include "platform/render/overlay.h"
#include "platform/scene/component.h"
#include "platform/ui/glyph_atlas.h"

namespace rb {
namespace {

constexpr float kWorldLetterPixels = 48;
constexpr float kWedgeStep = 10;  // degrees

constexpr float kKeyCapHeight = 28;
constexpr Color kKeyCapFace{0.95f, 0.95f, 0.92f};
constexpr Color kKeyCapInk{0.1f, 0.11f, 0.16f};

Overlay::Area ToArea(Box2 box) { return {box.low, box.high}; }

std::string_view KeyCaption(std::string_view key) {
  static constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {{"Escape", "Esc"},
                                                                                {"Return", "Enter"},
                                                                                {"Left Shift", "Shift"},
                                                                                {"Left Ctrl", "Ctrl"},
                                                                                {"Mouse Left", "<icon=mouse>L"},
                                                                                {"Mouse Right", "<icon=mouse>R"},
                                                                                {"Left", "<icon=arrow_back>"},
                                                                                {"Right", "<icon=arrow_forward>"},
                                                                                {"Up", "<icon=arrow_upward>"},
                                                                                {"Down", "<icon=arrow_downward>"}};
  for (const auto& [name, caption] : kCaptions) {
    if (name == key) return caption;
  }
  // A key that is not in the table is its own caption; the view then lives only as long as the
  // caller's text.
  return key;
}

}  // namespace

Brush::Brush(Overlay& overlay, GlyphAtlas& atlas, const Placement& where, const Mat4* toWorld)
    : placement(where), overlay_(&overlay), atlas_(&atlas), toWorld_(toWorld), sharpness_(where.pixelsPerUnit()) {}

Brush Brush::ForChild(const Object& child) const {
  Brush brush = *this;
  brush.placement = placement.OfChild(child);
  // Rounds the child's scale to the nearest half, so small changes of scale keep the same glyph
  // size: 1.1 counts as 1 and 1.3 as 1.5. Only the x scale is looked at.
  brush.sharpness_ *= std::ceil(std::abs(child.localScale().x) * 2 - 0.5f) / 2;
  return brush;
}

void Brush::Transform(Vec2 offset, float degrees, float scale) {
  const Vec2 middle = box().center();
  // Read from the right: the middle goes to the origin, is scaled and turned there, then goes back
  // with the offset added. Repeated calls build on one another.
  placement.matrix = placement.matrix * FlatMatrix(middle + offset, degrees, Vec2(scale)) * FlatMatrix(-middle);
}

Overlay& Brush::Ready() const {
  const glm::mat3& flat = placement.matrix;
  // Widens the flat matrix to 4x4: its third column, the shift, becomes the fourth, and z passes
  // through unchanged.
  const Mat4 matrix(Vec4(flat[0], 0), Vec4(flat[1], 0), Vec4(0, 0, 1, 0), Vec4(flat[2].x, flat[2].y, 0, 1));
  overlay_->SetTransform(toWorld_ ? *toWorld_ * matrix : matrix);
  return *overlay_;
}

// Clips stack up in the Overlay, so each Clip needs its own Unclip.
void Brush::Clip() const { overlay_->PushClip(ToArea(placement.OnScreen())); }
void Brush::Unclip() const { overlay_->PopClip(); }

void Brush::Fill(Box2 area, float radius, Color bottom, Color top, float softness) const {
  bottom = bottom * tint;
  top = top * tint;
  if (radius > 0 || softness > 0) return Ready().RoundedRect(ToArea(area), radius, bottom, top, softness);
  // The corners run round from `low`, so the first two take the bottom colour and the last two the
  // top one.
  Ready().Quad({area.low, area.At({1, 0}), area.high, area.At({0, 1})}, {bottom, bottom, top, top});
}

void Brush::Outline(Box2 area, float radius, float width, Color color) const {
  Ready().RoundedOutline(ToArea(area), radius, width, color * tint);
}

void Brush::Disc(Vec2 center, float radius, Color color) const {
  // A square whose corner radius is half its side is a disc.
  Fill(Box2::Around(center, Vec2(radius * 2)), radius, color);
}

void Brush::Ring(Vec2 center, float radius, float width, Color color) const {
  Outline(Box2::Around(center, Vec2(radius * 2)), radius, width, color);
}

void Brush::Wedge(Vec2 center, float radius, float from, float to, Color middle, Color rim) const {
  // The first column of a turned matrix is where the x axis now points, which is the direction of
  // the angle.
  const auto onRim = [&](float degrees) { return center + Vec2(FlatMatrix(Vec2(0), degrees)[0]) * radius; };
  Overlay& overlay = Ready();
  // The last step is cut short at `to`: 0 to 25 degrees gives slices of 10, 10 and 5. Nothing is
  // drawn when `from` is not below `to`.
  for (float start = from; start < to; start += kWedgeStep) {
    // Two corners share the centre, which makes each quad a triangle.
    overlay.Quad({center, center, onRim(start), onRim(std::min(start + kWedgeStep, to))},
                 {middle * tint, middle * tint, rim * tint, rim * tint});
  }
}

void Brush::Picture(Box2 area, const Texture& texture, Color color) const {
  Ready().Image(ToArea(area), texture, color * tint);
}

void Brush::Icon(char32_t icon, Vec2 center, float size, Color color) const {
  // The pen starts half a size back on both axes, which puts the glyph's square around `center`.
  const PlacedLetter letter{icon, Font::kIcons, size, std::nullopt, Vec2(-size / 2)};
  Letters({&letter, 1}, center, color);
}

void Brush::Letter(const PlacedLetter& letter, Vec2 origin, Color color, float outline) const {
  // A canvas in the world has no fixed number of pixels per unit, so its letters share one size.
  // On the screen, size 20 at sharpness 1.5 asks for 30 pixels.
  const float pixels = toWorld_ ? kWorldLetterPixels : letter.size * sharpness_;
  const GlyphAtlas::Glyph& glyph = atlas_->Find(letter.font, letter.letter, pixels, outline);
  const Vec2 pen = origin + letter.pen;
  // Draws without Ready, so the caller must have called it; a run of letters then sets the
  // transform once. The glyph's box is in shares of the letter's size.
  overlay_->Image({pen + glyph.box.low * letter.size, pen + glyph.box.high * letter.size}, atlas_->texture(),
                  color * tint, ToArea(glyph.uv));
}

void Brush::Letters(std::span<const PlacedLetter> letters, Vec2 origin, Color color) const {
  Ready();
  for (const PlacedLetter& letter : letters) {
    // A letter's own colour still fades with the text: alpha 0.8 under 0.5 gives 0.4.
    Letter(letter, origin, letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color, 0);
  }
}

void Brush::LetterBacks(std::span<const PlacedLetter> letters, Vec2 origin, Color color, float outline) const {
  Ready();
  for (const PlacedLetter& letter : letters) Letter(letter, origin, color, outline);
}

void Brush::KeyCap(std::string_view key, Vec2 center) const {
  constexpr float kRadius = 7, kLip = 3, kPadding = 14;
  // Kept between calls to reuse its storage, so two threads must not paint key caps at once.
  static std::vector<PlacedLetter> letters;
  const Vec2 room(200, kKeyCapHeight);
  const Vec2 caption = LayOutText(KeyCaption(key), {.size = 20}, room, letters);
  // A short caption gets a square cap: 10 units and padding make 24, raised to 28. One of 40 gives
  // 54.
  const Box2 cap = Box2::Around(center, {std::max(caption.x + kPadding, kKeyCapHeight), kKeyCapHeight});
  // The dark plate goes first and shows 1 unit around the face and 3 below it.
  Fill({cap.low - Vec2(1, kLip), cap.high + 1.f}, kRadius + 1, kKeyCapInk);
  Fill(cap, kRadius, kKeyCapFace);
  Letters(letters, center - room / 2.f, kKeyCapInk);
}

}  // namespace rb
