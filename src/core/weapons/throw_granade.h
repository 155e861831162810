#pragma once

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AudioClip;
class Particles;

// The player's grenade: lit and thrown by his throwing animation, it explodes when its fuse ends or a blast catches it.
class throwGranade : public Component {
 public:
  static void Describe(Schema<throwGranade>& type);
  // The one in his hand.
  static inline Ref<throwGranade> Instance;

  void Start_Flame();
  void Start_Throwing();
  // Unthrown, it is lit again by the next throw.
  void Put_Out();
  void DestroyGrenade();

  bool isDestroyed = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void ApplyDamage();
  void Detach_Particles();

  float thrust = 0;            // impulse, forwards
  float thrustHeight = 0;      // impulse, upwards
  float timeToDetonation = 3;  // seconds
  float radius = 8;
  Ref<Particles> flameParticles;
  Ref<Object> exploParticles;
  Asset<AudioClip> fuseSound;
  Asset<AudioClip> igniteSound;

  Ref<Object> playerTrans;
  LayerMask shootableMask;
  float damage = 100;
  float timer = 0;  // seconds of the fuse burnt
  bool destroyAfterTimeout = false;
  bool paused = false;
};

}  // namespace rb
