/*
 * Turns a light component into what the renderer needs. A sun registers itself with the renderer
 * while enabled; the other kinds add glare, a beam, a lamp pool or a local light to each draw
 * list, scaled by Strength.
 */
#include "platform/render/light.h"

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/scene/schema.h"

namespace rb {

void Light::Describe(Schema<Light>& type) {
  type.Field("kind", &Light::kind)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("beam", &Light::beam)
      .Field("halo", &Light::halo)
      .Field("flicker", &Light::flicker)
      .Field("fadeTime", &Light::fadeTime);
}

void Light::OnEnable() {
  Drawable::OnEnable();
  // Flicker and fade count from here, so enabling a light again restarts its fade.
  litAt = Time::exactNow();
  if (kind == Kind::kSun) Renderer::Get().suns.push_back(this);
}

void Light::OnDisable() {
  Drawable::OnDisable();
  // Done for every kind, so no pointer stays behind if the kind was changed while the light was
  // on.
  std::erase(Renderer::Get().suns, this);
}

// The waver stays between 0 and 1, so flicker 0.3 swings between 70% and 100%. The object's id
// shifts the phase, so that neighbours don't flicker in step. With fadeTime 2, half a second
// leaves 75%.
float Light::Strength() const {
  const auto age = static_cast<float>(Time::exactNow() - litAt);
  const auto phase = static_cast<float>(object().id());
  const float waver = 0.5f + 0.5f * std::sin(age * 13 + phase) * std::sin(age * 7.3f + phase * 2);
  return intensity * (1 - flicker * waver) * (fadeTime > 0 ? Clamp01(1 - age / fadeTime) : 1);
}

void Light::Draw(DrawList& list) {
  constexpr float kFarthest = 110;     // units beyond its range
  constexpr float kByDaylight = 0.3f;  // of its strength at night
  if (kind == Kind::kSun || !IsIn(list.view, position(), range)) return;
  const float strength = Strength() * Lerp(kByDaylight, 1.0f, list.lighting.night);
  if (strength <= 0) return;
  const Pose at = object().DrawnPose();
  const Vec3 direction = at.rotation * kForward, towardsEye = Normalized(list.view.position - at.position);
  const bool spot = kind == Kind::kSpot;
  const Vec3 glare = color.rgb() * std::min(strength, 1.0f);
  if (halo > 0)
    list.AddHalo(at.position, halo, glare * (spot ? InverseLerp(-0.1f, 0.7f, glm::dot(direction, towardsEye)) : 1));
  // A pool ends here and never competes for the few local lights.
  if (kind == Kind::kPool) return list.AddLamp({at.position, color, range, strength, 0, true});

  const float halfAngle = Radians(spotAngle / 2);
  if (spot && beam > 0) {
    // Seen end on, the band would spin round the lamp.
    const float sideways = InverseLerp(1, 0.85f, std::abs(glm::dot(direction, towardsEye)));
    list.sprites.AddBeam(list.view.position, at.position, at.position + direction * beam,
                         {0.15f, std::tan(halfAngle) * beam * 0.6f},
                         Vec4(glare * 0.2f * sideways * list.lighting.night, 0), Vec4(0));
  }
  const float distance = Distance(at.position, list.view.position);
  // Fades the light out with distance instead of letting it pop: with range 10 this is 1 at 65
  // units and 0 at 120.
  const float nearness = InverseLerp(range + kFarthest, range + kFarthest / 2, distance);
  if (nearness <= 0) return;
  // The cosine -1 stands for no cone. The last value favours strong, wide and near lights; the 5
  // keeps it finite at the eye.
  list.lights.push_back({at.position, range, color.rgb() * strength * nearness, direction,
                         spot ? std::cos(halfAngle) : -1, strength * range / (distance + 5)});
}

}  // namespace rb
