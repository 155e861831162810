/*
 * Drives buttons, sticks, lists, sliders and images through a running game and checks what they
 * report and paint. Show builds a canvas around the given children, and commands or fed input
 * events then act on it as a player would. Button tests read the shared string heard, filled by
 * Watch's handlers in the order the events arrive. The last tests collect the points painted by
 * every overlay painter, to check the atlas of letters and the cost of redrawing.
 */
#include <gmock/gmock.h>

#include "platform/input/devices.h"
#include "platform/render/overlay.h"
#include "platform/render/screen_tiles.h"
#include "platform/scene/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "support/game_test.h"

namespace rb {
namespace {

using testing::HasSubstr;

// On a screen where a canvas unit is a pixel.
class Widgets : public GameTest {
 protected:
  // The children are the inside of a JSON array, so several are joined with commas. The frame run
  // at the end lets the new scene settle before a test touches it.
  void Show(std::string_view children, glm::ivec2 screen = {1400, 788}) {
    options.run.screenSize = screen;
    StartEmpty();
    Spawn(fmt::format(R"({{"name": "Canvas", "prefab": "ui/canvas", "children": [{}]}})", children));
    driver().RunFrames(1);
  }

  // Notes each `d`own, `u`p and `c`lick of the button.
  Button& Watch(std::string_view name) {
    Button& button = *Named(name).Get<Button>();
    button.down.Add(&button, [this] { heard += 'd'; });
    button.up.Add(&button, [this] { heard += 'u'; });
    button.click.Add(&button, [this] { heard += 'c'; });
    return button;
  }

  std::string Refusal(std::string_view command) { return driver().Execute(command)["error"].AsString(); }

  std::string heard;
};

constexpr std::string_view kButton = R"({"name": "Go", "prefab": "ui/button", "with": {"text": "GO", "key": "E"}})";
// Joystick::Find goes by the component's own name, "Shoot" or "Movement", while Named goes by the
// object's, "Look" or "Walk".
constexpr std::string_view kSticks = R"(
    {"name": "Look", "components": {"Joystick": {"name": "Shoot", "side": "right", "customArea": true, "dynamic": true,
                                                  "visible": false, "followsMouse": true}}},
    {"name": "Walk", "components": {"Joystick": {"name": "Movement", "keys": ["W", "A", "S", "D"]}}},
    {"name": "Dialog", "prefab": "ui/dialog", "with": {"ok": "hide Dialog"}})";

TEST_F(Widgets, AnchorsHoldOnEveryShapeOfWindow) {
  for (const glm::ivec2 screen : {glm::ivec2(1400, 1050), {1400, 788}, {3676, 1576}}) {
    Show(R"({"name": "Corner", "prefab": "ui/box", "with": {"anchor": "top-right", "at": [-20, -30], "size": 100},
             "children": [{"name": "Inner", "prefab": "ui/box", "with": {"anchor": "fill", "size": -20}}]})",
         screen);
    // The scale is the smaller of the two ratios to 1400 x 788: 3676 x 1576 gives 2.63 and 2, so
    // 2, and 1400 x 1050 gives 1 and 1.33, so 1.
    const float scale = screen.x > 1400 ? 2 : 1;
    Rect& inner = *Named("Inner").Get<Rect>();
    // The outer box is 100 wide, so its centre is 20 + 50 = 70 units from the right edge and 30 +
    // 50 = 80 from the top. The inner box fills it less 20, which leaves 80 around the same
    // centre.
    EXPECT_LT(glm::distance(inner.screenPosition(), Vec2(screen) - Vec2(70, 80) * scale), 0.01f);
    EXPECT_EQ(inner.fullSize(), Vec2(80));
    inner.SetScreenPosition({300, 200});
    // Half of 80 is 40 units, so 39 is inside and 41 outside, once scaled to pixels.
    EXPECT_TRUE(inner.Contains(Vec2(300 + 39 * scale, 200)));
    EXPECT_FALSE(inner.Contains(Vec2(300 + 41 * scale, 200)));
  }
}

TEST_F(Widgets, AButtonClicksOnlyWhenLetGoOnIt) {
  Show(kButton);
  Watch("Go");
  Do("tap text:go");
  EXPECT_EQ(std::exchange(heard, ""), "duc");
  // 700,394 is the middle of the screen, where the button stands. Let go elsewhere, it still hears
  // the up but no click.
  for (const char* step : {"finger 0 down 700 394", "finger 0 move 100 100", "finger 0 up 100 100"}) Do(step);
  EXPECT_EQ(heard, "du");
}

