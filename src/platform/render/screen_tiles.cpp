/*
 * Finds the parts of the screen where the interface differs from the picture before. Update walks
 * the overlay's triangles in drawing order, mixes a digest of each into the tiles under its
 * bounding box, compares the tiles with those of the last call, and joins the flagged ones into
 * rectangles. The digests are carried from call to call, so Update must run once for each picture
 * that is really drawn.
 */
#include "platform/render/screen_tiles.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/render/texture.h"

namespace rb {
namespace {

constexpr uint64_t kEmpty = 0x6a09e667f3bcc909;
constexpr float kNoTexture = -1000;  // texture coordinates below it, as the overlay's shader reads them

uint64_t Mix(uint64_t digest, uint64_t value) {
  // The result depends on the order of the values, so two overlapping shapes that trade places
  // change it. The shift brings high bits down, which a multiplication alone never does.
  digest = (digest ^ value) * 0x9e3779b97f4a7c15;
  return digest ^ (digest >> 29);
}

uint64_t Mix(uint64_t digest, const Overlay::Point& point) {
  uint32_t words[5];
  std::memcpy(words, &point.position, 8);  // its depth is the renderer's
  std::memcpy(words + 2, &point.uv, 8);
  std::memcpy(words + 4, point.color.data(), 4);
  digest = Mix(digest, uint64_t{words[0]} << 32 | words[1]);
  digest = Mix(digest, uint64_t{words[2]} << 32 | words[3]);
  return Mix(digest, words[4]);
}

// Flagged tiles, joined into rectangles: runs along each row, and runs of the same width one above the other.
std::vector<Overlay::Area> Rectangles(const std::vector<uint8_t>& flags, glm::ivec2 tiles, glm::ivec2 pixels) {
  // In tiles; right and top are one past the end.
  struct Open {
    int left, right, bottom, top;
  };
  std::vector<Open> done, open, next;
  // One row more than there are: it finds no runs, so whatever is still open moves to done.
  for (int y = 0; y <= tiles.y; ++y) {
    next.clear();
    for (int x = 0; y < tiles.y && x < tiles.x;) {
      if (!flags[y * tiles.x + x]) {
        ++x;
        continue;
      }
      const int left = x;
      while (x < tiles.x && flags[y * tiles.x + x]) ++x;
      const auto below =
          std::ranges::find_if(open, [&](const Open& run) { return run.left == left && run.right == x; });
      // Tiles 1 and 2 flagged in rows 0 and 1, and tile 1 alone in row 2, give two rectangles:
      // columns 1 to 3 over rows 0 to 2, and columns 1 to 2 over rows 2 to 3.
      if (below != open.end()) {
        next.push_back({left, x, below->bottom, y + 1});
        open.erase(below);
      } else {
        next.push_back({left, x, y, y + 1});
      }
    }
    done.insert(done.end(), open.begin(), open.end());
    std::swap(open, next);
  }
  std::vector<Overlay::Area> areas;
  for (const Open& run : done) {
    const glm::ivec2 low(run.left, run.bottom), high(run.right, run.top);
    areas.push_back({Vec2(low * ScreenTiles::kTile), Vec2(glm::min(high * ScreenTiles::kTile, pixels))});
  }
  return areas;
}

}  // namespace

void ScreenTiles::Update(const Overlay& overlay, glm::ivec2 pixels) {
  ++pictures;
  // Rounded up, so 100 pixels need 4 tiles; Rectangles cuts the last one back from 128 to 100.
  const glm::ivec2 counts = (pixels + kTile - 1) / kTile;
  // The size test further down would not notice a change from 4 by 3 tiles to 3 by 4, both 12.
  if (counts != tiles) digests.clear();
  tiles = counts;
  std::vector<uint64_t> now(static_cast<size_t>(tiles.x * tiles.y), kEmpty);
  std::vector<uint8_t> used(now.size(), 0);
  reach_.clear();

  const std::vector<Overlay::Point>& points = overlay.points();
  const std::vector<uint32_t>& indices = overlay.indices();
  for (const Overlay::Batch& batch : overlay.batches()) {
    uint64_t plain = kEmpty;
    Overlay::Area bounds{Vec2(0), Vec2(pixels)};
    if (batch.clipped) {
      // As the scissor cuts.
      const glm::ivec2 low = glm::round(batch.clip.low), high = glm::round(batch.clip.high);
      bounds = {glm::max(bounds.low, Vec2(low)), glm::min(bounds.high, Vec2(high))};
      plain = Mix(Mix(plain, std::bit_cast<uint64_t>(low)), std::bit_cast<uint64_t>(high));
    }
    // Plain shapes join any batch, but its texture does not change them.
    uint64_t textured = Mix(plain, std::bit_cast<uintptr_t>(batch.texture));
    // Version 0 stands for pixels that cannot be known. The inverted picture count differs at each
    // Update, so tiles under such a texture come out as changed.
    if (batch.texture) textured = Mix(textured, batch.texture->version() ? batch.texture->version() : ~pictures);
    // Starts inside out, so that the first triangle sets it; if none counts, it stays so and
    // becomes an empty area below.
    Overlay::Area reach{Vec2(pixels), Vec2(0)};
    for (uint32_t i = batch.first; i + 2 < batch.first + batch.count; i += 3) {
      const Overlay::Point &a = points[indices[i]], &b = points[indices[i + 1]], &c = points[indices[i + 2]];
      // The bounding box may take in tiles that the triangle itself misses, which costs some
      // redrawing but loses no change.
      const Vec2 low = glm::max(glm::min(Vec2(a.position), glm::min(Vec2(b.position), Vec2(c.position))), bounds.low);
      const Vec2 high = glm::min(glm::max(Vec2(a.position), glm::max(Vec2(b.position), Vec2(c.position))), bounds.high);
      if (low.x >= high.x || low.y >= high.y) continue;
      reach = {glm::min(reach.low, low), glm::max(reach.high, high)};
      const bool isPlain = a.uv.x < kNoTexture && b.uv.x < kNoTexture && c.uv.x < kNoTexture;
      const uint64_t digest = Mix(Mix(Mix(isPlain ? plain : textured, a), b), c);
      const glm::ivec2 first = glm::floor(low / float(kTile));
      // A shape that ends at pixel 64 of a screen 64 wide would reach tile 2, but the last tile is
      // 1.
      const glm::ivec2 last = glm::min(glm::ivec2(glm::floor(high / float(kTile))), tiles - 1);
      for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
          const size_t tile = static_cast<size_t>(y * tiles.x + x);
          now[tile] = Mix(now[tile], digest);
          used[tile] = 1;
        }
      }
    }
    reach_.push_back(reach.low.x < reach.high.x ? reach : Overlay::Area{Vec2(0), Vec2(0)});
  }

  // Without digests to compare, as at first or after Forget, all tiles count as changed. A tile
  // that lost its last shape is back at the empty digest and so differs too.
  std::vector<uint8_t> differs(now.size(), 1);
  if (digests.size() == now.size()) {
    for (size_t tile = 0; tile < now.size(); ++tile) differs[tile] = now[tile] != digests[tile];
  }
  changed_ = Rectangles(differs, tiles, pixels);
  shown_ = Rectangles(used, tiles, pixels);
  digests = std::move(now);
}

}  // namespace rb
