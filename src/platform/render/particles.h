#pragma once

#include <optional>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/emitter.h"

namespace rb {

// A particle effect. Play, Stop, Clear and IsAlive reach the effects below its object too. Hiding it clears it.
class Particles : public Drawable {
 public:
  static void Describe(Schema<Particles>& type);

  // Starts it, unless it is still emitting.
  void Play();
  // Starts it again in any case; particles in the air stay.
  void Restart();
  // No new particles; those in the air live on.
  void Stop();
  void Clear();
  // Moves every particle in the air along with the world, when its origin is moved.
  void Shift(Vec3 offset);
  // Emitting, or its last particles are still in the air.
  bool playing() const { return emitting_ || !alive.empty(); }
  bool emitting() const { return emitting_; }
  bool IsAlive() const;
  int count() const { return static_cast<int>(alive.size()); }

  void Draw(DrawList& list) override;

  float rate = 0;                   // particles a second, which each emitter takes its share of
  bool emissionEnabled = true;      // false holds new particles back while it plays on
  std::optional<Color> startColor;  // recolours all of it
  bool loop = false;
  float duration = 0;  // seconds of emitting, unless it loops
  bool playOnShow = true;
  // Weather: particles are born round the main camera, wherever the object is, and end on the roof or ground under
  // them. None is seen through a camera that looks indoors.
  bool followsCamera = false;

 private:
  friend class Renderer;
  void OnEnable() override;
  void OnDisable() override;
  template <class Visit>
  void ForAll(const Object& below, const Visit& visit) const;
  void Begin();
  void Rest();
  void Advance(float seconds);
  void Emit(float seconds);
  void Add(size_t emitter, const Pose& origin, float age);
  Pose Origin() const;
  static bool Indoors();

  std::vector<Emitter> emitters;
  std::vector<Particle> alive;
  std::vector<float> owed;  // for each emitter, the fraction of a particle that is due
  Scatter scatter{0};
  Vec3 lastPosition{0};
  Vec3 markEnd{0};
  Vec3 lastCamera{0};
  float clock = 0;  // seconds; it stands while nothing plays
  float stopsAt = 0;
  bool emitting_ = false;
  bool burstDue = false;
  bool ticking = false;  // it is in the renderer's list
};

}  // namespace rb