TEST_F(Widgets, AHeldButtonThatIsHiddenIsLetGoOnce) {
  Show(kButton);
  Watch("Go");
  Do("hold name:Go");
  // Hiding has to send the up at once, with no frame in between; the real release later must not
  // send a second.
  Named("Canvas").Hide();
  EXPECT_EQ(heard, "du");
  Named("Canvas").Show();
  Do("release name:Go");
  EXPECT_EQ(heard, "du");
}

TEST_F(Widgets, ATapWithinOneFrameIsSeenByTheButtonAndByAStep) {
  Show(kButton);
  Watch("Go");
  // With time stopped no step comes along to see the tap, which sets up the second half of the
  // test.
  Time::SetScale(0);
  // Both ends of the tap are fed before any frame runs, so a mere look at the current state would
  // find no finger down.
  input::FeedTouch(0, TouchPhase::kBegan, {700, 394});
  input::FeedTouch(0, TouchPhase::kEnded, {700, 394});
  driver().RunFrames(1);
  EXPECT_TRUE(input::PointerPressed());
  EXPECT_TRUE(ui::IsOverWidget(0));
  driver().RunFrames(3);
  EXPECT_EQ(heard, "duc");
  EXPECT_FALSE(input::PointerPressed());

  struct Reader : Component {
    void OnStep() override { presses += input::PointerPressed(); }
    int presses = 0;
  };
  // For frames the tap is over by now, but no step has run since. The first steps after time
  // resumes must see it exactly once between them.
  const Ref<Reader> reader = Named("Go").Add<Reader>();
  Time::SetScale(1);
  Run(0.2f);
  EXPECT_EQ(reader->presses, 1);
}

TEST_F(Widgets, WhatCoversAButtonStopsFingersAndKeysAlike) {
  // The glass comes after the button and so lies over it. It is invisible at alpha 0, yet being
  // touchable it blocks the finger and the button's own key E.
  Show(
      fmt::format(R"({}, {{"name": "Glass", "components": {{"Image": {{"alpha": 0, "touchable": true}}}}}})", kButton));
  Button& button = Watch("Go");
  EXPECT_THAT(Refusal("tap name:Go"), HasSubstr("covered by Canvas/Glass"));
  for (const char* step : {"tap 700,394", "key E down", "key E up"}) Do(step);
  EXPECT_EQ(heard, "");

  // A filter that turns down every point lets presses through the image, and the key works again.
  Named("Glass").Get<Image>()->hitFilter = [](Vec2) { return false; };
  for (const char* step : {"key E down", "key E up"}) Do(step);
  EXPECT_EQ(heard, "duc");

  button.interactable = false;
  EXPECT_THAT(Refusal("tap name:Go"), HasSubstr("disabled"));
  // Each obstacle is lifted before the next is tried, so that the refusal names the one under
  // test.
  button.interactable = true;
  button.Get<Rect>()->SetX(2000);
  EXPECT_THAT(Refusal("tap name:Go"), HasSubstr("off screen"));
  button.object().Hide();
  EXPECT_THAT(Refusal("tap name:Go"), HasSubstr("hidden"));
}

TEST_F(Widgets, APedalThatAppearsUnderAHeldKeyIsPressed) {
  Show(kButton);
  // Hidden before the key goes down, the button can only learn of the press from the key's held
  // state once it is shown.
  Watch("Go").object().Hide();
  Do("key E down");
  Named("Go").Show();
  driver().RunFrames(2);
  EXPECT_EQ(heard, "d");
}

TEST_F(Widgets, TheBackKeyActsOnReleaseUnlessADialogTakesIt) {
  Show(kSticks);
  int backs = 0;
  driver().onFrame = [&] { backs += input::BackReleased(); };
  Named("Dialog").Show();
  Do("back");
  EXPECT_FALSE(Named("Dialog").active());
  Do("key Escape down");
  // Covers two things: the back that closed the dialog went no further, and pressing Escape does
  // not count until it is let go.
  EXPECT_EQ(backs, 0);
  Do("key Escape up");
  EXPECT_EQ(backs, 1);
}

