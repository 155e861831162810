/*
 * Reads the small language of space-separated words that describes boxes, and supplies the
 * splitter and number readers that portraits use too. Words::Read looks a word up in a table of
 * meanings, and tries what is not there as a joint and then as a colour. Words act on the box in
 * turn, so a later one can override an earlier one. Malformed numbers, faces and axes end in Fail.
 */
#include "platform/render/words.h"

#include <charconv>

#include "platform/data/codec.h"

namespace rb {
namespace {

float ReadNumber(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  // The number must fill the whole text: "12px" stops at the p and is refused. A leading plus sign
  // is refused too.
  if (text.empty() || std::from_chars(text.data(), end, value).ptr != end) Fail("\"{}\" is not a number", text);
  return value;
}

// A letter's place in kOrder is its bit: "lt" gives 1 + 8 = 9. Repeating a letter changes nothing.
unsigned ReadFaces(std::string_view letters) {
  constexpr std::string_view kOrder = "lrbtkf";
  unsigned faces = 0;
  for (const char letter : letters) {
    if (kOrder.find(letter) == kOrder.npos) Fail("the face \"{}\" is none of {}", letter, kOrder);
    faces |= 1u << kOrder.find(letter);
  }
  return faces;
}

void ReadCylinder(Box& box, std::string_view axis) {
  if (!axis.empty() && axis != "x" && axis != "y" && axis != "z") Fail("\"{}\" is no axis", axis);
  box.form = Box::Form::kCylinder;
  // The check above leaves just x, y or z, so the subtraction gives 0 to 2. Without an axis the
  // cylinder stands along y.
  box.axis = axis.empty() ? 1 : axis[0] - 'x';
}

// A plain function pointer suffices because the lambdas capture nothing, which also lets the table
// be constexpr.
struct Meaning {
  std::string_view name;
  void (*apply)(Words&, const Word&);
};

// Order matters for words that share a field: "faces=lr skip=l" leaves the r face, but "skip=l
// faces=lr" leaves both. Of several forms the last one wins.
constexpr Meaning kMeanings[] = {
    {"base", [](Words& w, const Word&) { w.box.base = true; }},
    {"rx", [](Words& w, const Word& word) { w.box.rotation.x = word.number(); }},
    {"ry", [](Words& w, const Word& word) { w.box.rotation.y = word.number(); }},
    {"rz", [](Words& w, const Word& word) { w.box.rotation.z = word.number(); }},
    {"mx", [](Words& w, const Word&) { w.mirrorX = true; }},
    {"mz", [](Words& w, const Word&) { w.mirrorZ = true; }},
    {"taper", [](Words& w, const Word& word) { w.box.taper = word.pair(); }},
    {"shift", [](Words& w, const Word& word) { w.box.shift = word.pair(); }},
    {"wedge", [](Words& w, const Word&) { w.box.form = Box::Form::kWedge; }},
    {"cyl", [](Words& w, const Word& word) { ReadCylinder(w.box, word.value); }},
    {"ball", [](Words& w, const Word&) { w.box.form = Box::Form::kBall; }},
    {"sides", [](Words& w, const Word& word) { w.box.sides = std::clamp(RoundToInt(word.number()), 3, 64); }},
    {"glow", [](Words& w, const Word&) { w.box.surface.shine = Shine::kAlways; }},
    {"lit", [](Words& w, const Word&) { w.box.surface.shine = Shine::kAtNight; }},
    {"window", [](Words& w, const Word&) { w.box.surface.shine = Shine::kWindow; }},
    {"glass", [](Words& w, const Word&) { w.box.surface.glass = true; }},
    {"tex", [](Words& w, const Word& word) { w.box.surface.texture = word.value; }},
    {"fit", [](Words& w, const Word&) { w.box.surface.fit = true; }},
    {"flat", [](Words& w, const Word&) { w.box.surface.flat = true; }},
    {"faces", [](Words& w, const Word& word) { w.box.faces = ReadFaces(word.value); }},
    {"skip", [](Words& w, const Word& word) { w.box.faces &= ~ReadFaces(word.value); }},
    {"solid", [](Words& w, const Word&) { w.box.solid = true; }},
    {"hidden", [](Words& w, const Word&) { w.box.hidden = true; }},
    {"tag", [](Words& w, const Word& word) { w.box.tag = word.value; }},
};

}  // namespace

float Word::number() const { return ReadNumber(value); }

// "3" gives (3, 3) and "3,4" gives (3, 4); "3," fails, because the empty half is not a number.
Vec2 Word::pair() const {
  const size_t comma = value.find(',');
  return comma == value.npos ? Vec2(number())
                             : Vec2(ReadNumber(value.substr(0, comma)), ReadNumber(value.substr(comma + 1)));
}

// The words are views into `text`, which must outlive them.
std::vector<Word> SplitWords(std::string_view text) {
  std::vector<Word> words;
  while (!text.empty()) {
    const std::string_view word = text.substr(0, text.find(' '));
    // The last word has no space after it, so the step is limited to what is left.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    const size_t equals = word.find('=');
    // Several spaces in a row make empty words, which are dropped. The first equals sign divides:
    // "a=b=c" is the name a with the value b=c.
    if (!word.empty()) words.push_back({word.substr(0, equals), equals == word.npos ? "" : word.substr(equals + 1)});
  }
  return words;
}

Color ReadShade(std::string_view text) {
  // Splits at the last star and reads the rest by recursion, so factors multiply: a colour
  // followed by "*0.5*0.5" is scaled by 0.25. The alpha is left as it was.
  const size_t star = text.rfind('*');
  if (star == text.npos) return FromJson<Color>(text);
  const Color color = ReadShade(text.substr(0, star));
  return (color * ReadNumber(text.substr(star + 1))).WithAlpha(color.a);
}

void Words::Read(std::string_view text) {
  for (const Word& word : SplitWords(text)) {
    // The table comes first, so a colour can't share its name with one of these words.
    if (const Meaning* meaning = std::ranges::find(kMeanings, word.name, &Meaning::name);
        meaning != std::end(kMeanings)) {
      meaning->apply(*this, word);
    } else if (word.name.starts_with('@')) {
      joint = word.name.substr(1);
    } else if (!word.value.empty()) {
      // A word with a value can't be a colour, so it is reported by name. A misspelt word without
      // one goes on to ReadShade.
      Fail("unknown word \"{}\"", word.name);
    } else {
      box.surface.color = ReadShade(word.name);
    }
  }
}

}  // namespace rb
