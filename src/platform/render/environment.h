#pragma once

#include "platform/render/sky.h"
#include "platform/scene/component.h"

namespace rb {

class Light;
struct Lighting;

// The air of the present scene. Every scene starts with a clear day.
struct Atmosphere {
  static void Describe(Schema<Atmosphere>& type);
  static Atmosphere& Get();

  // `sun` may be null. Indoors the sky does not tint the light, and lamps are on.
  Lighting LightingFor(const Light* sun, bool indoors) const;

  bool fog = true;
  Color fogColor{0.95f, 0.98f, 1, 1};
  float fogDensity = 0.003f;  // what is seen falls off as exp(-(density * distance)^2)
  Color ambientColor{0.57f, 0.57f, 0.57f, 1};
  Sky sky;
};

// Sets the scene's Atmosphere from data when it is switched on.
class Environment : public Component {
 public:
  static void Describe(Schema<Environment>& type);

 private:
  void OnEnable() override { Atmosphere::Get() = atmosphere; }

  Atmosphere atmosphere;
};

}  // namespace rb
