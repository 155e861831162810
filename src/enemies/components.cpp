/*
 * Adds the enemy component types to the registry in a single function. Each call pairs a class
 * with a string that spells the class's name exactly as the code does. Callers need only
 * components.h, which forward-declares Registry; the enemy headers are included here, where the
 * classes serve as template arguments.
 */
#include "enemies/components.h"

#include "enemies/earlier/enemy_ai.h"
#include "enemies/earlier/movement_old.h"
#include "enemies/grenade/blast_shake.h"
#include "enemies/grenade/enemy_throw_granade.h"
#include "enemies/grenade/grenade_zombie.h"
#include "enemies/groups/enemy_in_group_movement.h"
#include "enemies/groups/enemy_patrol_movement.h"
#include "enemies/groups/group_attack_controller.h"
#include "enemies/groups/group_controller.h"
#include "enemies/health_bars/boss_health_gui_controller.h"
#include "enemies/health_bars/health_bar_setup.h"
#include "enemies/health_bars/overlay_bars.h"
#include "enemies/kinds/boss.h"
#include "enemies/kinds/kamikaze.h"
#include "enemies/music/combat_music_activator.h"
#include "enemies/navigation/nav_mesh_helper.h"
#include "enemies/spawning/enemy_manager.h"
#include "enemies/spawning/respawner.h"
#include "enemies/spawning/rise_from_grave.h"
#include "enemies/spawning/zombie_spawner.h"
#include "enemies/vehicles/automatic_zombie_vehicle_gun.h"
#include "enemies/vehicles/enemy_car_movement.h"
#include "enemies/vehicles/zombie_vehicle_damage.h"
#include "enemies/zombie/enemy_attack.h"
#include "enemies/zombie/enemy_health.h"
#include "enemies/zombie/enemy_movement.h"
#include "enemies/zombie/in_zone_movement.h"
#include "enemies/zombie/kill_counters.h"
#include "platform/scene/registry.h"

namespace rb {

// A new enemy component needs its header above and a line here. The string is separate from the
// type, so renaming a class leaves the string as it was, and the compiler does not notice when the
// two differ.
void RegisterEnemies(Registry& registry) {
  registry.Add<EnemyMovement>("EnemyMovement");
  registry.Add<EnemyAttack>("EnemyAttack");
  registry.Add<EnemyHealth>("EnemyHealth");
  registry.Add<KillCounters>("KillCounters");
  registry.Add<InZoneMovement>("InZoneMovement");
  // No header above carries this name, so the class comes in through one of the others; the same
  // goes for zombieGroupSpawn and ZombieEnabler. An include that seems to match no line may
  // therefore still be needed.
  registry.Add<zombieEmptyEvent>("zombieEmptyEvent");
  registry.Add<Boss>("Boss");
  registry.Add<Kamikaze>("Kamikaze");
  registry.Add<GrenadeZombie>("GrenadeZombie");
  registry.Add<EnemyThrowGranade>("EnemyThrowGranade");
  // Registered apart from the grenade, because it is a component in its own right:
  // EnemyThrowGranade looks it up on its explosion particles and sets its flag.
  registry.Add<BlastShake>("BlastShake");
  registry.Add<GroupController>("GroupController");
  registry.Add<GroupAttackController>("GroupAttackController");
  registry.Add<EnemyInGroupMovement>("EnemyInGroupMovement");
  registry.Add<EnemyPatrolMovement>("EnemyPatrolMovement");
  registry.Add<zombieGroupSpawn>("zombieGroupSpawn");
  registry.Add<NavMeshHelper>("NavMeshHelper");
  registry.Add<Respawner>("Respawner");
  registry.Add<ZombieEnabler>("ZombieEnabler");
  registry.Add<ZombieSpawner>("ZombieSpawner");
  registry.Add<EnemyManager>("EnemyManager");
  registry.Add<RiseFromGrave>("RiseFromGrave");
  registry.Add<CombatMusicActivator>("CombatMusicActivator");
  registry.Add<EnemyCarMovement>("EnemyCarMovement");
  registry.Add<AutomaticZombieVehicleGun>("AutomaticZombieVehicleGun");
  registry.Add<ZombieVehicleDamage>("ZombieVehicleDamage");
  registry.Add<HealthBarSetup>("HealthBarSetup");
  registry.Add<HealthBarEnabler>("HealthBarEnabler");
  registry.Add<HealthBarManagement>("HealthBarManagement");
  registry.Add<HealthBar>("HealthBar");
  registry.Add<NewHealthBarsManagement>("NewHealthBarsManagement");
  registry.Add<BossHealthGUIController>("BossHealthGUIController");
  // MovementOld derives from EnemyPatrolMovement, which has its own line above, so a change to
  // that class reaches both. EnemyAI derives straight from Component and shares none of it.
  registry.Add<MovementOld>("MovementOld");
  registry.Add<EnemyAI>("EnemyAI");
}

}  // namespace rb
