#include "platform/ui/brush.h"

namespace rb {

// TODO(#2): paint through the renderer's overlay.
void Brush::Transform(Vec2, float, float) {}
void Brush::Fill(Box2, float, Color, Color, float) const {}
void Brush::Outline(Box2, float, float, Color) const {}
void Brush::Disc(Vec2, float, Color) const {}
void Brush::Ring(Vec2, float, float, Color) const {}
void Brush::Wedge(Vec2, float, float, float, Color, Color) const {}
void Brush::Picture(Box2, const Texture&, Color) const {}
void Brush::Icon(char32_t, Vec2, float, Color) const {}
void Brush::Letters(std::span<const PlacedLetter>, Vec2, Color) const {}
void Brush::LetterBacks(std::span<const PlacedLetter>, Vec2, Color, float) const {}
void Brush::KeyCap(std::string_view, Vec2) const {}

}  // namespace rb
