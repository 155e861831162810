/*
 * Works out the light of a picture from the scene's air, its sky and an optional sun. The renderer
 * holds the one Atmosphere in force, and an Environment overwrites it as a whole when enabled.
 * LightingFor starts from the plain colours, levels the sun, and outdoors grades ambient, sun and
 * fog by the sky; those steps build on each other, so their order matters.
 */
#include "platform/render/environment.h"

#include "platform/render/draw_list.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr Vec3 kDayAmbient{1.24f, 1.27f, 1.36f};  // the open sky brightens the shade, and makes it bluer
constexpr Vec3 kNightAmbient{0.7f, 0.93f, 0.84f};
constexpr Vec3 kDayFog{0.86f, 0.93f, 0.98f};
constexpr Vec3 kDuskFog{1, 0.88f, 0.84f};
constexpr Vec3 kNightFog{0.52f, 0.8f, 0.8f};
constexpr Vec3 kMoonlight{0.3f, 0.42f, 0.62f};
constexpr float kBrightestAmbient = 0.57f;

// The weights add up to 1, so a grey's luminance is its own value.
float Luminance(Vec3 color) { return glm::dot(color, Vec3(0.3f, 0.55f, 0.15f)); }

}  // namespace

void Atmosphere::Describe(Schema<Atmosphere>& type) {
  type.Field("fog", &Atmosphere::fog)
      .Field("fogColor", &Atmosphere::fogColor)
      .Field("fogDensity", &Atmosphere::fogDensity)
      .Field("ambientColor", &Atmosphere::ambientColor)
      .Field("sky", &Atmosphere::sky);
}

void Environment::Describe(Schema<Environment>& type) { type.Field("atmosphere", &Environment::atmosphere); }

Atmosphere& Atmosphere::Get() { return Renderer::Get().atmosphere; }

// The shaders have no tone mapping, so strong lights are levelled off here, and the night is graded towards blue.
Lighting Atmosphere::LightingFor(const Light* sun, bool indoors) const {
  Lighting lighting{.ambient = ambientColor.rgb(),
                    .sun = Vec3(0),
                    .fog = fogColor.rgb(),
                    .fogDensity = fog ? fogDensity : 0,
                    .night = 1};
  if (sun) {
    // Intensity 1 gives a factor of about 0.53 and 2 about 0.85; however strong the light, it
    // stays below 2.06.
    lighting.sun = sun->color.rgb() * (0.72f * sun->intensity / (1 + 0.35f * sun->intensity));
    lighting.towardsSun = -sun->object().forward();
  }
  // Leaves before the sky is consulted, so night keeps its starting value of 1.
  if (indoors) {
    lighting.sun *= 0.45f;
    return lighting;
  }
  const float stars = sky.Starriness(), overcast = sky.Overcast();
  lighting.night = sky.Darkness();
  // Scales down, never up: a grey of 0.8 is multiplied by about 0.71. The lower bound avoids a
  // division by zero for black. The tint below comes after the cap and may lift the result above
  // it.
  lighting.ambient *= std::min(kBrightestAmbient / std::max(Luminance(lighting.ambient), 1e-3f), 1.0f);
  lighting.ambient *= glm::mix(kDayAmbient, kNightAmbient, stars);
  // Uses the fog's colour before it is graded further down.
  lighting.ambient = glm::mix(lighting.ambient, lighting.fog * 1.1f, overcast * 0.65f);
  // Even under full stars, 15% of the sun's own colour remains.
  lighting.sun = glm::mix(lighting.sun, kMoonlight * lighting.sun.b, stars * 0.85f);
  lighting.fog *= glm::mix(glm::mix(kDayFog, kDuskFog, sky.Duskiness()) * (1 - 0.1f * overcast), kNightFog, stars);
  return lighting;
}

}  // namespace rb
