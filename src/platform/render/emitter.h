#pragma once

#include <array>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/scatter.h"

namespace rb {

struct DrawList;
template <class T>
class Schema;

// A particle as it was born. Where it is later follows from this, so it costs nothing unless it is drawn.
struct Particle {
  Vec3 position;
  Vec3 velocity;  // of a mark: from its start to its end
  float bornAt;   // on its system's clock
  float life;
  float size;
  float chance;  // 0..1, for its turn and shade
  float ground;  // the height at which it comes to rest, or a streak ends
  uint32_t emitter;
};

// One kind of particle in an effect. Pairs are ranges to draw from. See docs/content/effects.md.
struct Emitter {
  enum class Look { kCube, kEmber, kPuff, kGlow, kStreak, kSpark, kMark, kRing };

  static void Describe(Schema<Emitter>& type);
  Particle Spawn(const Pose& origin, Scatter& scatter) const;
  // `frame` is the pose of the effect's object; `recolor` may be null.
  void Draw(const Particle& particle, float age, const Pose& frame, const Color* recolor, DrawList& list) const;

  Look look = Look::kCube;
  int burst = 0;    // particles at the start
  float share = 0;  // of the effect's rate
  Vec2 life{1};     // seconds
  Vec2 size{0.2f};  // units
  float grow = 1;   // its size at the end, as a factor
  Vec2 speed{0};    // units a second
  Vec3 direction{0, 1, 0};
  float spread = 0;  // degrees from the direction; 180 is all round
  Vec3 at{0};
  Vec3 box{0};                         // size of the space in which they are born
  float gravity = 0;                   // units a second squared, downwards
  float drag = 0;                      // a second
  float spin = 180;                    // degrees a second, at most
  float stretch = 0.03f;               // of a streak or spark: the seconds of its path that it covers
  float floor = -kInfinity;            // height, from the object, at which they land
  bool attached = false;               // they move with the object
  bool upright = false;                // `direction`, `at` and `box` do not turn with the object
  std::vector<Color> colors{Color()};  // over its life
};

constexpr auto NamesOf(Emitter::Look) {
  return std::array{"cube", "ember", "puff", "glow", "streak", "spark", "mark", "ring"};
}

}  // namespace rb
