/*
 * Deals explosive damage round its own position as soon as it is created, with the same car-gun
 * tag as a direct hit.
 */
#include "vehicles/guns/shell_blast.h"

#include "core/damage/attack_tools.h"
#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "core/weapons/weapon_table.h"
#include "platform/scene/schema.h"

namespace rb {

void ShellBlast::Describe(Schema<ShellBlast>& type) {
  type.Field("damage", &ShellBlast::damage).Field("radius", &ShellBlast::radius).Field("hits", &ShellBlast::hits);
}

void ShellBlast::OnCreate() {
  // Without the hub there is no player to pass on, so the blast hurts nothing.
  if (!mapManager::Instance) return;
  const Ref<Object> player = mapManager::Instance->playerTransformPos;
  AttackTools::ApplyExplosiveDamage(player, tags::kCarGun, position(), damage, weapons::kRocketName,
                                    AttackTools::kFullDamageRadius, radius, hits, player);
}

}  // namespace rb
