#pragma once

#include "platform/scene/component.h"

namespace rb {

class EnemyHealth;

// The bomb on a zombie's back. However the zombie dies, by the fuse, on contact or by a shot, it goes off.
class Kamikaze : public Component {
 public:
  static void Describe(Schema<Kamikaze>& type);

  // Lights the fuse and the aura.
  void Activate();
  bool IsActivated() const { return isActivated; }
  // The blast, and then the body's bursting: its health calls both as it dies.
  void ApplyDamage();
  void Explode();

  // The fuse starts afresh after a pause.
  void Pause();
  void Resume();

  void OnTriggerEnter(Collider& other) override;

  float speed = 10;  // of its run, units a second

 private:
  void OnCreate() override;
  void LightFuse();
  Sequence Fuse();
  void Detonate();
  void HitCar(const Object& car);
  float DamageAt(float distance) const;

  Ref<Object> zombie;  // the body in pieces, hidden until the blast
  Ref<Object> kamikazeAura;
  Ref<Object> kamikazeBlow;
  Ref<Object> c4;
  int maxBlowDamage = 40;
  int minBlowDamage = 10;
  float minBlowRange = 3;
  float maxBlowRange = 10;
  float livingTime = 5;  // seconds

  Ref<EnemyHealth> enemyHealth;
  LayerMask shootableMask;
  bool isActivated = false;
  SequenceRef destroyAfterDelayHandle;
};

}  // namespace rb
