#pragma once

#include <string_view>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AudioClip;
class Particles;

// The hand grenade of grenade zombies and bots: held, lit, lobbed, and gone a few seconds later.
class EnemyThrowGranade : public Component {
 public:
  static void Describe(Schema<EnemyThrowGranade>& type);

  void Start_Flame();
  // At 45 degrees, the way the thrower faces.
  void Start_Throwing(Object& thrower, Vec3 targetPosition, float distance);
  // Explodes now, unless it already has.
  void DestroyGrenade();
  void SetDamage(float value) { damage = value; }
  void EnableShakeCameraEffect();
  void Pause() { paused = true; }
  void Resume() { paused = false; }

  bool isThrown() const { return destroyAfterTimeout; }

  float damage = 100;
  bool isDestroyed = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ApplyDamage();

  Ref<Particles> flameParticles;
  Ref<Object> exploParticles;
  Asset<AudioClip> fuseSound;
  Asset<AudioClip> igniteSound;
  float timeToDetonation = 3;  // seconds from the throw
  float radius = 8;

  LayerMask shootableMask;
  Ref<Object> throwingIndividual;
  std::string_view throwingIndividualTag;  // as it was at the throw
  float timer = 0;
  bool destroyAfterTimeout = false;
  bool paused = false;
};

}  // namespace rb
