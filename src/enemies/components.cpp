#include "enemies/components.h"

#include "enemies/grenade/enemy_throw_granade.h"
#include "enemies/health_bars/health_bar_setup.h"
#include "enemies/kinds/boss.h"
#include "enemies/music/combat_music_activator.h"
#include "enemies/navigation/nav_mesh_helper.h"
#include "enemies/spawning/respawner.h"
#include "enemies/spawning/zombie_spawner.h"
#include "enemies/vehicles/zombie_vehicle_damage.h"
#include "platform/scene/registry.h"

namespace rb {

void RegisterEnemies(Registry& registry) {
  registry.Add<EnemyThrowGranade>("EnemyThrowGranade");
  registry.Add<HealthBarSetup>("HealthBarSetup");
  registry.Add<Boss>("Boss");
  registry.Add<CombatMusicActivator>("CombatMusicActivator");
  registry.Add<NavMeshHelper>("NavMeshHelper");
  registry.Add<Respawner>("Respawner");
  registry.Add<ZombieSpawner>("ZombieSpawner");
  registry.Add<ZombieVehicleDamage>("ZombieVehicleDamage");
}

}  // namespace rb
