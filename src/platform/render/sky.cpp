/*
 * Paints a sky as sprites placed by direction around the viewer: a dome of color bands, then stars
 * and a moon or else a sun, and clouds last. Its look comes from a few settings, which the small
 * ratio functions turn into amounts of night, dusk and cloud. Draw reads the fog color, the
 * direction of the sun and the view from the draw list, so these must be set before it is called.
 * Stars and clouds are scattered anew at each call from fixed seeds, so they keep their places and
 * change only with the time passed in.
 */
#include "platform/render/sky.h"

#include <algorithm>
#include <cmath>

#include "platform/render/bitmap.h"
#include "platform/render/draw_list.h"
#include "platform/render/scatter.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr Vec3 kNightZenith{0.02f, 0.03f, 0.12f}, kDayZenith{0.22f, 0.47f, 0.84f}, kDuskZenith{0.3f, 0.27f, 0.62f};
constexpr Vec3 kDuskBand{1, 0.52f, 0.38f};

Vec3 Direction(float bearing, float height) {
  bearing = glm::radians(bearing);
  height = glm::radians(height);
  // Bearing 0 at height 0 is the positive z axis, bearing 90 the positive x axis, and height 90
  // straight up.
  return {std::sin(bearing) * std::cos(height), std::sin(height), std::cos(bearing) * std::cos(height)};
}

// The axes of a picture that hangs level in the sky.
std::pair<Vec3, Vec3> AxesAt(Vec3 direction) {
  // The small addition keeps the vector from having no length when the direction is straight up or
  // down, where it could not be normalized.
  const Vec3 right = glm::normalize(Vec3(direction.z + 1e-4f, 0, -direction.x));
  return {right, glm::cross(direction, right)};
}

void DrawDome(const Sky& sky, DrawList& list) {
  const Vec3 horizon = list.lighting.fog, zenith = sky.Zenith(horizon);
  const float dusk = sky.Duskiness();
  // Pairs of height in degrees and color, from the bottom up. The plain horizon color holds from
  // -40 to 2, and the dusk band is strongest at 10. Neighbouring bands share a ring, so the colors
  // run on without a seam.
  const std::pair<float, Vec3> rings[] = {{-90, glm::mix(horizon, sky.groundColor.rgb(), 0.5f)},
                                          {-40, horizon},
                                          {2, horizon},
                                          {10, glm::mix(glm::mix(horizon, zenith, 0.42f), kDuskBand, dusk * 0.85f)},
                                          {24, glm::mix(glm::mix(horizon, zenith, 0.78f), kDuskBand, dusk * 0.25f)},
                                          {48, zenith},
                                          {90, zenith * 0.88f}};
  constexpr float kStep = 20;
  for (size_t ring = 0; ring + 1 < std::size(rings); ++ring) {
    // Eighteen steps around for each of the six bands make 108 sides.
    for (float bearing = 0; bearing < 360; bearing += kStep) {
      const auto corner = [&](size_t row, float turn) {
        return SpriteList::Corner{Direction(bearing + turn, rings[row].first), {0, 0}, Vec4(rings[row].second, 1)};
      };
      list.sky.Add(corner(ring, 0), corner(ring + 1, 0), corner(ring + 1, kStep), corner(ring, kStep));
    }
  }
}

void DrawStars(float brightness, DrawList& list, float seconds) {
  constexpr int kStars = 420;
  Scatter scatter(7);
  for (int i = 0; i < kStars; ++i) {
    // The arcsine of an even spread of sines covers the sky evenly instead of crowding the zenith.
    // The lowest sine, 0.1, is a height of about 6 degrees.
    const float height = glm::degrees(std::asin(scatter.Between(0.1f, 1)));
    const Vec3 direction = Direction(scatter.Between(0, 360), height);
    // Drawn before the test below, so that a skipped star uses up the same numbers and the stars
    // after it stay where they are when the camera turns.
    const float size = scatter.Next(), phase = scatter.Between(0, 6);
    // Leaves out stars more than about 66 degrees from the middle of the view.
    if (glm::dot(direction, list.view.forward) < 0.4f) continue;
    const float light =
        brightness * InverseLerp(4, 22, height) * (0.35f + 0.6f * size) * (0.8f + 0.2f * std::sin(seconds * 2 + phase));
    // At least about half a pixel, so that small stars do not slip between pixels at a low
    // resolution.
    const float radius = std::max(0.0009f + 0.0014f * size * size * size, 0.55f / list.view.PixelsPerUnit(1));
    list.sky.AddSpot(direction, list.view.right * radius, list.view.up * radius, Vec4(Vec3(0.9f, 0.92f, 1) * light, 0),
                     {0, 0});
  }
}

void DrawMoon(float brightness, DrawList& list) {
  constexpr float kRadius = 0.055f;
  // Offset to the right, offset up, and radius, all in shares of the moon's radius. Offset and
  // radius together stay below 1, so no crater crosses the rim.
  constexpr Vec3 kCraters[] = {
      {-0.35f, 0.3f, 0.24f}, {0.3f, -0.3f, 0.3f}, {0.35f, 0.42f, 0.13f}, {-0.42f, -0.4f, 0.12f}};
  // The moon stands where the light comes from, the same place DrawSun uses, which is why Draw
  // shows one or the other.
  const Vec3 centre = list.lighting.towardsSun;
  const auto [right, up] = AxesAt(centre);
  list.sky.AddSpot(centre, right * 0.34f, up * 0.34f, Vec4(0.1f, 0.13f, 0.24f, 0) * brightness);
  list.sky.AddSpot(centre, right * 0.12f, up * 0.12f, Vec4(0.3f, 0.33f, 0.4f, 0) * brightness);
  list.sky.AddDisc(centre, right * kRadius, up * kRadius, Vec4(0.96f, 0.97f, 0.92f, 1) * brightness);
  for (const Vec3& crater : kCraters) {
    list.sky.AddDisc(centre + (right * crater.x + up * crater.y) * kRadius, right * crater.z * kRadius,
                     up * crater.z * kRadius, Vec4(0.8f, 0.84f, 0.88f, 1) * brightness);
  }
}