TEST_F(Widgets, TwoSticksAndAButtonWorkAtOnce) {
  Show(fmt::format("{}, {}", kSticks, kButton));
  Watch("Go");
  Joystick& walk = *Joystick::Find("Movement");
  Joystick& look = *Joystick::Find("Shoot");
  // Commands measure y downward, so moving from 620 to 300 pushes the stick up, and axes().y comes
  // out as +1.
  for (const char* step : {"finger 0 down 168 620", "finger 1 down 1000 400", "hold name:Go", "finger 0 move 168 300"})
    Do(step);
  // The stick centres where finger 1 came down, so half a radius to the right reads as 0.5.
  Do(fmt::format("finger 1 move {} 400", 1000 + look.radius() / 2));
  EXPECT_EQ(heard, "d");
  EXPECT_NEAR(walk.axes().y, 1, 0.01f);
  EXPECT_NEAR(look.axes().x, 0.5f, 0.01f);

  look.Recenter();
  EXPECT_EQ(look.axes(), Vec2(0));
  // Finger 0 has moved straight up only, so limiting the stick to the horizontal leaves nothing.
  walk.axis = Joystick::Axis::kHorizontal;
  EXPECT_EQ(walk.axes(), Vec2(0));
  // Disabling drops the finger, and its further moves must not take the stick up again.
  look.SetEnabled(false);
  Do("finger 1 move 1300 400");
  EXPECT_FALSE(look.touched());
}

TEST_F(Widgets, AStickCountsOnlyQuickTapsInARow) {
  Show(kSticks);
  int doubles = 0;
  driver().onFrame = [&] { doubles += Joystick::Find("Shoot")->tapped(); };
  // The first two taps are a second apart and do not count together; the third follows the second
  // at once and does.
  for (const char* step : {"run 1", "tap 900,300", "run 1", "tap 900,300"}) Do(step);
  EXPECT_EQ(doubles, 0);
  Do("tap 900,300");
  EXPECT_EQ(doubles, 1);
}

TEST_F(Widgets, KeysAndTheCapturedMouseWorkTheSticksUntilAPanelOpens) {
  Show(kSticks);
  for (const char* step : {"key W down", "key D down", "mouse 400 0"}) Do(step);
  // Up and right together are scaled to length 1, about (0.71, 0.71), so a diagonal is no faster
  // than a straight push.
  EXPECT_LT(glm::distance(Joystick::Find("Movement")->axes(), glm::normalize(Vec2(1))), 0.01f);
  EXPECT_GT(Joystick::Find("Shoot")->drag().x, 1);

  Named("Dialog").Show();
  // One frame for the sticks and the mouse to notice the dialog: the mouse is freed, and the held
  // W and D stop counting.
  driver().RunFrames(1);
  EXPECT_FALSE(input::MouseCaptured());
  EXPECT_FALSE(Joystick::Find("Movement")->touched());

  // The free mouse is a finger.
  input::FeedMouseMove(Named("Ok").Get<Rect>()->screenPosition(), Vec2(0));
  for (const bool down : {true, false}) input::FeedMouseButton(input::kLeftMouseKey, down);
  driver().RunFrames(3);
  EXPECT_FALSE(Named("Dialog").active());
  EXPECT_TRUE(input::MouseCaptured());
  // A touch frees the mouse again, with no panel open.
  Do("tap 900,300");
  EXPECT_FALSE(input::MouseCaptured());
}

TEST_F(Widgets, TheWheelPinchesWithoutPressingAnything) {
  Show(kButton);
  Watch("Go");
  std::vector<float> spans;
  driver().onFrame = [&] {
    const auto touches = input::Touches();
    // The wheel shows up as two touches moving apart; frames with any other number of touches are
    // left out of the spans.
    if (touches.size() == 2) spans.push_back(glm::distance(touches[0].position, touches[1].position));
  };
  input::FeedMouseMove({700, 394}, Vec2(0));
  input::FeedWheel(2);
  Run(0.5f);
  ASSERT_GT(spans.size(), 2u);
  EXPECT_GT(spans.back(), spans.front() * 1.2f);
  EXPECT_TRUE(input::Touches().empty());
  // The pointer is right over the button, so this shows that the made-up touches do not press it.
  EXPECT_EQ(heard, "");
}

