/*
 * Keeps the list of what can be seen, finds out once a frame what is in view, and paints pictures
 * of it. LateFrame deals with visibility and particles; Draw and Capture both go through
 * DrawPicture, which collects a draw list for one camera after another, paints it and lays the
 * interface over the result. The drawables and their spheres are two arrays with shared indices,
 * and a drawable remembers its own index. The cameras share one draw list and one canvas, so a
 * camera's picture must be used before the next is collected.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/gl/fences.h"
#include "platform/render/gl/painter.h"
#include "platform/render/gl/surfaces.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/scene/runtime.h"

namespace rb {
namespace {

constexpr int kSamples = 4;

gl::Canvas Fitted(std::unique_ptr<gl::Target>& target, glm::ivec2 size, int samples = 0) {
  // A target lives on from picture to picture and is made anew when its size or sample count
  // changes.
  if (!target || target->size != size || target->samples != samples)
    target = std::make_unique<gl::Target>(size, true, samples);
  return *target;
}

}  // namespace

// What only a run that draws needs.
struct Renderer::Drawing {
  gl::Painter& painter = gl::Painter::Get();
  DrawList list;
  Overlay screen;
  std::unique_ptr<gl::Target> offScreen, world, resolved, small;
  const Camera* justDrawn = nullptr;
  gl::Canvas current;  // that holds its picture

  // A picture with several samples must be resolved before it can be scaled.
  gl::Canvas Readable() {
    // The world target may be left from a picture at another quality level, so its existence
    // proves nothing and the frames are compared.
    if (!world || current.frame != world->frame || world->samples == 0) return current;
    current.CopyTo(Fitted(resolved, current.size));
    return *resolved;
  }
  // Of a picture not drawn straight into the output.
  const gl::Texture2d& ReadableTexture() {
    const gl::Canvas readable = Readable();
    // The resolved target can be just as old, hence the same test. DrawPicture comes here only
    // when it painted into the world target, so that one exists.
    return (resolved && readable.frame == resolved->frame ? *resolved : *world).color;
  }
};

Renderer::Renderer() {
  Quality::SetLevel(Quality::kDefault);
  const RunOptions& options = Runtime::Get().options();
  if (!options.headless && !Window::isOpen()) Window::Open("Rotborough", options.screenSize, options.fullscreen);
}

// Defaulted here, where Drawing is complete, because the unique_ptr needs that to delete it.
Renderer::~Renderer() = default;

void Renderer::Add(Drawable& drawable) {
  drawable.slot = drawables.size();
  drawables.push_back(&drawable);
  // The new sphere is not yet known, so Cull asks the drawable itself until the sphere is filled
  // in.
  spheres.emplace_back();
}

bool Renderer::Sphere::SeenBy(const View& view) const {
  // Measured to the near side of the sphere: with a farthest of 10 and a radius of 2, a centre 11
  // away still passes and one 13 away does not.
  if (farthest > 0 && Distance(centre, view.position) - radius > farthest) return false;
  return Drawable::IsIn(view, layer, centre, radius);
}

bool Renderer::Holds(const Drawable& drawable) const {
  // A slot outlives removal and may by then belong to another drawable, so the pointer must match
  // as well.
  return drawable.slot < drawables.size() && drawables[drawable.slot] == &drawable;
}

void Renderer::Remove(Drawable& drawable) {
  if (!Holds(drawable)) return;
  // The last drawable moves into the gap, with its sphere, which takes constant time but does not
  // keep the order. A second Remove of the same drawable fails the test above and does nothing.
  drawables.back()->slot = drawable.slot;
  drawables[drawable.slot] = drawables.back();
  spheres[drawable.slot] = spheres.back();
  drawables.pop_back();
  spheres.pop_back();
}

void Renderer::BeginFrame() {
  Runtime::Get().SetScreenSize(Window::size());
  const Ref<Camera> main = Camera::Main();
  eye_ = main ? std::optional(main->object().position()) : std::nullopt;
}

void Renderer::LateFrame() {
  Cull();
  for (Particles* effect : effects) {
    if (effect) effect->Advance(Time::delta());
  }
  // Stopped effects stand as null during the walk and are swept out after it, since erasing them
  // sooner would shift the entries being walked.
  std::erase(effects, nullptr);
}

// Cameras with targets come first, then those for the screen from the last that clears it.
void Renderer::FindShownCameras() {
  shown.clear();
  const auto rank = [](const Camera* camera) {
    // False sorts before true: targets come first, then lower depths, and at equal depth the
    // camera with the main tag is last and so painted over the others.
    return std::tuple(!camera->target, camera->depth, camera->HasTag(Camera::kMainTag));
  };
  // The upper bound puts a camera after those of equal rank, so ties keep the order of the cameras
  // list.
  for (Camera* camera : cameras) shown.insert(std::ranges::upper_bound(shown, rank(camera), {}, rank), camera);
  const auto onScreen = std::ranges::find_if(shown, [](const Camera* camera) { return !camera->target; });
  // If the screen cameras clear with sky, nothing, color and nothing, the first two go, because
  // the third would wipe their pictures. If none clears, all stay.
  auto lastClearing = onScreen;
  for (auto camera = onScreen; camera != shown.end(); ++camera) {
    if ((*camera)->clear != Camera::Clear::kNothing) lastClearing = camera;
  }
  shown.erase(onScreen, lastClearing);
}

void Renderer::Cull() {
  FindShownCameras();
  views.clear();
  for (const Camera* camera : shown) views.push_back(camera->ViewFrom(camera->object().pose()));
  changed.clear();
  for (size_t i = 0; i < drawables.size(); ++i) {
    Sphere& sphere = spheres[i];
    if (sphere.quiet) continue;
    if (sphere.known) {
      const bool seen = std::ranges::any_of(views, [&](const View& view) { return sphere.SeenBy(view); });
      // Skipped only if unseen both now and at the last test. A drawable that has just left the
      // view is asked once more, so that it can notice the change.
      if (!std::exchange(sphere.seen, seen) && !seen) continue;
    }
    if (drawables[i]->Cull(views)) changed.push_back(drawables[i]);
  }
  // Told after the loop and through Refs, because a listener that removed a drawable would shuffle
  // the arrays being walked.
  for (const Ref<Drawable>& drawable : changed) {
    if (drawable) drawable->TellVisibility();
  }
}

Renderer::Drawing& Renderer::drawing() {
  if (!drawing_) drawing_ = std::make_unique<Drawing>();
  return *drawing_;
}

// Fills the list with what a camera sees. No camera means the free view.
void Renderer::Collect(const Camera* camera, Vec2 pixels) {
  const Camera* settings = camera ? camera : Camera::Main().get();
  const View model = settings ? settings->ViewFrom({}) : View();
  Lens lens = model.lens;
  // The free view takes no lens from a camera but its far plane, pushed out by twice the height
  // above zero: 100 seen from 30 up becomes 160.
  if (!camera)
    lens = {.farClip = lens.orthographic ? Lens().farClip : lens.farClip + std::max(freeView->position.y, 0.0f) * 2};
  // Must come before the view is built from the lens. At a share of 0.6, a far plane of 200
  // becomes 120.
  if (!lens.orthographic && atmosphere.fog) lens.farClip *= Quality::current().viewDistance;
  const Pose pose = camera ? camera->object().DrawnPose() : *freeView;
  View view(pose.position, pose.rotation, lens, pixels);
  view.layers = model.layers;
  view.layerDistances = model.layerDistances;

  const bool sky = (!settings || settings->clear == Camera::Clear::kSky) && !lens.orthographic;
  const bool indoors = settings && settings->clear == Camera::Clear::kColor && !lens.orthographic;
  DrawList& list = drawing().list;
  list.Reset(view, atmosphere.LightingFor(suns.empty() ? nullptr : suns.back(), indoors));
  // Under a sky or in fog the background takes the fog color, which the dome also uses for its
  // horizon.
  list.background = Vec4(sky || atmosphere.fog || !settings ? list.lighting.fog : settings->background.rgb(), 1);
  if (sky) atmosphere.sky.Draw(list, Time::now());
  for (Drawable* drawable : drawables) {
    if (view.layers >> drawable->object().layer() & 1) drawable->Draw(list);
  }
  for (OverlayPainter* painter : OverlayPainter::all()) painter->PaintWorld(list.overlay, view);
}

void Renderer::CopyPicture(const Camera& camera, Texture& picture) {
  Drawing& state = drawing();
  // True while the handlers of this very camera run: its finished picture is copied instead of
  // being painted again. Otherwise the camera is painted into a target of its own, which leaves
  // the shared canvas alone.
  if (state.justDrawn == &camera) return state.Readable().CopyTo(gl::CanvasOf(picture), true);
  Collect(&camera, picture.size());
  state.painter.Paint(state.list, Fitted(state.small, picture.size()), Quality::current());
  gl::Canvas(*state.small).CopyTo(gl::CanvasOf(picture), true);
}

void Renderer::DrawPicture(bool still, bool withInterface) {
  Drawing& state = drawing();
  gl::Device& device = gl::Device::Get();
  device.counts = {};
  const Quality& quality = Quality::current();
  const glm::ivec2 size = Window::size();
  const gl::Canvas output = Window::isOpen() && !still ? gl::Canvas(0, size) : Fitted(state.offScreen, size);
  // In software, smoothing costs several frames' time: only a still at high quality gets it.
  const bool smooth = device.software ? still && Quality::level() == Quality::kHigh : quality.smoothEdges;
  const int samples = smooth ? kSamples : 0;
  const bool direct = quality.resolution == 1 && samples == 0;
  // At least one pixel each way, however small the window. At 0.5, a window of 1280 by 720 gives
  // 640 by 360.
  state.current = direct ? output : Fitted(state.world, glm::max(Vec2(size) * quality.resolution, 1.0f), samples);

  // The interface is gathered before the world, because the painter leaves out what it covers.
  state.screen.Clear(true);
  if (withInterface) {
    for (OverlayPainter* painter : OverlayPainter::all()) painter->PaintScreen(state.screen);
  }
  state.painter.SetScreen(state.screen, size);
  // What the interface hides is left out of the world, unless someone copies the world's picture.
  const bool covered = direct && !Camera::anyDrawn.hasHandlers();

  bool drawn = false;
  const auto paint = [&](const Camera* camera) {
    Collect(camera, state.current.size);
    state.painter.Paint(state.list, state.current, quality, !std::exchange(drawn, true), covered);
  };
  // Found anew, since Capture can come at another time than the last Cull.
  FindShownCameras();
  for (const Ref<Camera>& camera : shown) {
    // Cameras with targets are painted even under a free view, which replaces just those for the
    // screen.
    if (camera && camera->target) {
      CopyPicture(*camera, *camera->target);
    } else if (camera && !freeView) {
      paint(camera);
      state.justDrawn = camera;
      camera->object().NotifyEnabled(&Component::OnCameraDrawn, *camera);
      Camera::anyDrawn.Fire(*camera);
      state.justDrawn = nullptr;
    }
  }
  if (freeView) paint(nullptr);
  state.painter.PaintScreen(output, !drawn, !direct && drawn ? &state.ReadableTexture() : nullptr);
  counts_ = device.counts;
}

void Renderer::CopySoon(const Model& model) {
  // Nothing is queued until a first picture has been asked for, so a run that never draws does not
  // pile up entries that CopySome would never take.
  if (theSystem<Renderer> && Get().drawing_) Get().toCopy.emplace_back(&model);
}

void Renderer::CopySoon(const StaticMesh& mesh) {
  if (theSystem<Renderer> && Get().drawing_) Get().toCopy.emplace_back(&mesh);
}

void Renderer::CopySome() {
  constexpr auto kBudget = std::chrono::milliseconds(6);
  const auto start = std::chrono::steady_clock::now();
  // The time is checked between items, so a large one may overrun the budget; the rest wait for
  // the next drawn frame.
  while (!toCopy.empty() && std::chrono::steady_clock::now() - start < kBudget) {
    std::visit([](const auto* item) { gl::Surfaces::Copy(*item); }, toCopy.front());
    toCopy.pop_front();
  }
}

void Renderer::Draw() {
  CopySome();
  DrawPicture(false, true);
  // Off screen nothing else would wait for the picture, and frames would pile up.
  gl::Fences::HandOver();
  Window::isOpen() ? Window::Present() : glFinish();
}

Bitmap Renderer::Capture(bool withInterface) {
  // A still goes to the off-screen target even when a window is open, so that target exists for
  // the read below.
  DrawPicture(true, withInterface);
  Bitmap image = gl::Canvas(*drawing().offScreen).Read();
  image.FlipRows();
  return image;
}

}  // namespace rb
