/*
 * Measures letters and turns them into alpha pictures with FreeType. The faces, the icon names and
 * a cache of advances live in one shared object that is made at first use. Rasterise sets the size
 * on a shared face before it loads a letter, so calls must not overlap between threads.
 */
#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <map>
#include <sstream>
#include <unordered_map>

#include "platform/base/error.h"
#include "platform/data/assets.h"

namespace rb::fonts {
namespace {

// In the order of the Font enumerators, which index the faces. kSegments has no entry and must be
// turned into kBlack before a face is looked up.
constexpr const char* kFiles[] = {"regular.otf", "bold.otf", "black.otf", "icons.ttf"};

// The open fonts, for as long as the process lives.
class Faces {
 public:
  static Faces& Get() {
    static Faces faces;
    return faces;
  }

  FT_Face Of(Font font) const { return faces_[static_cast<int>(font)]; }

  FT_Library library = nullptr;
  std::map<std::string, char32_t, std::less<>> icons;
  std::unordered_map<uint32_t, float> advances;

 private:
  Faces() {
    if (FT_Init_FreeType(&library)) Fail("the font library cannot be started");
    for (size_t i = 0; i < faces_.size(); ++i) {
      const std::string file = fmt::format("fonts/{}", kFiles[i]);
      if (FT_New_Face(library, Assets::Path(file).c_str(), 0, &faces_[i])) Fail("the font {} cannot be read", file);
    }
    std::istringstream list(Assets::ReadBytes("fonts/icons.txt"));
    uint32_t code = 0;
    // Pairs of a name and a hexadecimal code; reading ends at the first pair that does not parse,
    // and the first of two equal names wins.
    for (std::string name; list >> name >> std::hex >> code;) icons.emplace(name, code);
  }
  // This closes the faces of the library as well.
  ~Faces() { FT_Done_FreeType(library); }

  std::array<FT_Face, std::size(kFiles)> faces_{};
};

char32_t SegmentFor(char32_t letter) { return letter == '1' ? 'I' : letter; }

}  // namespace

float Advance(Font font, char32_t letter) {
  if (font == Font::kSegments) return Advance(Font::kBlack, SegmentFor(letter));
  Faces& faces = Faces::Get();
  // The font takes the two low bits, enough for the four real faces: a bold "A" is 65 * 4 + 1 =
  // 261.
  const auto [entry, isNew] = faces.advances.try_emplace(letter << 2 | static_cast<uint32_t>(font));
  if (isNew) {
    const FT_Face face = faces.Of(font);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, letter), FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units, so 600 in a face of 1000 units per em is 0.6. A failed
    // lookup leaves 0, which is cached too.
    entry->second = static_cast<float>(advance) / face->units_per_EM;
  }
  return entry->second;
}

std::optional<char32_t> FindIcon(std::string_view name) {
  const auto& icons = Faces::Get().icons;
  const auto found = icons.find(name);
  return found == icons.end() ? std::nullopt : std::optional(found->second);
}

Coverage Rasterise(Font font, char32_t letter, int pixels, float outline) {
  constexpr float kUnitsPerPixel = 64;
  if (font == Font::kSegments) return Rasterise(Font::kBlack, SegmentFor(letter), pixels, outline);
  const FT_Face face = Faces::Get().Of(font);
  FT_Glyph glyph = nullptr;
  FT_Set_Pixel_Sizes(face, 0, pixels);
  // FT_Get_Glyph hands out a copy that belongs to this function, so from here on it has to reach
  // FT_Done_Glyph.
  if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING) || FT_Get_Glyph(face->glyph, &glyph)) return {};
  if (FT_Stroker stroker = nullptr; outline > 0 && !FT_Stroker_New(Faces::Get().library, &stroker)) {
    // The radius is in 64ths of a pixel: an outline of 0.05 at 40 pixels is 2 pixels, or 128.
    FT_Stroker_Set(stroker, RoundToInt(outline * pixels * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border, and replaces the glyph by it, freeing the old one.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
  }

  Coverage coverage;
  // On success the bitmap replaces the outline in `glyph`; on failure the outline stays, so the
  // release below suits both.
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    coverage = {{drawn.bitmap.width, drawn.bitmap.rows}, {drawn.left, drawn.top}, {}};
    for (int row = 0; row < coverage.size.y; ++row) {
      const uint8_t* first = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
      coverage.alphas.insert(coverage.alphas.end(), first, first + coverage.size.x);
    }
  }
  FT_Done_Glyph(glyph);
  return coverage;
}

}  // namespace rb::fonts
