#pragma once

#include <unordered_map>

#include "platform/render/texture.h"
#include "platform/ui/font.h"
#include "platform/ui/placement.h"

namespace rb {

// One texture that holds every letter at every size in which it has been painted.
class GlyphAtlas {
 public:
  struct Glyph {
    Box2 box;  // from the pen, in shares of the font size
    Box2 uv;
  };

  // Drawn for a font size of about `pixels`, and fattened on all sides by `outline`, a share of that size.
  const Glyph& Find(Font font, char32_t letter, float pixels, float outline);
  const Texture& texture() const { return texture_; }
  // Whether a letter has been left out since the last Recycle, for want of room.
  bool full() const { return full_; }
  bool empty() const { return glyphs_.empty(); }
  // Call between pictures: starts afresh once it has filled up.
  void Recycle();

 private:
  static constexpr glm::ivec2 kSize{2048, 1024};

  Glyph Add(const fonts::Coverage& coverage, int pixels);

  Texture texture_{Bitmap(kSize.x, kSize.y), Texture::Kind::kSheet};
  std::unordered_map<uint64_t, Glyph> glyphs_;
  glm::ivec2 cursor_{0};
  int rowHeight_ = 0;
  bool full_ = false;
};

}  // namespace rb
