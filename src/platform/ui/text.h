#pragma once

#include "platform/data/json.h"
#include "platform/ui/rect.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/widget.h"

namespace rb {

// A label. It shrinks rather than run out of its rectangle. Tags: <size=55>, <color=#FF3F31>, <b>, <icon=pause>.
class Text : public Widget {
 public:
  static void Describe(Schema<Text>& type);

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  void SetNumber(int number);
  void SetAlpha(float alpha) { color.a = alpha; }

  void Paint(const Brush& brush) const override;

  Color color;
  Font font = Font::kBold;
  float size = 32;  // canvas units
  Anchor align = Anchor::kCenter;
  bool wrap = false;
  bool outline = false;  // a dark rim, for text that stands over the game

 private:
  void ReadText(Json text);
  float alpha() const { return color.a; }

  std::string text_;

  // The last layout, and what it was made for.
  mutable std::vector<PlacedLetter> letters_;
  mutable std::optional<std::pair<TextStyle, Vec2>> laidOutFor_;
};

}  // namespace rb
