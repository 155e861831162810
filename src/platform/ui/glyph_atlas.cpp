#include "platform/ui/glyph_atlas.h"

namespace rb {
namespace {

// Small letters are drawn at their exact size; large ones share a few sizes, and the largest are stretched.
int SizeFor(float pixels) {
  const float step = pixels < 40 ? 1 : pixels < 96 ? 8 : 32;
  return RoundToInt(std::clamp(std::ceil(pixels / step - 0.25f) * step, 4.f, 224.f));
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(Font font, char32_t letter, float pixels, float outline) {
  const int size = SizeFor(pixels);
  const uint64_t key = uint64_t{letter} << 32 | size << 16 | RoundToInt(outline * 100) << 8 | static_cast<int>(font);
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) entry->second = Add(fonts::Rasterise(font, letter, size, outline), size);
  return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const fonts::Coverage& coverage, int pixels) {
  // With a clear rim, which smooth sampling reaches into.
  const glm::ivec2 size = coverage.size + 2;
  if (cursor_.x + size.x > kSize.x) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
  full_ |= cursor_.y + size.y > kSize.y;
  if (full_) return {};

  Bitmap picture(size.x, size.y, {255, 255, 255, 0});
  for (int y = 0; y < coverage.size.y; ++y) {
    for (int x = 0; x < coverage.size.x; ++x) picture.at(x + 1, y + 1)[3] = coverage.alphas[y * coverage.size.x + x];
  }
  texture_.Update(cursor_.x, cursor_.y, picture);

  const Vec2 low(coverage.topLeft.x - 1, coverage.topLeft.y + 1 - size.y);
  const Box2 texels{Vec2(cursor_.x, cursor_.y + size.y), Vec2(cursor_.x + size.x, cursor_.y)};
  cursor_.x += size.x;
  rowHeight_ = std::max(rowHeight_, size.y);
  const auto em = static_cast<float>(pixels);
  return {{low / em, (low + Vec2(size)) / em}, {texels.low / Vec2(kSize), texels.high / Vec2(kSize)}};
}

void GlyphAtlas::Recycle() {
  if (!std::exchange(full_, false)) return;
  glyphs_.clear();
  // Wiped: a letter's rim is clear, but smooth sampling of a letter drawn at other than its own size reaches past it.
  texture_.SetBitmap(Bitmap(kSize.x, kSize.y));
  cursor_ = {0, 0};
  rowHeight_ = 0;
}

}  // namespace rb
