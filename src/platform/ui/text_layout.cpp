/*
 * Turns tagged UTF-8 text into letters with positions. A Reader walks the string, keeps the open
 * tags on stacks and yields styled letters. LayOutText gathers them and has PlaceLines break and
 * align them about zero, at ever smaller scales until the block fits, and only then moves them
 * into the box. PlainText uses the same Reader, so both agree on what is a tag.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/data/codec.h"

namespace rb {
namespace {

constexpr float kLineHeight = 1.2f;  // of the font size
constexpr float kShrinkStep = 0.94f;
// Sizes run 1, 0.94, 0.88 and so on; the 21st try, at about 0.29, is the first below this and is
// kept even if it does not fit.
constexpr float kSmallestScale = 0.3f;
constexpr float kIconDrop = (1 - fonts::kCapHeight) / 2;  // centres an icon on the capitals beside it

// The text must not be empty. A lead byte 0xE2 means three bytes: the mask 0x0F keeps its 2, and
// each byte after it adds six bits. A sequence cut short by the end takes what is left.
char32_t TakeLetter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const size_t length = std::min<size_t>(lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4, text.size());
  char32_t letter = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (size_t i = 1; i < length; ++i) letter = letter << 6 | (text[i] & 0x3F);
  text.remove_prefix(length);
  return letter;
}

std::optional<Color> FindColor(std::string_view name) {
  if (name.starts_with('#')) return Color::FromHex(name);
  if (!Assets::ReadRaw("config/palette").Has(name)) return std::nullopt;
  return FromJson<Color>(name);
}

// Values that tags open and close. Nesting deeper than it holds keeps the innermost.
template <class Value>
class TagStack {
 public:
  explicit TagStack(Value base) { values[0] = base; }
  // Slot 0 keeps the base for good. With 10, 20, 30 and 40 opened in turn, 40 replaces 30, and the
  // next Pop returns to 20.
  void Push(Value value) { values[depth = std::min(depth + 1, kDepth - 1)] = value; }
  void Pop() { depth = std::max(depth - 1, 0); }
  Value top() const { return values[depth]; }

 private:
  static constexpr int kDepth = 4;
  Value values[kDepth];
  int depth = 0;
};

// Walks a text, and gives each letter the style that the tags before it ask for.
class Reader {
 public:
  Reader(std::string_view text, const TextStyle& style) : rest(text), fonts(style.font), sizes(style.size) {}

  // `bytes` is what spells the letter; an icon has none.
  bool Next(PlacedLetter& letter, std::string_view& bytes) {
    std::optional<char32_t> icon;
    while (!icon && TakeTag(icon)) continue;
    // An icon tag may end the text, so an empty rest stops the walk only when no icon is waiting.
    if (!icon && rest.empty()) return false;
    const std::string_view before = rest;
    letter = {icon ? *icon : TakeLetter(rest), icon ? Font::kIcons : fonts.top(), sizes.top(), colors.top()};
    bytes = before.substr(0, before.size() - rest.size());
    return true;
  }

 private:
  // On failure `rest` is left untouched, so Next reads the "<" as an ordinary letter. "<size=55>"
  // splits into "size" and "55"; "<b>" has no "=" and gets an empty value.
  bool TakeTag(std::optional<char32_t>& icon) {
    if (!rest.starts_with('<')) return false;
    const size_t end = rest.find('>');
    if (end == std::string_view::npos) return false;
    const std::string_view tag = rest.substr(1, end - 1);
    const size_t equals = std::min(tag.find('='), tag.size());
    if (!Obey(tag.substr(0, equals), tag.substr(std::min(equals + 1, tag.size())), icon)) return false;
    rest.remove_prefix(end + 1);
    return true;
  }

  bool Obey(std::string_view name, std::string_view value, std::optional<char32_t>& icon) {
    const auto is = [&](std::string_view tag) {
      return std::ranges::equal(name, tag, [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    if (is("size")) {
      float size = 0;
      std::from_chars(value.data(), value.data() + value.size(), size);
      // A value that does not parse leaves 0 and is refused here; written this way, the test
      // refuses NaN as well.
      if (!(size > 0)) return false;
      sizes.Push(size);
    } else if (is("color")) {
      const std::optional<Color> color = FindColor(value);
      if (!color) return false;
      colors.Push(color);
    } else if (is("icon")) {
      icon = fonts::FindIcon(value);
      return icon.has_value();
    } else if (is("b")) {
      fonts.Push(Font::kBlack);
    } else if (is("/size")) {
      sizes.Pop();
    } else if (is("/color")) {
      colors.Pop();
    } else if (is("/b")) {
      fonts.Pop();
    } else {
      return false;
    }
    return true;
  }

  std::string_view rest;
  TagStack<Font> fonts;
  TagStack<float> sizes;
  TagStack<std::optional<Color>> colors{std::nullopt};
};

float Width(const PlacedLetter& letter) { return fonts::Advance(letter.font, letter.letter) * letter.size; }

struct Line {
  size_t end;   // past its last letter
  size_t next;  // the first letter of the line after it
  float width;
  float size;  // of its largest letter
};

// A line breaks at its last space once it passes `room`; a single long word stays whole, but a web
// address can break before each "/" or "&", though never inside its "://".
Line NextLine(const std::vector<PlacedLetter>& letters, size_t first, float room) {
  // A blank line has only its newline to take a size from; without it the line would have no
  // height.
  Line line{first, first, 0, letters[first].letter == '\n' ? letters[first].size : 0};
  std::optional<Line> atSpace;
  for (; line.end < letters.size() && letters[line.end].letter != '\n'; ++line.end) {
    const PlacedLetter& letter = letters[line.end];
    if (letter.letter == ' ') atSpace = Line{line.end, line.end + 1, line.width, line.size};
    const bool joinsAddress = (letter.letter == '/' || letter.letter == '&') && line.end > first &&
                              letters[line.end - 1].letter != '/' && letters[line.end - 1].letter != ':';
    // A break at a space has `next` one past `end`, while one inside an address drops no letter
    // and has them equal. An address break may therefore replace an earlier address break, but not
    // a space.
    if (joinsAddress && (!atSpace || atSpace->next == atSpace->end))
      atSpace = Line{line.end, line.end, line.width, line.size};
    line.width += Width(letter);
    line.size = std::max(line.size, letter.size);
    // The width is tested with this letter already added, so a space that itself overflows still
    // ends the line.
    if (line.width > room && atSpace) return *atSpace;
  }
  // Skips the newline. After the last line this is one past the end of the letters, so callers
  // must compare with less-than, not equality.
  line.next = line.end + 1;
  return line;
}

// Sets the pens of lines that hang from y = 0 and are aligned about x = 0. Returns the size of the block.
Vec2 PlaceLines(std::vector<PlacedLetter>& letters, float room, float align) {
  Vec2 block(0);
  for (size_t first = 0; first < letters.size();) {
    const Line line = NextLine(letters, first, room);
    // The first line adds only the height of its capitals, so that the block's top touches them;
    // later lines add 1.2 times their largest letter.
    block = {std::max(block.x, line.width), block.y + line.size * (first == 0 ? fonts::kCapHeight : kLineHeight)};
    float x = -line.width * align;
    for (; first < line.end; ++first) {
      PlacedLetter& letter = letters[first];
      letter.pen = {x, -block.y - (letter.font == Font::kIcons ? kIconDrop * letter.size : 0)};
      x += Width(letter);
    }
    first = line.next;
  }
  return block;
}

}  // namespace

Vec2 LayOutText(std::string_view text, const TextStyle& style, Vec2 box, std::vector<PlacedLetter>& letters) {
  letters.clear();
  Reader reader(text, style);
  PlacedLetter read;
  for (std::string_view bytes; reader.Next(read, bytes);) letters.push_back(read);

  float scale = 1;
  Vec2 block(0);
  for (;; scale *= kShrinkStep) {
    // Letters are measured at full size, so the room grows instead: a box 300 wide at scale 0.94
    // gives lines about 319.
    block = PlaceLines(letters, style.wrap ? box.x / scale : INFINITY, style.align.x) * scale;
    if ((block.x <= box.x && block.y <= box.y) || scale < kSmallestScale) break;
  }

  // Must wait until the last try, as line breaking needs the spaces and newlines. Those skipped at
  // a break were given no pen.
  std::erase_if(letters, [](const PlacedLetter& letter) { return letter.letter <= ' '; });
  // The top of the block. A block 40 high, centred in a box 100 high, hangs from 30 + 40 = 70 down
  // to 30.
  const Vec2 origin(box.x * style.align.x, (box.y - block.y) * style.align.y + block.y);
  for (PlacedLetter& letter : letters) {
    letter.pen = origin + letter.pen * scale;
    letter.size *= scale;
  }
  return block;
}

std::string PlainText(std::string_view text) {
  std::string plain;
  Reader reader(text, {});
  PlacedLetter letter;
  for (std::string_view bytes; reader.Next(letter, bytes);) plain += bytes;
  return plain;
}

}  // namespace rb
