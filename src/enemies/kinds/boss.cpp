/*
 * Registers the boss's name and charge speed with the scene schema.
 */
#include "enemies/kinds/boss.h"

#include "platform/scene/schema.h"

namespace rb {

void Boss::Describe(Schema<Boss>& type) { type.Field("bossName", &Boss::bossName).Field("speed", &Boss::speed); }

}  // namespace rb
