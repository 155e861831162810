#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/data/assets.h"
#include "platform/math/color.h"
#include "platform/render/texture.h"

namespace rb {

template <class T>
class Schema;

// A finish laid over a model's own colours, named in config/materials.json. It is shared: a change shows on all that
// use it.
struct Material {
  enum class Lights { kAtNight, kOn, kOff };  // the model's lamps, windows and other shining parts

  static void Describe(Schema<Material>& type);
  static std::unique_ptr<Material> Load(const std::string& name);

  // For the shader, which puts out even glowing parts at -1.
  float NightFor(float night) const { return lights == Lights::kOn ? 1 : lights == Lights::kOff ? -1 : night; }

  Color color;
  float saturation = 1;
  float glow = 0;  // 1 ignores all light
  Lights lights = Lights::kAtNight;
  Asset<Texture> mainTexture;  // takes the place of every `tex=` of the model
  Vec2 textureOffset{0};       // in repeats
};

constexpr auto NamesOf(Material::Lights) { return std::array{"atNight", "on", "off"}; }

}  // namespace rb
