#pragma once

#include <functional>

#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace rb {

// A sprite that fills its rectangle.
class Image : public Widget {
 public:
  static void Describe(Schema<Image>& type);

  void SetAlpha(float alpha) { color.a = alpha; }
  void SetSprite(Sprite value) { sprite = std::move(value); }

  void Paint(const Brush& brush) const override;
  bool Catches(const Placement& placement, Vec2 pixel) const override;

  Sprite sprite;
  Color color;           // multiplies the sprite's own
  float fillAmount = 1;  // the share of its width, or of its height, that it fills
  bool fillsUp = false;
  bool touchable = false;  // takes the fingers that land on it, even while it is clear
  // Asked about every finger inside a touchable image; false lets it through.
  std::function<bool(Vec2 pixel)> hitFilter;

 private:
  float alpha() const { return color.a; }
};

}  // namespace rb