TEST_F(Widgets, DraggingARowScrollsItsListInsteadOfClicking) {
  Show(R"({"name": "List", "prefab": "ui/list", "with": {"size": [400, 300], "gap": 0, "rows": [
            {"repeat": 9, "name": "Row${n}", "prefab": "ui/button", "with": {"size": [400, 100]}}]}})");
  Watch("Row2");
  ScrollList& list = *Named("List").Get<ScrollList>();
  // Rows are 100 high in a list of 300, so only the first three show at the start.
  EXPECT_THAT(Refusal("tap name:Row5"), HasSubstr("scrolled out"));
  for (const char* step : {"finger 0 down 700 394", "finger 0 move 700 334", "run 0.5", "finger 0 up 700 334"})
    Do(step);
  EXPECT_EQ(heard, "du");
  // Nine rows make 900, of which 600 lie beyond the view. Dragging up by 60 moves a tenth of that,
  // from 1 at the top to 0.9.
  EXPECT_NEAR(list.value(), 0.9f, 0.01f);
  // Values below 0 are held at 0, the bottom of the list, where Row9 can be tapped.
  list.SetValue(-3);
  EXPECT_EQ(list.value(), 0);
  Do("tap name:Row9");
}

TEST_F(Widgets, ASliderReportsEveryChangeAndStaysInBounds) {
  Show(R"({"name": "Speed", "prefab": "ui/slider", "with": {"min": 10, "max": 50, "value": 20, "size": [400, 80]}})");
  Slider& slider = *Named("Speed").Get<Slider>();
  std::vector<float> values;
  slider.valueChanged.Add(&slider, [&](float value) { values.push_back(value); });
  for (const char* step : {"finger 0 down 800 394", "finger 0 move 0 0", "finger 0 up 0 0"}) Do(step);
  slider.SetValue(99);
  slider.SetMaxValue(30);
  // The slider runs from 500 to 900 on the screen, so 800 is three quarters along: 10 + 0.75 * 40
  // = 40. The far left gives 10, 99 is held at 50, and lowering the maximum pulls the value to 30.
  // Letting go reports nothing.
  EXPECT_THAT(values, testing::ElementsAre(40, 10, 50, 30));
  EXPECT_EQ(Named("Fill").Get<Image>()->fillAmount, 1);
}

// A picture in which the atlas of letters fills up still holds every letter.
TEST_F(Widgets, EveryLetterIsPaintedWhenTheAtlasOfLettersFillsUp) {
  constexpr int kSizes[] = {224, 192, 160, 128, 96};
  const auto label = [](int size) {
    return fmt::format(R"({{"name": "L{}", "prefab": "ui/label", "with": {{"fontSize": {}, "size": [9000, 400],
                           "outline": true, "text": "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"}}}})",
                       size, size);
  };
  const auto painted = [] {
    Overlay overlay;
    overlay.Clear(true);
    for (OverlayPainter* painter : OverlayPainter::all()) painter->PaintScreen(overlay);
    std::vector<Vec2> corners;
    for (const Overlay::Point& point : overlay.points()) corners.emplace_back(point.position);
    return corners;
  };
  std::vector<std::vector<Vec2>> alone;
  // Each size is first painted in a game of its own, as the picture to compare with.
  for (const int size : kSizes) {
    Show(label(size));
    alone.push_back(painted());
  }
  std::vector<std::string> all;
  for (const int size : kSizes) all.push_back(label(size));
  Show(fmt::format("{}", fmt::join(all, ", ")));
  // Starting with all labels hidden, each one shown later brings its letters to an atlas already
  // used by those before it.
  for (const int size : kSizes) Named(fmt::format("L{}", size)).Hide();
  // One size after another, as panels come and go, until the atlas has no room left.
  for (size_t i = 0; i < std::size(kSizes); ++i) {
    Named(fmt::format("L{}", kSizes[i])).Show();
    EXPECT_TRUE(painted() == alone[i]) << kSizes[i];
    Named(fmt::format("L{}", kSizes[i])).Hide();
  }
}

