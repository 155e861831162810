#pragma once

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace rb {

struct DrawList;
template <class T>
class Schema;

// The sky's settings. The horizon always takes the fog's colour, so that the world has no edge.
struct Sky {
  static void Describe(Schema<Sky>& type);

  float atmosphereThickness = 1;          // about 0.2 is a starry night, 1 a blue day, 1.7 a sunset
  Color groundColor{0.78f, 0.92f, 1, 1};  // well below the horizon
  Color skyTint{0.5f, 0.5f, 0.5f, 1};     // mid grey changes nothing
  float sunSize = 0;                      // radius in radians; 0 hides the sun
  float sunSizeConvergence = 5;           // the lower, the wider the sun's glow
  float exposure = 1.23f;                 // below 1 the sky clouds over

  // How far lamps and windows are on under this sky, 0..1.
  float Darkness() const;
  float Starriness() const;
  float Duskiness() const;
  float Overcast() const;
  Vec3 Zenith(Vec3 horizon) const;
  // Adds the dome, the stars, the sun or the moon, and clouds that drift with `seconds`.
  void Draw(DrawList& list, float seconds) const;
};

}  // namespace rb
