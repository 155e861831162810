/*
 * Keeps a label's string and lays it out only when it is painted. Paint compares the style and box
 * with those the cached letters were made for, and lays the text out again if they differ. Colour
 * and outline are left out of that comparison, since they are applied while drawing.
 */
#include "platform/ui/text.h"

#include "platform/scene/schema.h"
#include "platform/ui/brush.h"

namespace rb {
namespace {

constexpr Color kRimColor{0.05f, 0.06f, 0.11f};
constexpr float kRimWidth = 0.07f;  // of the font size
constexpr float kRimDrop = 0.03f;

}  // namespace

void Text::Describe(Schema<Text>& type) {
  type.Property("text", &Text::text, &Text::ReadText)
      .Field("color", &Text::color)
      .Property("alpha", &Text::alpha, &Text::SetAlpha)
      .Field("font", &Text::font)
      .Field("size", &Text::size)
      .Field("align", &Text::align)
      .Field("wrap", &Text::wrap)
      .Field("outline", &Text::outline)
      .Operation("SetText", &Text::ReadText);
}

void Text::ReadText(Json text) { SetText(text.isNumber() ? text.Dump() : text.AsString()); }

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  // The cached key holds only style and box, so a new string has to drop it here or the old
  // letters would stay.
  laidOutFor_.reset();
}

void Text::SetNumber(int number) { SetText(fmt::format_int(number).c_str()); }

void Text::Paint(const Brush& brush) const {
  const std::pair wanted(TextStyle{font, size, AnchorShares(align).center(), wrap}, brush.box().size());
  if (laidOutFor_ != wanted) {
    LayOutText(text_, wanted.first, wanted.second, letters_);
    laidOutFor_ = wanted;
  }
  if (outline) {
    // The rims go down before the letters, so that the letters lie on top.
    brush.LetterBacks(letters_, brush.box().low - Vec2(0, size * kRimDrop), kRimColor.WithAlpha(color.a), kRimWidth);
  }
  brush.Letters(letters_, brush.box().low, color);
}

}  // namespace rb
