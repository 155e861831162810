#pragma once

#include "platform/scene/component.h"

namespace rb {

// The hand grenade of grenade zombies and bots.
class EnemyThrowGranade : public Component {
 public:
  static void Describe(Schema<EnemyThrowGranade>& type);

  void Start_Flame();
  void Start_Throwing(Object& thrower, Vec3 targetPosition, float distance);
  // Explodes now, unless it already has.
  void DestroyGrenade();

  float damage = 100;
  bool isDestroyed = false;
};

}  // namespace rb
