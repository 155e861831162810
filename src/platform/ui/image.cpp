/*
 * Paints a tinted sprite into the part of its box that the fill amount gives, and decides whether
 * a finger is caught, which does not depend on the colour.
 */
#include "platform/ui/image.h"

#include "platform/scene/schema.h"
#include "platform/ui/brush.h"

namespace rb {

void Image::Describe(Schema<Image>& type) {
  type.Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Property("alpha", &Image::alpha, &Image::SetAlpha)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillsUp", &Image::fillsUp)
      .Field("touchable", &Image::touchable)
      .Operation("SetSprite", &Image::SetSprite);
}

void Image::Paint(const Brush& inherited) const {
  if (color.a <= 0 || fillAmount <= 0) return;
  Brush brush = inherited;
  brush.tint = brush.tint * color;
  const float share = std::min(fillAmount, 1.f);
  // The low corner stays put: a share of 0.25 gives the lowest quarter with fillsUp, otherwise the
  // left one.
  sprite.Paint(brush, {brush.box().low, brush.box().At(fillsUp ? Vec2(1, share) : Vec2(share, 1))});
}

bool Image::Catches(const Placement& placement, Vec2 pixel) const {
  return touchable && placement.Contains(pixel) && (!hitFilter || hitFilter(pixel));
}

}  // namespace rb
