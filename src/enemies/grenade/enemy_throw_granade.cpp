#include "enemies/grenade/enemy_throw_granade.h"

#include "platform/scene/schema.h"

namespace rb {

void EnemyThrowGranade::Describe(Schema<EnemyThrowGranade>& type) {
  type.Field("damage", &EnemyThrowGranade::damage)
      .Shown("isDestroyed", &EnemyThrowGranade::isDestroyed)
      .Operation("Start_Flame", &EnemyThrowGranade::Start_Flame)
      .Operation("DestroyGrenade", &EnemyThrowGranade::DestroyGrenade);
}

void EnemyThrowGranade::Start_Flame() {}                         // TODO(#6)
void EnemyThrowGranade::Start_Throwing(Object&, Vec3, float) {}  // TODO(#6)
void EnemyThrowGranade::DestroyGrenade() {}                      // TODO(#6)

}  // namespace rb
