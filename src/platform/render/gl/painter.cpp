#include "platform/render/gl/painter.h"

#include <algorithm>
#include <numbers>

#include "platform/render/material.h"

namespace rb::gl {
namespace {

constexpr int kLampMapPixels = 512;
constexpr float kLampMapUnits = 256;
constexpr float kLampMapHeights = 64;  // what its alpha spans; the surface shader has the same number
constexpr int kShadowMapPixels = 2048;
constexpr float kShadowReach = 70;  // from the middle of the map to its edge, units
constexpr float kShadowDepth = 200;

ViewBlock BlockFor(const DrawList& list) {
  const View& view = list.view;
  const Lighting& lighting = list.lighting;
  ViewBlock block{};
  block.worldToClip = view.worldToClip;
  block.eye = Vec4(view.position, lighting.night);
  block.sun = Vec4(lighting.sun, 0);
  block.towardsSun = Vec4(lighting.towardsSun, 0);
  block.fog = Vec4(lighting.fog, lighting.fogDensity * lighting.fogDensity * std::numbers::log2e_v<float>);
  // In fog the world fades away altogether before the far plane cuts it.
  constexpr float kFadeFrom = 0.55f * 0.55f;
  const float end = view.lens.farClip * view.lens.farClip;
  const bool fades = lighting.fogDensity > 0 && !view.lens.orthographic;
  block.edge = fades ? Vec4(-1 / (end * (1 - kFadeFrom)), 1 / (1 - kFadeFrom), 0, 0) : Vec4(0, 1, 0, 0);

  block.ambient = Vec4(lighting.ambient, 0);
  for (size_t i = 0; i < list.lights.size(); ++i) {
    const LocalLight& light = list.lights[i];
    // A spot is at full strength over the inner part of its cone.
    const float sharpness = light.coneCosine > -1 ? 1.6f / (1 - light.coneCosine) : 0;
    block.lights[i][0] = Vec4(light.position, 1 / (light.range * light.range));
    block.lights[i][1] = Vec4(light.color, sharpness > 0 ? -light.coneCosine * sharpness : 1);
    block.lights[i][2] = Vec4(-light.direction * sharpness, 0);
  }
  return block;
}

void SetState(bool blend, bool writeDepth, bool cull) {
  (blend ? glEnable : glDisable)(GL_BLEND);
  (cull ? glEnable : glDisable)(GL_CULL_FACE);
  glDepthMask(writeDepth);
}

// A model's portrait is painted when first shown, which must not happen in the middle of another picture.
void Prepare(const Overlay& overlay) {
  for (const Overlay::Batch& batch : overlay.batches()) {
    if (batch.texture) batch.texture->image();
  }
}

void BindToUnit(GLuint texture, TextureUnit unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glActiveTexture(GL_TEXTURE0 + kMainUnit);
}

}  // namespace

Painter& Painter::Get() {
  Device::Get();
  static Painter& painter = *new Painter();  // never destroyed, like the device
  return painter;
}

// The lamps as seen from above: their light in red, green and blue, and the height of the bulbs in alpha.
void Painter::PaintLampMap(const DrawList& list, ViewBlock& block) {
  const View& view = list.view;
  float span = kLampMapUnits;
  Vec3 middle = view.position + view.forward * span * 0.36f;
  if (view.lens.orthographic) {
    span = std::max(view.lens.orthographicSize * 2.6f * view.pixels.x / view.pixels.y, span / 4);
    middle = view.position + view.forward * (view.position.y / std::max(-view.forward.y, 0.1f));
  }
  // Moved by whole texels, or the pools would shimmer.
  const float texel = span / kLampMapPixels;
  const Vec2 centre = glm::floor(Vec2(middle.x, middle.z) / texel) * texel;
  float lowest = list.lamps[0].position.y;
  for (const Lamp& lamp : list.lamps) lowest = std::min(lowest, lamp.position.y);
  lowest = std::floor(lowest) - 1;
  block.lampMap = Vec4(0.5f - centre / span, 1 / span, lowest);

  lampSplats.corners.clear();
  for (const Lamp& lamp : list.lamps) {
    const Vec2 place = (Vec2(lamp.position.x, lamp.position.z) - centre) / span * 2.0f;
    const float radius = lamp.radius / span * 2;
    const float fade = std::min((0.99f - radius - std::max(std::abs(place.x), std::abs(place.y))) * 5, 1.0f);
    if (fade <= 0) continue;
    // Stored at half strength, so that pools can overlap.
    const Vec4 color(lamp.color.rgb() * lamp.intensity * fade * 0.5f, (lamp.position.y - lowest) / kLampMapHeights);
    lampSplats.AddSpot(Vec3(place, 0), {radius, 0, 0}, {0, radius, 0}, color);
  }

  if (!lampMap) lampMap = std::make_unique<Target>(glm::ivec2(kLampMapPixels), false);
  BindToUnit(0, kLampUnit);
  Canvas(*lampMap).Bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  SetState(true, false, false);
  glBlendFunc(GL_ONE, GL_ONE);
  glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
  Device::Get().DrawSprites(lampSplats, Shaders::kLampSplat);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  BindToUnit(lampMap->color, kLampUnit);
}

void Painter::PaintShadowMap(const DrawList& list, ViewBlock& block) {
  if (!shadowMap) {
    shadowMap = std::make_unique<Texture2d>(glm::ivec2(kShadowMapPixels), GL_DEPTH_COMPONENT16);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    BindFrame(shadowFrame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *shadowMap, 0);
  }
  const Vec3 towardsSun = list.lighting.towardsSun;
  const Quat turn = glm::quatLookAtLH(-towardsSun, std::abs(towardsSun.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
  // Moved by whole texels, or the edges would crawl.
  constexpr float kTexel = kShadowReach * 2 / kShadowMapPixels;
  const Vec3 ahead = list.view.position + list.view.forward * kShadowReach * 0.6f;
  const Vec3 middle = turn * (glm::floor(glm::conjugate(turn) * ahead / kTexel) * kTexel);
  const View sun(middle + towardsSun * kShadowDepth, turn, {true, 0, kShadowReach, 0, kShadowDepth * 2},
                 Vec2(kShadowMapPixels));
  block.worldToShadow = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * sun.worldToClip;

  ViewBlock fromSun = block;
  fromSun.worldToClip = sun.worldToClip;
  Device::Get().SetView(fromSun);
  BindToUnit(0, kShadowUnit);
  Canvas(shadowFrame, shadowMap->size).Bind();
  SetState(false, true, true);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4);
  constexpr float kSmallestCaster = 6;  // texels
  surfaces.DrawOpaque(list, {sun, Shaders::kDepth, kSmallestCaster});
  glDisable(GL_POLYGON_OFFSET_FILL);
  BindToUnit(*shadowMap, kShadowUnit);
}

void Painter::Paint(DrawList& list, Canvas canvas, const Quality& quality, bool clear, bool covered) {
  Device& device = Device::Get();
  Prepare(list.overlay);
  for (const DrawList::Instance& instance : list.instances) {
    if (instance.material && instance.material->mainTexture) instance.material->mainTexture->image();
  }
  Surfaces::Sort(list);
  std::ranges::sort(list.lights, std::greater(), &LocalLight::importance);
  list.lights.resize(std::min<size_t>(list.lights.size(), quality.localLights));
  ViewBlock block = BlockFor(list);
  const auto lightPairs = static_cast<unsigned>(list.lights.size() + 1) / 2;
  const bool spots = std::ranges::any_of(list.lights, [](const LocalLight& light) { return light.coneCosine > -1; });
  Surfaces::Pass pass{list.view, Shaders::kSurface | lightPairs * Shaders::kLightPair | (spots ? Shaders::kSpots : 0u),
                      quality.smallestFace};
  glEnable(GL_DEPTH_TEST);
  if (!list.lamps.empty()) {
    PaintLampMap(list, block);
    pass.features |= Shaders::kLamps;
  }
  // Only under an open sky: a roof would put all of an interior in shadow.
  if (quality.sunShadows && !list.sky.corners.empty()) {
    PaintShadowMap(list, block);
    pass.features |= Shaders::kShadows;
  }
  device.SetView(block);
  surfaces.FindHidden(list, pass);
  pass.culled = true;

  canvas.Bind();
  SetState(false, true, true);
  glClearColor(list.background.r, list.background.g, list.background.b, list.background.a);
  // Under an open sky the dome fills every pixel that the world leaves and the interface every one that it hides, so
  // in software, where a clear is a pass over the whole picture, the colours are left as they were.
  const bool domed = device.software && !list.sky.corners.empty();
  glClear(GL_DEPTH_BUFFER_BIT | (clear && !domed ? GL_COLOR_BUFFER_BIT : 0));
  if (covered) {
    SetState(false, true, false);
    device.DrawScreenCover();
    glDepthRangef(Device::kScreenDepth, 1);
    SetState(false, true, true);
  }
  // Models are not drawn from near to far, so in software, where every pixel is shaded in full, the depth of the large
  // ones is laid first: then little is shaded that does not show. Small ones would cost more to lay than they save.
  if (device.software) {
    constexpr float kLargeModel = 0.05f;  // radius, of the picture's height
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    surfaces.DrawModelDepth(list, {list.view, Shaders::kDepth, quality.smallestFace}, list.view.pixels.y * kLargeModel);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    device.Flush();  // to be filled while the rest is prepared
  }
  surfaces.DrawOpaque(list, pass);
  SetState(true, false, false);
  device.DrawSprites(list.sky, Shaders::kSky);
  device.DrawSprites(list.decals, Shaders::kSprite);
  SetState(true, true, true);
  surfaces.DrawFaded(list, pass);
  SetState(true, false, true);
  surfaces.DrawGlass(list, pass);
  SetState(true, false, false);
  device.DrawSprites(list.sprites, Shaders::kSprite);
  device.DrawOverlay(list.overlay, list.view.worldToClip);
  glDepthRangef(0, 1);
  glDisable(GL_DEPTH_TEST);
}

void Painter::SetScreen(const Overlay& overlay, glm::ivec2 pixels) {
  Prepare(overlay);
  Device::Get().SetScreen(overlay, pixels);
}

void Painter::PaintScreen(Canvas canvas, bool clear, const Texture2d* world) {
  canvas.Bind();
  if (clear && !world) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  SetState(true, false, false);
  Device::Get().DrawScreen(canvas, world);
}

Bitmap Painter::Snapshot(DrawList& list) {
  constexpr Quality kFinest{1, 1, 0, kMaxLocalLights, false, false};
  const Target target(glm::ivec2(list.view.pixels) * 2, true);
  Paint(list, target, kFinest);
  Bitmap image = Canvas(target).Read();
  image.FlipRows();
  for (Pixel& pixel : image.pixels) {
    if (pixel[3] == 0 || pixel[3] == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(std::min(pixel[i] * 255 / pixel[3], 255));
  }
  return image.Halved();
}

}  // namespace rb::gl
