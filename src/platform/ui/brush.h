#pragma once

#include <span>
#include <string_view>

#include "platform/math/color.h"
#include "platform/ui/placement.h"
#include "platform/ui/text_layout.h"

namespace rb {

class GlyphAtlas;
class Overlay;
class Texture;

// Paints in the units of one object of a canvas, in the tint that it has inherited.
class Brush {
 public:
  // `toWorld` places a canvas that stands in the world; null on the screen.
  Brush(Overlay& overlay, GlyphAtlas& atlas, const Placement& placement, const Mat4* toWorld = nullptr);

  const Box2& box() const { return placement.box; }
  Brush ForChild(const Object& child) const;
  Vec2 PixelsOf(Vec2 size) const { return size * std::max(sharpness_, 0.25f); }
  // Moves, turns and scales about the middle of the box.
  void Transform(Vec2 offset, float degrees, float scale);
  // Keeps all painting inside the box until Unclip; only on the screen.
  void Clip() const;
  void Unclip() const;

  void Fill(Box2 area, float radius, Color color) const { Fill(area, radius, color, color); }
  // The edge fades over `softness` units.
  void Fill(Box2 area, float radius, Color bottom, Color top, float softness = 0) const;
  void Outline(Box2 area, float radius, float width, Color color) const;
  void Disc(Vec2 center, float radius, Color color) const;
  void Ring(Vec2 center, float radius, float width, Color color) const;
  // A slice of a disc, from and to angles that run anticlockwise from the right.
  void Wedge(Vec2 center, float radius, float from, float to, Color middle, Color rim) const;
  void Picture(Box2 area, const Texture& texture, Color color) const;
  // A glyph of the icon font, `size` units across.
  void Icon(char32_t icon, Vec2 center, float size, Color color) const;
  void Letters(std::span<const PlacedLetter> letters, Vec2 origin, Color color) const;
  // The letters in one colour, fattened by a share of their size: an outline or a shadow.
  void LetterBacks(std::span<const PlacedLetter> letters, Vec2 origin, Color color, float outline) const;
  // A little key cap with the key's name on it.
  void KeyCap(std::string_view key, Vec2 center) const;

  Placement placement;
  Color tint;

 private:
  Overlay& Ready() const;
  void Letter(const PlacedLetter& letter, Vec2 origin, Color color, float outline) const;

  Overlay* overlay_;
  GlyphAtlas* atlas_;
  const Mat4* toWorld_;
  // Pixels per unit, without what Transform adds: letters are not rasterised anew for every step of an animation.
  float sharpness_;
};

}  // namespace rb
