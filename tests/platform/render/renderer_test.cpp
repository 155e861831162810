/*
 * Spawns tiny scenes from JSON before a fixed camera and judges most of them by single pixels of a
 * captured picture. A test changes its objects, lets game time run where a change needs it, and
 * captures; `At` turns a point of the world into the pixel to look at. Parts marked "glow" come
 * out in exactly their own colour, so many checks can ask for equality instead of nearness. Tests
 * that need pictures skip themselves where nothing can be drawn, while the one on visibility
 * messages runs regardless.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/gl/fences.h"
#include "platform/render/model_renderer.h"
#include "platform/render/overlay.h"
#include "platform/render/particles.h"
#include "platform/render/quality.h"
#include "platform/scene/schema.h"
#include "support/game_test.h"

namespace rb {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// A camera 10 units before the origin, against blue, in a picture of 160 x 120.
class Rendering : public GameTest {
 protected:
  // The screen size is set before StartEmpty, which starts the game from these options. Fog goes
  // off before anything is captured, since it would tint the colours that the tests compare
  // exactly.
  Rendering() {
    options.run.screenSize = {160, 120};
    StartEmpty();
    Atmosphere::Get().fog = false;
    camera = Spawn(R"({"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10],
                       "components": {"Camera": {"clear": "color", "background": [0, 0, 1]}}})")
                 ->Get<Camera>();
  }
  // Puts `model` into the JSON as it stands, so it may be a bare list of parts or an object with
  // joints. The doubled braces are fmt's way of writing single ones. A part reads as centre, then
  // size, then look.
  Ref<ModelRenderer> Show(std::string_view model) {
    return Spawn(fmt::format(R"({{"name": "Thing", "components": {{"ModelRenderer": {{"model": {}}}}}}})", model))
        ->Get<ModelRenderer>();
  }
  // Viewport y grows upwards while picture rows count from the top, hence 1 - y: the middle of the
  // view (0.5, 0.5) is pixel (80, 60) of a 160 x 120 picture. It scales by the picture's own size,
  // so a smaller copy can be read too. The point has to lie in view, as the result is not clamped.
  Pixel At(const Bitmap& picture, Vec3 point) const {
    const Vec3 place = camera->WorldToViewport(point);
    return picture.at(FloorToInt(place.x * picture.width), FloorToInt((1 - place.y) * picture.height));
  }
  // Draws a new picture at each call. Checks that must look at the same picture should capture
  // once and use the other `At`.
  Pixel At(Vec3 point) const { return At(Renderer::Get().Capture(), point); }

  Ref<Camera> camera;
};

// The red box spans x 2.5 to 3.5 and y 1.5 to 2.5; the green one behind it spans x 0 to 6 and y -1
// to 5, with its near side at z 3.5. So the point (1, 0, 3.5) is green beside the red box, and
// (-3, -2, 0) lies off both and shows the background.
TEST_F(Rendering, ThingsAppearWhereTheCameraSaysAtEveryQuality) {
  SKIP_UNLESS_DRAWING();
  Show(R"([[3, 2, 0, 1, 1, 1, "#ff0000 glow"], [3, 2, 4, 6, 6, 1, "#00ff00 glow"]])");
  // `At` relies on WorldToViewport itself, so a picture and a viewport mirrored alike would still
  // agree. These two lines pin the directions: right and up must give larger values.
  EXPECT_GT(camera->WorldToViewport({3, 2, 0}).x, 0.6f);
  EXPECT_GT(camera->WorldToViewport({3, 2, 0}).y, 0.6f);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    // There and back: the ray through the screen point of (3, 2, 0) must pass through that point
    // again, at its distance from the ray's origin.
    const Ray ray = camera->ScreenRay(camera->WorldToScreen({3, 2, 0}));
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, {3, 2, 0})), {3, 2, 0}), 1e-3f);
    for (int level = Quality::kLowest; level <= Quality::kDefault; ++level) {
      Quality::SetLevel(level);
      EXPECT_EQ(At({3, 2, 0}), kRed) << level;
      EXPECT_EQ(At({1, 0, 3.5f}), kGreen) << level;
      EXPECT_EQ(At({-3, -2, 0}), kBlue) << level;
    }
  }
}

TEST_F(Rendering, JointsCarryTheirBoxesAndKeepTheirPoseWhenTheModelIsSwapped) {
  SKIP_UNLESS_DRAWING();
  const auto arm = Show(
      R"({"joints": [["body", "", 0, 0, 0], ["arm", "body", 1, 0, 0]], "parts": [[3, 0, 0, 1, 1, 1, "#ff0000 glow @arm"]]})");
  // The box sits 2 to the right of its joint, which rests at x 1. Moving the body by -2 brings the
  // joint to x -1, and a quarter turn about z swings the box from beside it to 2 above it: (-1, 2,
  // 0).
  arm->pose()[0].position = {-2, 0, 0};
  arm->pose()[1].rotation = Euler(0, 0, 90);
  EXPECT_EQ(At({-1, 2, 0}), kRed);
  // The new model puts "hat" first, so "arm" moves from index 1 to 2. The pose has to follow the
  // joints by name; carried over by index, it would turn the body instead and the box would miss
  // the point checked next.
  arm->SetModel(Asset<Model>(R"({"joints": [["hat", "", 0, 0, 0], ["body", "", 0, 0, 0], ["arm", "body", 1, 0, 0]],
                                 "parts": [[3, 0, 0, 1, 1, 1, "#00ff00 glow @arm"]]})"));
  EXPECT_EQ(At({-1, 2, 0}), kGreen);
  EXPECT_LT(Distance(arm->JointPose(2).Apply({2, 0, 0}), {-1, 2, 0}), 1e-4f);
}

TEST_F(Rendering, AModelOfThousandsOfTrianglesIsDrawnToItsLastFace) {
  SKIP_UNLESS_DRAWING();
  // Its faces go from large to small, so the small box in sight comes after all the others, which lie behind the eye.
  std::string parts;
  // A grid of 20 by 20, two units apart, at z -30, with the eye at z -10 looking the other way.
  // Box 27, for example, stands at x 7 * 2 = 14 and y 1 * 2 = 2. Each entry ends in a comma, so
  // the green box can follow directly.
  for (int i = 0; i < 400; ++i)
    parts += fmt::format(R"([{}, {}, -30, 1, 1, 1, "#ff0000 glow"], )", i % 20 * 2, i / 20 * 2);
  Show(fmt::format(R"([{}[0, 0, 0, 0.5, 0.5, 0.5, "#00ff00 glow"]])", parts));
  EXPECT_EQ(At({0, 0, 0}), kGreen);
  // A box has 12 triangles, so 400 red ones and the green one make 4812. The bound is a lower one
  // because further passes may add to the count.
  EXPECT_GE(Renderer::Get().counts().triangles, 401 * 12);
  // Handed over in portions, whose fences a software driver must not keep piling up.
  if (!gl::Fences::used()) return;
  // Twenty pictures in a row give the fences time to pile up if finished ones were not let go.
  for (int i = 0; i < 20; ++i) Renderer::Get().Capture();
  EXPECT_LE(gl::Fences::held(), 2u);
}

TEST_F(Rendering, ACrowdIsInstancedAndEachMemberFadesAlone) {
  SKIP_UNLESS_DRAWING();
  Ref<ModelRenderer> last;
  // 298 boxes share one place at the left, the last but one stands in the middle and the last at
  // the right, so the faded box has nothing but background behind it.
  for (int i = 0; i < 300; ++i) {
    last = Show(R"([[0, 0, 0, 1, 1, 1, "#ff0000 glow"]])");
    last->object().SetPosition({i == 299 ? 3 : i == 298 ? 0 : -3, 0, 0});
  }
  // All 300 show the same model, yet the tint must touch one of them: the box in the middle stays
  // pure red.
  last->tint.a = 0.5f;
  EXPECT_EQ(At({0, 0, 0}), kRed);
  // Half of red over blue leaves 255 * 0.5, about 128, in both channels; the margin of 2 allows
  // for rounding.
  EXPECT_NEAR(At({3, 0, 0})[0], 128, 2);
  EXPECT_NEAR(At({3, 0, 0})[2], 128, 2);
  // With a call for each box there would be at least 300.
  EXPECT_LE(Renderer::Get().counts().calls, 5);  // two of them lay the depth of the opaque ones first
}

TEST_F(Rendering, LampsAndSpotsLightOnlyWhatTheyReach) {
  SKIP_UNLESS_DRAWING();
  Show(R"([[0, -3, 0, 60, 0, 60, "snow"]])");
  // Taken before the lamp and the spot exist, and at the very point that is checked last.
  const int dark = At({0, -3, 2})[0];
  // The lamp hangs at x -5 and the spot, turned 90 degrees about x to look straight down, at x 5.
  // The point measured above lies midway, 5 to the side of each, and must keep exactly its old
  // value.
  Show(R"([{"lamp": [-5, 0, 2], "radius": 3}])");
  Spawn(
      R"({"name": "Spot", "position": [5, 0, 2], "rotation": [90, 0, 0], "components": {"Light": {"kind": "spot", "intensity": 2}}})");
  EXPECT_GT(At({-5, -3, 2})[0], dark + 50);
  EXPECT_GT(At({5, -3, 2})[0], dark + 50);
  EXPECT_EQ(At({0, -3, 2})[0], dark);
}

TEST_F(Rendering, TheInterfaceIsUprightAndClippedAndStaysOutOfACamerasCopy) {
  SKIP_UNLESS_DRAWING();
  // The painter is handed to nobody: being alive is enough for its PaintScreen to be called. It
  // must therefore outlive the captures that are to show it.
  struct Painter : OverlayPainter {
    void PaintScreen(Overlay& overlay) override {
      // The image is 80 wide but the clip ends at 40, so column 20 shows the image and column 60
      // the background.
      overlay.PushClip({{0, 0}, {40, 120}});
      overlay.Image({{0, 0}, {80, 120}}, texture, colors::kWhite);
      overlay.PopClip();
    }
    Texture texture{Bitmap(8, 8, kRed), Texture::Kind::kSheet};
  } painter;
  Show(R"([[3, 3, 0, 2, 2, 2, "#ff0000 glow"]])");
  EXPECT_EQ(Renderer::Get().Capture().at(20, 10), kRed);
  // Replaces the first 4 of 8 rows. The image is 120 pixels high, so its upper 60 rows turn green,
  // which shows that row 0 of a texture is drawn at the top.
  painter.texture.Update(0, 0, Bitmap(8, 4, kGreen));
  const Bitmap picture = Renderer::Get().Capture();
  EXPECT_EQ(picture.at(20, 10), kGreen);
  EXPECT_EQ(picture.at(20, 110), kRed);
  EXPECT_EQ(picture.at(60, 10), kBlue);

  // The copy has half the size of the screen, so its pixel (10, 5) is the place of (20, 10), where
  // the interface was green in the capture. Blue there means that the copy holds the world without
  // the interface.
  const auto target = Texture::MakeTarget({80, 60});
  camera->CopyPictureTo(*target);
  EXPECT_EQ(At(target->ReadBack(), {3, 3, 0}), kRed);
  EXPECT_EQ(target->ReadBack().at(10, 5), kBlue);
}

// Opaque shapes keep the world and earlier shapes from being drawn under them: nothing else may go missing.
TEST_F(Rendering, TheInterfaceHidesOnlyWhatItsOpaqueShapesCover) {
  SKIP_UNLESS_DRAWING();
  struct Painter : OverlayPainter {
    void PaintScreen(Overlay& overlay) override {
      overlay.PushClip({{0, 0}, {40, 120}});
      // Opaque, and wider than its clip: the world may be left out under columns 0 to 39, but has
      // to be drawn from column 40 on.
      overlay.Fill({{0, 0}, {80, 120}}, Color(1, 0, 0));
      overlay.PopClip();
      // Half of green over opaque red gives about 128 in both channels; had the opaque shape
      // hidden this one, red would still be 255.
      overlay.Fill({{0, 0}, {20, 120}}, Color(0, 1, 0, 0.5f));
      // This texture is clear throughout, so the green box must show through although an image
      // lies over it.
      overlay.Image({{100, 0}, {160, 120}}, clear, colors::kWhite);
    }
    Texture clear{Bitmap(8, 8), Texture::Kind::kSheet};
  } painter;
  Show(R"([[0, 0, 0, 40, 40, 1, "#00ff00 glow"]])");
  for (int level = Quality::kLowest; level <= Quality::kDefault; ++level) {
    Quality::SetLevel(level);
    const Bitmap picture = Renderer::Get().Capture();
    EXPECT_EQ(picture.at(30, 60), kRed) << level;
    EXPECT_NEAR(picture.at(10, 60)[0], 128, 2) << level;  // a later shape shows over an opaque one
    EXPECT_NEAR(picture.at(10, 60)[1], 128, 2) << level;
    EXPECT_EQ(picture.at(60, 60), kGreen) << level;   // the clip cuts the cover too
    EXPECT_EQ(picture.at(130, 60), kGreen) << level;  // an image may be clear
  }
}

// The interface is kept from one picture to the next: each change in it shows at once, and where a shape has gone the
// world shows again.
TEST_F(Rendering, TheInterfaceShowsEachChangeAtOnceAtEveryQuality) {
  SKIP_UNLESS_DRAWING();
  struct Painter : OverlayPainter {
    void PaintScreen(Overlay& overlay) override {
      // Overlay coordinates count from the bottom and picture rows from the top: this square, y 0
      // to 40, fills rows 80 to 119 and is read at row 100. The white one, y 80 to 120, is read at
      // row 20.
      if (shown) overlay.Fill({{0, 0}, {40, 40}}, color);
      overlay.Fill({{120, 80}, {160, 120}}, Color(1, 1, 1));
    }
    bool shown = true;
    Color color{1, 0, 0};
  } painter;
  for (int level = Quality::kLowest; level <= Quality::kDefault; ++level) {
    Quality::SetLevel(level);
    // The round before ended with the shape hidden and green, so both are set back for each level.
    painter.shown = true;
    painter.color = Color(1, 0, 0);
    EXPECT_EQ(Renderer::Get().Capture().at(20, 100), kRed) << level;
    Runtime::Get().Draw();  // as a window draws
    painter.color = Color(0, 1, 0);
    const Bitmap changed = Renderer::Get().Capture();
    EXPECT_EQ(changed.at(20, 100), kGreen) << level;
    // The white square did not change, yet it must still be there when its neighbour is drawn
    // again.
    EXPECT_EQ(changed.at(140, 20), (Pixel{255, 255, 255, 255})) << level;
    painter.shown = false;
    EXPECT_EQ(Renderer::Get().Capture().at(20, 100), kBlue) << level;
  }
}

// Under the sky a picture is not cleared first: the sky, the world and the interface must leave nothing of the one
// before, whichever way the camera looks.
TEST_F(Rendering, NothingOfThePictureBeforeShowsWhereTheWorldHasGone) {
  SKIP_UNLESS_DRAWING();
  struct Painter : OverlayPainter {
    void PaintScreen(Overlay& overlay) override { overlay.Fill({{0, 0}, {40, 120}}, Color(0, 1, 0)); }
  } painter;
  for (const Camera::Clear clear : {Camera::Clear::kSky, Camera::Clear::kColor}) {
    camera->clear = clear;
    // Ahead, steeply up, steeply down and backwards, so that the sky is seen from different sides.
    for (const Vec3 angles : {Vec3(0), Vec3(-80, 0, 0), Vec3(80, 0, 0), Vec3(0, 180, 0)}) {
      camera->object().SetRotation(Quat(glm::radians(angles)));
      // The box is 60 deep and its centre 40 away, so looking straight ahead its near side stands
      // 10 from the eye and fills the view.
      const Vec3 ahead = camera->object().position() + camera->object().rotation() * Vec3(0, 0, 40);
      const auto wall = Show(fmt::format(R"([[{}, {}, {}, 60, 60, 60, "#ff0000 glow"]])", ahead.x, ahead.y, ahead.z));
      Run(0.1f);
      // An ASSERT, because without red in this picture the later count of zero red pixels would
      // prove nothing.
      ASSERT_EQ(Renderer::Get().Capture().at(80, 60), kRed);
      Destroy(wall->object());
      // Destroy takes effect at the end of a frame, so a frame has to pass before the next
      // capture.
      Run(0.1f);
      const Bitmap picture = Renderer::Get().Capture();
      EXPECT_EQ(std::ranges::count(picture.pixels, kRed), 0) << static_cast<int>(clear) << " " << angles.x;
      // Exactly the painted strip, 4800 pixels: no green spilled over and none missing.
      EXPECT_EQ(std::ranges::count(picture.pixels, kGreen), 40 * 120) << static_cast<int>(clear) << " " << angles.x;
    }
  }
}

TEST_F(Rendering, AShadowStaysOnTheGroundWhenItsOwnerLeavesIt) {
  SKIP_UNLESS_DRAWING();
  Spawn(R"({"name": "Ground", "position": [0, -4.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]},
            "ModelRenderer": {"model": [[0, 0, 0, 40, 1, 40, "snow glow"]]}}})");
  // The jumper's own collider, centred at y -2, lies between it and the ground, whose top is at
  // -4.5 + 0.5 = -4. The shadow has to pass it by. Having no model, the jumper hides nothing of
  // the ground.
  Spawn(R"({"name": "Jumper", "position": [0, -1, 0], "components": {"Body": {"kinematic": true},
            "BoxCollider": {"center": [0, -1, 0]}, "BlobShadow": {"size": 3}}})");
  Run(0.1f);
  EXPECT_LT(At({0, -4, 0})[0], 160);
  // A shadow of size 3 reaches 1.5 to each side, so x 4 keeps the full white.
  EXPECT_EQ(At({4, -4, 0})[0], 255);
}

TEST_F(Rendering, RainEndsOnTheRoofOverItAndIsNotSeenIndoors) {
  SKIP_UNLESS_DRAWING();
  // A roof above the left half of the view only, with nothing to show of it but where the rain ends.
  Spawn(R"({"name": "Roof", "position": [-10, 1, 0], "components": {"BoxCollider": {"size": [20, 0.2, 40]}}})");
  // Streaks live 0.6 at a speed of 20 and so fall 12 units, from y 6 to -6, past the whole height
  // of the view unless something stops them.
  Object& rain = *Spawn(
      R"({"name": "Rain", "components": {"Particles": {"loop": true, "rate": 3000, "followsCamera": true, "emitters": [
            {"look": "streak", "share": 1, "life": 0.6, "size": 0.1, "speed": 20, "direction": [0, -1, 0],
             "at": [0, 6, 10], "box": [12, 0.1, 0.5], "colors": ["red"]}]}}})");
  // Pixels that the rain changes, by rows from the top; the roof stands at the 49th.
  const auto drops = [&] {
    // Both pictures are taken without letting time run in between, so the rain alone can make them
    // differ. The counter returned below holds copies of them, since they are locals of this
    // lambda.
    rain.Show();
    Run(0.5f);
    const Bitmap wet = Renderer::Get().Capture();
    rain.Hide();
    const Bitmap dry = Renderer::Get().Capture();
    return [=](int left, int right, int top, int bottom) {
      int changed = 0;
      for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) changed += wet.at(x, y) != dry.at(x, y);
      }
      return changed;
    };
  };
  camera->clear = Camera::Clear::kSky;
  const auto outdoors = drops();
  // The rows checked, up to 40 and from 60, keep clear of the roof's edge at 49, and the columns
  // keep clear of its end in the middle, at 80.
  EXPECT_GT(outdoors(0, 70, 0, 40), 20) << "above the roof";
  EXPECT_EQ(outdoors(0, 70, 60, 120), 0) << "under the roof";
  EXPECT_GT(outdoors(90, 160, 60, 120), 20) << "beside it";
  camera->clear = Camera::Clear::kColor;
  EXPECT_EQ(drops()(0, 160, 0, 120), 0) << "a camera that clears to a colour looks indoors";
}

// Writes down visibility messages as signs, in the order they come, so a message sent twice would
// show up as well.
struct Watcher : Component {
  void OnVisible() override { heard += '+'; }
  void OnInvisible() override { heard += '-'; }
  std::string heard;
};

TEST_F(Rendering, VisibilityIsToldWithoutDrawingAndToDisabledComponents) {
  Object& thing = Show(R"([[0, 0, 0, 1, 1, 1, "red"]])")->object();
  const Ref<Watcher> watcher = thing.Add<Watcher>();
  // Disabled from the start: messages about visibility must still reach it.
  watcher->SetEnabled(false);
  // Makes a change, lets frames pass, then returns what was heard and empties it. Each step below
  // therefore sees its own messages alone, and "" means that none came.
  const auto after = [&](const auto& change) {
    change();
    Run(0.1f);
    return std::exchange(watcher->heard, "");
  };
  EXPECT_EQ(after([] {}), "+");
  EXPECT_EQ(after([&] { thing.SetPosition({0, 0, -20}); }), "-");
  EXPECT_EQ(after([&] { thing.SetPosition({0, 0, 50}); }), "+");
  // The thing stands at z 50, 60 units from the eye, hence beyond a limit of 40. A limit of 0
  // means none.
  EXPECT_EQ(after([&] { camera->layerCullDistances[0] = 40; }), "-");
  EXPECT_EQ(after([&] { camera->layerCullDistances[0] = 0; }), "+");
  // A renderer that the view has settled on still hears of a move from above and of its own distance.
  Object& holder = *CreateObject("Holder");
  // The thing keeps its place under the new parent, so there is nothing to tell.
  EXPECT_EQ(after([&] { thing.SetParent(&holder); }), "");
  EXPECT_EQ(after([&] { holder.SetPosition({0, 0, -100}); }), "-");
  EXPECT_EQ(after([&] { holder.SetPosition({0, 0, 0}); }), "+");
  // Its sphere told afresh out of sight, it is no longer asked, yet the sphere goes with it and grows with it.
  EXPECT_EQ(after([&] { holder.SetPosition({100, 0, 0}); }), "-");
  EXPECT_EQ(after([&] { thing.Get<ModelRenderer>()->SetCullDistance(0); }), "");
  // Grown to 60 units, the box has a half diagonal of about 52, which brings its sphere from x 100
  // back into view.
  EXPECT_EQ(after([&] { thing.SetLocalScale(Vec3(60)); }), "+");
  // Small again and back before the camera in the same step: it was visible and still is, so no
  // message is due.
  EXPECT_EQ(after([&] {
              thing.SetLocalScale(Vec3(1));
              holder.SetPosition({0, 0, 0});
            }),
            "");
  EXPECT_EQ(after([&] { thing.Get<ModelRenderer>()->SetCullDistance(30); }), "-");
  EXPECT_EQ(after([&] { thing.Get<ModelRenderer>()->SetCullDistance(0); }), "+");
  EXPECT_EQ(after([&] { camera->layerCullDistances[0] = 40; }), "-");
  // Of two cameras that clear the screen only the upper one is looked through.
  EXPECT_EQ(after([&] { Spawn(R"({"name": "Under", "components": {"Camera": {"depth": -1}}})"); }), "");
  // The lower camera takes over. It stands at the origin without a layer limit and sees the thing
  // that the upper one had culled.
  EXPECT_EQ(after([&] { camera->SetEnabled(false); }), "+");
  EXPECT_EQ(Camera::Main()->name(), "Under");
  EXPECT_EQ(after([&] { thing.Hide(); }), "-");
}

TEST_F(Rendering, AnEffectLivesAsLongAsItsLastParticleOrChild) {
  SKIP_UNLESS_DRAWING();
  const Ref<Particles> effect = Spawn(R"({"name": "Puff",
      "components": {"Particles": {"playOnShow": false, "emitters": [{"burst": 5, "life": 0.5}]}},
      "children": [{"name": "Trail", "components": {"Particles": {"playOnShow": false, "loop": true, "rate": 30,
                    "emitters": [{"share": 1, "life": 1}]}}}]})")
                                    ->Get<Particles>();
  Run(0.2f);
  // With playOnShow off, neither the effect nor its child starts by itself.
  EXPECT_FALSE(effect->IsAlive());
  effect->Play();
  Run(0.2f);
  EXPECT_EQ(effect->count(), 5);
  // The burst of the parent is long over, while playing it has started the looping child too. At
  // 30 a second and a life of 1, about 30 of the child's particles are alive at any moment.
  Run(2);
  EXPECT_FALSE(effect->playing());
  EXPECT_NEAR(Named("Trail").Get<Particles>()->count(), 30, 2);
  effect->Stop();
  // Stop ends the emission but leaves living particles alone: after 0.5 some of the child's
  // remain, after 1.1 all have outlived their 1 second.
  Run(0.5f);
  EXPECT_TRUE(effect->IsAlive());
  Run(0.6f);
  EXPECT_FALSE(effect->IsAlive());

  effect->Play();
  Run(0.1f);
  // Hiding drops the particles at once, and showing does not start the effect again.
  effect->object().Hide();
  effect->object().Show();
  EXPECT_FALSE(effect->IsAlive());
  effect->Play();
  // Destroyed in the middle of playing: the frames and the capture that follow must get by without
  // it.
  Destroy(effect->object());
  Run(0.1f);
  Renderer::Get().Capture();
}

}  // namespace
}  // namespace rb
