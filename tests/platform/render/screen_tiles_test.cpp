/*
 * Feeds the same small interface to ScreenTiles again and again, with one thing altered between
 * updates, and checks which areas it reports as changed and which as shown. The tiles remember the
 * update before, so the order of the steps matters: each result is the difference from the last
 * call. No picture is drawn; the areas themselves are summed or probed at points inside the
 * shapes.
 */
#include "platform/render/screen_tiles.h"

#include <gtest/gtest.h>

#include "platform/render/texture.h"

namespace rb {
namespace {

constexpr glm::ivec2 kScreen{320, 200};

// Adds up areas without looking for overlaps, so a sum equal to the screen's stands for full cover
// as long as the areas lie apart.
float AreaOf(const std::vector<Overlay::Area>& areas) {
  float sum = 0;
  for (const Overlay::Area& area : areas) sum += (area.high.x - area.low.x) * (area.high.y - area.low.y);
  return sum;
}

// Low edges count as inside and high ones do not, so a point on the border of two neighbours
// belongs to one of them.
bool Covers(const std::vector<Overlay::Area>& areas, Vec2 point) {
  return std::ranges::any_of(areas, [&](const Overlay::Area& area) {
    return point.x >= area.low.x && point.y >= area.low.y && point.x < area.high.x && point.y < area.high.y;
  });
}

// A panel at the left and a label on the right, each within two tiles, and an image at the bottom.
struct Screen {
  Color panel = colors::kWhite;
  bool label = true;
  Texture picture{Bitmap(4, 4), Texture::Kind::kSheet};

  // Builds the whole interface anew, as a frame does, and leaves it to the tiles to find what
  // differs. The tiles are returned so that a check can follow in the same expression.
  const ScreenTiles& UpdateOn(ScreenTiles& tiles, glm::ivec2 pixels = kScreen) {
    overlay.Clear(true);
    overlay.Fill({{10, 10}, {50, 50}}, panel);
    if (label) overlay.RoundedRect({{200, 100}, {250, 120}}, 4, Color(0, 0, 0, 0.5f));
    overlay.Image({{100, 140}, {130, 160}}, picture, colors::kWhite);
    tiles.Update(overlay, pixels);
    return tiles;
  }
  Overlay overlay;
};

TEST(ScreenTiles, OnlyWhatChangedIsDrawnAgainAndOnlyWhereShapesLieIsShown) {
  ScreenTiles tiles;
  Screen screen;
  EXPECT_EQ(AreaOf(screen.UpdateOn(tiles).changed()), kScreen.x * kScreen.y);  // the first time: everything
  EXPECT_TRUE(Covers(tiles.shown(), {30, 30}));
  EXPECT_TRUE(Covers(tiles.shown(), {225, 110}));
  EXPECT_FALSE(Covers(tiles.shown(), {300, 10}));
  EXPECT_LT(AreaOf(tiles.shown()), kScreen.x * kScreen.y / 4);
  // The same shapes built a second time count as no change.
  EXPECT_TRUE(screen.UpdateOn(tiles).changed().empty());

  screen.panel = Color(1, 0, 0);
  // A copy, so that it stays as it is whatever later updates do to the tiles.
  const std::vector<Overlay::Area> recoloured = screen.UpdateOn(tiles).changed();
  EXPECT_TRUE(Covers(recoloured, {30, 30}));
  EXPECT_FALSE(Covers(recoloured, {225, 110}));
  // The panel touches at most two tiles each way, hence 2 x 2.
  EXPECT_LE(AreaOf(recoloured), 4 * ScreenTiles::kTile * ScreenTiles::kTile);

  // Where a shape has gone must be cleared, and is no longer shown.
  screen.label = false;
  const std::vector<Overlay::Area> gone = screen.UpdateOn(tiles).changed();
  EXPECT_TRUE(Covers(gone, {225, 110}));
  EXPECT_FALSE(Covers(gone, {30, 30}));
  EXPECT_FALSE(Covers(tiles.shown(), {225, 110}));

  // New pixels in a texture change where it is drawn.
  screen.picture.Update(0, 0, Bitmap(2, 2, {255, 0, 0, 255}));
  const std::vector<Overlay::Area> repainted = screen.UpdateOn(tiles).changed();
  EXPECT_TRUE(Covers(repainted, {115, 150}));
  EXPECT_FALSE(Covers(repainted, {30, 30}));

  EXPECT_EQ(AreaOf(screen.UpdateOn(tiles, {400, 200}).changed()), 400 * 200);  // another size
  // Neither shapes nor size differ from the last update, so it is Forget alone that makes
  // everything count as changed.
  tiles.Forget();
  EXPECT_EQ(AreaOf(screen.UpdateOn(tiles, {400, 200}).changed()), 400 * 200);
}

TEST(ScreenTiles, ATargetIsDrawnAgainEveryTimeAndAClipBoundsWhatABatchReaches) {
  ScreenTiles tiles;
  const auto target = Texture::MakeTarget({16, 16});
  Overlay overlay;
  overlay.Clear(true);
  overlay.PushClip({{0, 0}, {40, 200}});
  overlay.Image({{20, 20}, {300, 60}}, *target, colors::kWhite);
  overlay.PopClip();
  tiles.Update(overlay, kScreen);
  // The second update repeats the first. An ordinary texture would leave nothing changed here, but
  // a target still does.
  tiles.Update(overlay, kScreen);
  EXPECT_TRUE(Covers(tiles.changed(), {30, 40}));
  EXPECT_FALSE(Covers(tiles.changed(), {200, 40}));  // cut off by the clip
  ASSERT_EQ(tiles.reach().size(), 1u);
  // The image runs from x 20 to 300, and the clip cuts its reach at 40.
  EXPECT_EQ(tiles.reach()[0].high.x, 40);
}

}  // namespace
}  // namespace rb