// Smooth sampling of a letter drawn at other than its own size reaches a texel beyond its rim: once the atlas has
// started afresh, that texel must hold nothing of the letters painted there before, or thin lines show round letters.
TEST_F(Widgets, ALetterPaintedOnARecycledAtlasHasNothingOldAroundIt) {
  StartEmpty();
  GlyphAtlas atlas;
  // A slightly different outline in each round asks for letters not yet in the atlas, so the loop
  // goes on filling it until it is full.
  for (int outline = 0; !atlas.full(); ++outline) {
    for (const char32_t letter : U"EMWHB") atlas.Find(Font::kBlack, letter, 224, outline / 100.f);
  }
  atlas.Recycle();
  const GlyphAtlas::Glyph& dot = atlas.Find(Font::kRegular, '.', 12, 0);
  const Bitmap& texels = atlas.texture().image();
  const Vec2 size(texels.width, texels.height);
  // The glyph's v runs against the bitmap's rows, so uv.high.y gives the first row and uv.low.y
  // the end.
  const glm::ivec2 low = glm::round(Vec2(dot.uv.low.x, dot.uv.high.y) * size);
  const glm::ivec2 high = glm::round(Vec2(dot.uv.high.x, dot.uv.low.y) * size);
  ASSERT_GT(high.x, low.x);
  int old = 0;
  // Walks the glyph and a ring one texel wide around it. high is already one past the last texel,
  // hence <=, while low steps back by one but not below 0.
  for (int y = std::max(low.y - 1, 0); y <= high.y; ++y) {
    for (int x = std::max(low.x - 1, 0); x <= high.x; ++x) {
      const bool beyond = x < low.x || x >= high.x || y < low.y || y >= high.y;
      old += beyond && texels.at(x, y)[3] > 0;
    }
  }
  EXPECT_EQ(old, 0);
}

// The play button's slow pulse grows it by 7 pixels: drawn again at every frame, the interface would cost a frame's
// worth of filling for changes no one sees.
TEST_F(Widgets, APulseDrawsTheInterfaceAgainOnlyWhenItHasGrownByAPixel) {
  Show(R"({"name": "Play", "prefab": "ui/button", "with": {"text": "PLAY", "size": [350, 110]},
           "components": {"Motion": {"pulse": 0.02, "period": 1.6}}})");
  // Kept across the frames, so that each update is compared with the picture before it.
  ScreenTiles tiles;
  int redrawn = 0;
  float narrowest = 1e9f, widest = 0;
  for (int frame = 0; frame < 96; ++frame) {  // one period
    driver().RunFrames(1);
    Overlay overlay;
    overlay.Clear(true);
    for (OverlayPainter* painter : OverlayPainter::all()) painter->PaintScreen(overlay);
    tiles.Update(overlay, {1400, 788});
    // The first frame is not counted, since everything in it is new.
    redrawn += frame > 0 && !tiles.changed().empty();
    float left = 1e9f, right = -1e9f;
    for (const Overlay::Point& point : overlay.points()) {
      left = std::min(left, point.position.x);
      right = std::max(right, point.position.x);
    }
    narrowest = std::min(narrowest, right - left);
    widest = std::max(widest, right - left);
  }
  EXPECT_GE(widest - narrowest, 6.5f);  // still seen to pulse
  // 0.02 of 350 is 7 pixels, grown and shrunk once in a period: 14 redraws, with 2 to spare.
  EXPECT_LE(redrawn, 2 * 7 + 2);
}

TEST_F(Widgets, TheMonkeyPressesThingsAndLetsGoOfThem) {
  Show(kButton);
  Watch("Go");
  Do("monkey 20");
  EXPECT_THAT(heard, HasSubstr("c"));
  // Every press must be matched by a release, including one still held when the monkey's run ends.
  EXPECT_EQ(std::ranges::count(heard, 'd'), std::ranges::count(heard, 'u'));
}

TEST_F(Widgets, UnknownKeysIconsAndSpritesAreFaultsOfTheData) {
  StartEmpty();
  // Each fragment has one wrong name: a misspelt key, an unknown icon, an unknown sprite and an
  // unknown model. Spawning must throw for each.
  for (const char* component :
       {R"("Button": {"key": "Enterr"})", R"("Image": {"sprite": "icon:nothing_like_it"})",
        R"("Image": {"sprite": "nothing_like_it"})", R"("Image": {"sprite": "model:nothing"})"}) {
    EXPECT_THROW(Spawn(fmt::format(R"({{"components": {{{}}}}})", component)), Error) << component;
  }
}

}  // namespace
}  // namespace rb
