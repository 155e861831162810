#pragma once

#include <array>

#include "platform/math/color.h"
#include "platform/render/drawable.h"

namespace rb {

// The sun, or a local light. A sun and a spot shine along their object's +z. Only the few local lights that matter most
// to a picture are used, so make one that just sits there a pool.
class Light : public Drawable {
 public:
  enum class Kind { kPoint, kSpot, kSun, kPool };

  static void Describe(Schema<Light>& type);
  void Draw(DrawList& list) override;

  Kind kind = Kind::kPoint;
  Color color;
  float intensity = 1;
  float range = 10;      // units
  float spotAngle = 50;  // degrees, from edge to edge
  float beam = 0;        // length of a spot's visible shaft, units
  float halo = 0;        // radius of the glare round it
  float flicker = 0;     // the share of it that comes and goes
  float fadeTime = 0;    // seconds from being switched on to dark; 0 stays on

 private:
  void OnEnable() override;
  void OnDisable() override;
  float Strength() const;

  double litAt = 0;
};

constexpr auto NamesOf(Light::Kind) { return std::array{"point", "spot", "sun", "pool"}; }

}  // namespace rb