void DrawSun(const Sky& sky, DrawList& list) {
  const Vec3 centre = list.lighting.towardsSun;
  const auto [right, up] = AxesAt(centre);
  // A higher convergence draws the glow in: a size of 0.04 gives 0.24 at 5 and 1.2 at 1. The lower
  // limit also prevents a division by zero.
  const float glow = sky.sunSize * 30 / std::max(sky.sunSizeConvergence, 1.0f);
  list.sky.AddSpot(centre, right * glow * 1.5f, up * glow, Vec4(0.4f, 0.26f, 0.06f, 0));
  list.sky.AddDisc(centre, right * sky.sunSize * 1.3f, up * sky.sunSize * 1.3f, Vec4(1, 0.97f, 0.8f, 1));
}

// Each cloud is a stack of flat bars, wide and shaded below, narrow and bright above.
void DrawClouds(const Sky& sky, DrawList& list, float seconds) {
  constexpr float kDrift = 0.12f;  // degrees a second
  const float overcast = sky.Overcast();
  const Vec3 horizon = list.lighting.fog, zenith = sky.Zenith(horizon);
  Vec3 bright = glm::mix(Vec3(1), Vec3(1, 0.78f, 0.7f), sky.Duskiness());
  bright = glm::mix(bright, horizon * 0.95f + 0.04f, sky.Starriness());
  // Mixed in last, so a full overcast replaces the tints of dusk and night.
  bright = glm::mix(bright, horizon * 0.8f, overcast);
  // From 20 clouds in clear weather to 46. A cloud takes the same count of random numbers whatever
  // the weather, so more overcast adds clouds at the end of the row and leaves the bearings of the
  // others alone.
  const int count = 20 + static_cast<int>(overcast * 26);
  Scatter scatter(3);
  for (int i = 0; i < count; ++i) {
    // The power crowds clouds towards the horizon: a draw of 0.5 gives about 18 degrees, not 25.
    const float height = 7 + 36 * std::pow(scatter.Next(), 1.7f);
    // Steps of 137.5 degrees keep neighbours in the row far apart: 0, 137.5, 275, then 52.5.
    const Vec3 centre =
        Direction(static_cast<float>(i) * 137.5f + seconds * kDrift * scatter.Between(0.6f, 1.4f), height);
    const auto [right, up] = AxesAt(centre);
    float width = scatter.Between(0.07f, 0.13f) * (0.6f + height / 36) * (1 + overcast), slide = 0;
    // Taken from the width before the bars narrow, so all three are equally thick.
    const float thickness = width * 0.085f, opacity = 0.45f + 0.4f * InverseLerp(6, 20, height);
    for (int bar = 0; bar < 3; ++bar) {
      const Vec3 color = glm::mix(bright, zenith, bar == 0 ? 0.2f : 0);
      list.sky.AddSpot(centre + right * slide + up * thickness * 2.0f * static_cast<float>(bar), right * width,
                       up * thickness, Vec4(color, 1) * opacity, {0, 0});
      // Changed after the bar is added, so the lowest one is the widest and sits at the centre.
      slide += width * scatter.Between(-0.2f, 0.2f);
      width *= scatter.Between(0.5f, 0.75f);
    }
  }
}

}  // namespace

void Sky::Describe(Schema<Sky>& type) {
  type.Field("atmosphereThickness", &Sky::atmosphereThickness)
      .Field("groundColor", &Sky::groundColor)
      .Field("skyTint", &Sky::skyTint)
      .Field("sunSize", &Sky::sunSize)
      .Field("sunSizeConvergence", &Sky::sunSizeConvergence)
      .Field("exposure", &Sky::exposure);
}

// The bounds run downwards: 0.6 gives 0, 0.425 gives 0.5 and 0.25 gives 1. Dusk begins only above
// 1, so the two never overlap.
float Sky::Starriness() const { return InverseLerp(0.6f, 0.25f, atmosphereThickness); }
float Sky::Duskiness() const { return InverseLerp(1, 1.7f, atmosphereThickness); }
float Sky::Overcast() const { return InverseLerp(1, 0.55f, exposure); }
// The strongest cause counts, not their sum, so a cloudy night is no darker than a clear one.
float Sky::Darkness() const { return std::max({Starriness(), Overcast() * 0.65f, Duskiness() * 0.45f}); }

Vec3 Sky::Zenith(Vec3 horizon) const {
  Vec3 color = glm::mix(kNightZenith, kDayZenith, InverseLerp(0.2f, 1, atmosphereThickness));
  color = glm::mix(color, kDuskZenith, Duskiness());
  // The root softens the exposure: 0.25 halves the color instead of quartering it.
  color *= (0.85f + skyTint.rgb() * 0.3f) * std::sqrt(exposure);
  return glm::mix(color, horizon * 0.55f, Overcast());
}

void Sky::Draw(DrawList& list, float seconds) const {
  DrawDome(*this, list);
  // Any trace of stars brings the moon and rules out the sun; by day, a sun size of 0 leaves the
  // sky without one.
  if (const float stars = Starriness(); stars > 0) {
    DrawStars(stars, list, seconds);
    DrawMoon(stars, list);
  } else if (sunSize > 0) {
    DrawSun(*this, list);
  }
  DrawClouds(*this, list, seconds);
}

}  // namespace rb
