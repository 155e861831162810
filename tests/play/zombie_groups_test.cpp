/*
 * Plays encounters with patrols, an ambush, a skulker, a wave and gun trucks in the running game,
 * and checks what comes of them: positions, health, tags, paths and logged events. A test starts a
 * game, places its enemies at offsets from the player or at named points of the map, then lets
 * time pass with Run or RunUntil before it looks. RunUntil stops as soon as its condition holds,
 * so the checks after it see the world at that very moment. ASSERT guards the steps that the rest
 * of a test builds on, EXPECT the findings it can go on without.
 */
#include "core/hub/hub_pause.h"
#include "core/weapons/weapon_table.h"
#include "enemies/grenade/grenade_zombie.h"
#include "enemies/groups/enemy_in_group_movement.h"
#include "enemies/groups/group_controller.h"
#include "enemies/spawning/zombie_spawner.h"
#include "enemies/surroundings.h"
#include "enemies/vehicles/automatic_zombie_vehicle_gun.h"
#include "enemies/vehicles/enemy_car_movement.h"
#include "enemies/vehicles/zombie_vehicle_damage.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "support/zombie_test.h"

namespace rb {
namespace {

// Gives the patrol tests one common scene on top of ZombieTest. It starts the game itself, so a
// test that uses it must not place anything beforehand.
class ZombieGroups : public ZombieTest {
 protected:
  // Four of them, walking round the stadium's ring from its first point, after a player no blow can kill.
  Ref<Object> StartWithARingPatrol() {
    StartOnFoot();
    MakePlayerTough();
    return Spawn(R"({"prefab": "enemies/group", "at": "Ring_Centrum_1",
      "with": {"points": [{"repeat": 4, "do": ["Ring_Centrum_${n}"]}]}})");
  }
};
using ZombieTrucks = ZombieTest;

TEST_F(ZombieGroups, APatrolWalksItsRingTurnsOnThePlayerAndGoesBack) {
  const Ref<Object> group = StartWithARingPatrol();
  const GroupController& leader = *group->Get<GroupController>();
  // Holds when the last straggler is inside the distance too. A group without children would pass
  // as well, since all_of is true of an empty range.
  const auto allNear = [&](const Object& place, float distance) {
    return std::ranges::all_of(group->children(),
                               [&](const Object* z) { return Distance(z->position(), place.position()) < distance; });
  };
  // The wait ends when the index turns 2, and at that moment the whole pack must be within 7 units
  // of the second point. Checked any later, the pack could have walked on.
  ASSERT_TRUE(RunUntil([&] { return leader.GetCurrentPoint() == 2; }, 20));
  EXPECT_TRUE(allNear(Named("Ring_Centrum_2"), 7));

  Do("place Ring_Centrum_1");
  EXPECT_TRUE(RunUntil([&] { return allNear(Player(), 4); }, 15));
  EXPECT_EQ(leader.zombiesActivatingMusic, 4);
  // With the player gone, the walk goes on from where it broke off: the index steps from 2 to 3
  // and does not begin again at the first point.
  Do("place Arena_1");
  ASSERT_TRUE(RunUntil([&] { return leader.GetCurrentPoint() == 3; }, 20));
  EXPECT_TRUE(allNear(Named("Ring_Centrum_3"), 7));

  Do("place Church_Entrance");
  // The pack has 1.1 seconds to be switched off after the player has left for the church.
  Run(1.1f);
  EXPECT_FALSE(group->child(0)->active());
}

// A pack that had all come to its point when it was provoked has nothing to go back for: it walks on at once.
TEST_F(ZombieGroups, APatrolAllWaitingWhenItsRageEndsWalksOnToTheNextPoint) {
  const Ref<Object> group = StartWithARingPatrol();
  const GroupController& leader = *group->Get<GroupController>();
  const auto members = group->GetAllInChildren<EnemyInGroupMovement>();
  ASSERT_TRUE(RunUntil([&] { return leader.GetCurrentPoint() == 1; }, 20));

  // Eight units beside the first member is close enough to provoke the pack within the 2 seconds
  // allowed below.
  const Vec3 near = group->child(0)->position() + kRight * 8.f;
  Do(fmt::format("place {} {} {}", near.x, near.y, near.z));
  ASSERT_TRUE(RunUntil([&] { return members[0]->isInGroupRage; }, 2));
  // Set by hand once the rage is on, so that the rage ends with every member marked as having
  // arrived, wherever the chase has taken it.
  for (EnemyInGroupMovement* member : members) member->isWaitingForOthers = true;
  Do("place Arena_1");
  ASSERT_TRUE(RunUntil([&] { return !members[0]->isInGroupRage; }, 1));
  // No time passes between the end of the rage and this check, so the step from 1 to 2 has to come
  // with that end and not after a walk back.
  EXPECT_EQ(leader.GetCurrentPoint(), 2);
}

TEST_F(ZombieGroups, AnAmbushWaitsThenFansOutBeforeItCloses) {
  StartOnFoot();
  MakePlayerTough();
  const Ref<Object> ambush = AddEnemy("ambush", {48, 0, 0});
  // Counts the members still held by the ambush: 4 while it waits, 0 once the last has been let
  // go.
  const auto ambushing = [&] {
    return std::ranges::count_if(ambush->GetAllInChildren<EnemyInGroupMovement>(), &EnemyInGroupMovement::isInGroup);
  };
  Run(2);
  EXPECT_EQ(ambushing(), 4);
  EXPECT_GT(Away(*ambush->child(0)), 35);
  // A push must not look for the patrol that an ambush lacks, before it springs or after.
  const auto push = [&] {
    ambush->child(0)->Get<NavAgent>()->SetEnabled(false);
    ambush->child(0)->Get<NavObstacle>()->SetEnabled(true);
  };
  push();
  Run(2.1f);
  EXPECT_TRUE(ambush->child(0)->Get<NavAgent>()->enabled());

  // Of the 48 units to the ambush about 26 are left, which springs it. The 0.6 seconds after that
  // are enough for the agents to be given their destinations, but not for the pack to arrive.
  Player().Move({22, 0, 0});
  Run(0.6f);
  std::vector<Vec3> places;
  for (const NavAgent* agent : ambush->GetAllInChildren<NavAgent>()) places.push_back(agent->destination());
  // The destinations lie on a circle of 10 units about the player, not on the player himself.
  for (Vec3 place : places) EXPECT_NEAR(Distance(place, Player().position()), 10, 0.1f);
  // The ambush comes along x, so a spread in z means that the members go to different sides.
  // Places at z -6 and 6, for instance, give 12 and pass; four equal places give 0.
  EXPECT_GT(std::ranges::max(places, {}, [](Vec3 p) { return p.z; }).z -
                std::ranges::min(places, {}, [](Vec3 p) { return p.z; }).z,
            10);

  push();
  EXPECT_TRUE(RunUntil([&] { return ambushing() == 0 && PlayerLost() > 0; }, 15));
}

TEST_F(ZombieGroups, TheSkulkerHidesAndGivesUpWhereThereIsNoCover) {
  StartOnFoot();
  Do("place Square");
  const Ref<Object> skulker = AddEnemy("skulker", {0, 0, 8});
  // A hit on the Default layer, on a line one unit above both positions, means that something
  // solid stands between the two.
  EXPECT_TRUE(RunUntil(
      [&] {
        return Linecast(Player().position() + kUp, skulker->position() + kUp, LayerMask::Of({"Default"})).has_value();
      },
      20));
  // Out here the search for cover has to end without a result. No check follows: it is enough that
  // the game runs on through these 2.5 seconds.
  AddEnemy("skulker", {-5000, 0, 0});
  Run(2.5f);
}

TEST_F(ZombieGroups, AWaveStandsInRowsUntilItIsWoken) {
  StartOnFoot();
  MakePlayerTough();
  // Both flags are set before the wave is dropped, so that the spawner finds a co-op match
  // although the game was started on foot.
  mapManager::Instance->isMultiplayerGamplay = mapManager::Instance->isMultiplayerCoOp = true;
  ZombieSpawner& spawner = *ZombieSpawner::Instance;
  const Vec3 front = Player().position() - kRight * 30.f;
  spawner.InstantiateZombies(front, kNoRotation, 8, 15, 2, 1, true);
  Run(2);
  const std::vector<Ref<Object>> wave = spawner.zombies();
  // The 18 are the 15, 2 and 1 of the call added up: ordinary zombies, bosses and a kamikaze.
  ASSERT_EQ(wave.size(), 18u);
  EXPECT_EQ(std::ranges::count_if(wave, [](const Object* z) { return z->HasTag("Boss"); }), 2);
  EXPECT_EQ(std::ranges::count_if(wave, [](const Object* z) { return z->HasTag("Kamikaze"); }), 1);
  // The two places fit centred rows of eight, four units apart. A full row runs from z -14 to 14,
  // so the first zombie stands at -14. Rows of 8, 8 and 2 make 18, and the last pair stands at z
  // -2 and 2, two rows back, at x -8.
  EXPECT_LT(Length(Flat(wave[0]->position() - front - Vec3(0, 0, -14))), 0.1f);
  EXPECT_LT(Length(Flat(wave[17]->position() - front - Vec3(-8, 0, 2))), 0.1f);

  spawner.ResumeCurrentZombies();
  // Fires the event alone, without pausing the game, so time goes on and a zombie that obeyed the
  // event would be seen to stand still.
  mapManager::OnPause.Fire();
  EXPECT_TRUE(RunUntil([] { return PlayerLost() > 0; }, 10)) << "the hub's pause does not hold a wave";
  for (const Object* zombie : wave) {
    // The kamikaze may have gone off by now. Its Ref is null once its object is destroyed, and
    // until then it is marked dead.
    if (!zombie || HealthOf(*zombie).isDead) continue;
    EXPECT_EQ(HealthOf(*zombie).currentHealth, HealthOf(*zombie).startingHealth) << "a wave's bombs spare the wave";
    HealthOf(*zombie).TakeDamage(1e4f, "Dog", nullptr, "", Vec3(0), false);
  }
  // The list must be empty as soon as the last one is killed, while the bodies may stay under the
  // spawner's object for up to 4.2 seconds more.
  EXPECT_TRUE(spawner.zombies().empty());
  Run(4.2f);
  EXPECT_EQ(spawner.object().childCount(), 0);
}

TEST_F(ZombieTrucks, OneChasesFiresAndIsDestroyed) {
  StartOnFoot();
  StartAnalytics();
  MakePlayerTough();
  const Ref<Object> truck = AddEnemy("gun_truck", {45, 0, 0}, R"("rotation": 270)");
  ZombieVehicleDamage& damage = *truck->Get<ZombieVehicleDamage>();
  ASSERT_TRUE(RunUntil([] { return PlayerLost() > 0; }, 12));
  // Read at the first loss of health, so this is the price of a single hit.
  EXPECT_EQ(PlayerLost(), 1);
  EXPECT_TRUE(truck->Find("Running/Alarm")->active());
  Run(3);
  // After 3 more seconds the truck has come closer than the 45 units it began at, yet keeps more
  // than 8 units off.
  EXPECT_GT(Away(*truck), 8);
  EXPECT_LT(Away(*truck), 30);

  const Ref<Object> jumper = truck->Find("ZOMBIE_grenade_left"), rider = truck->Find("ZOMBIE_grenade_right");
  Shoot(*truck->Find("ZOMBIE_Gunner_truck"));
  Run(0.1f);
  EXPECT_FALSE(truck->GetInChildren<AutomaticZombieVehicleGun>()->isEnabled);
  // With the gunner dead the left thrower has left the truck and stands on the walkers' mesh,
  // while the right one is still aboard. The two fates below rest on that difference.
  EXPECT_TRUE(jumper->Get<NavAgent>()->isOnMesh());

  // Damage equal to the hit points left sets the truck on fire but does not finish it. The next
  // point of damage destroys it, and one more must not log the kill a second time.
  damage.TakeDamage(damage.currentHitPoints, "Player");
  EXPECT_TRUE(damage.isEnabled && truck->Find("Fire")->active());
  damage.TakeDamage(1, "Player");
  damage.TakeDamage(1, "Player");
  EXPECT_EQ(std::ranges::count(Events("analytics"), "Player_killed_ZombieVehicle"), 1);
  EXPECT_TRUE(truck->HasTag("destroyed_car"));
  EXPECT_TRUE(HealthOf(*rider).isDead);
  EXPECT_FALSE(HealthOf(*jumper).isDead);
  Run(0.1f);
  // A pause and its end must also run through with a destroyed truck in the world; no check
  // follows.
  mapManager::Instance->pause->Pause();
  mapManager::Instance->pause->Resume();
}

// The truck stands, as it does when it has pulled up by the player; the walkers' mesh runs on under it.
TEST_F(ZombieTrucks, AThrowerGetsDownBesideItsTruckAndNotInsideIt) {
  StartOnFoot();
  MakePlayerTough();
  const Ref<Object> truck = AddEnemy("gun_truck", {80, 0, 0}, R"("rotation": 270)");
  const Ref<Object> jumper = truck->Find("ZOMBIE_grenade_left");
  const Vec3 seat = jumper->position();
  Run(0.5f);
  Shoot(*truck->Find("ZOMBIE_Gunner_truck"));
  Run(0.1f);
  ASSERT_FALSE(jumper->Get<GrenadeZombie>()->isOnCar);
  EXPECT_TRUE(jumper->Get<NavAgent>()->isOnMesh());
  EXPECT_LT(Distance(jumper->position(), seat), 3);
  // Three spheres of radius 0.3 feel along the body from 0.2 to 1.8 units above its feet, so a
  // truck part at knee, waist or head height is found.
  for (const float height : {0.5f, 1.f, 1.5f}) {
    for (const Ref<Collider>& part : OverlapSphere(jumper->position() + kUp * height, 0.3f)) {
      EXPECT_NE(&part->object(), truck.get()) << "inside the truck at " << height;
    }
  }
}

// What its riders leave must neither hang where the bed was once it drives on, nor lie out of reach beneath it.
TEST_F(ZombieTrucks, WhatItsRidersDropLiesOnTheStreetBesideIt) {
  StartArmed(weapons::kShotgun, 0);  // every kill leaves something
  MakePlayerTough();
  const Ref<Object> truck = AddEnemy("gun_truck", {80, 0, 0}, R"("rotation": 270)");
  Run(0.5f);
  for (const std::string_view rider : {"ZOMBIE_grenade_right", "ZOMBIE_Gunner_truck"}) Shoot(*truck->Find(rider));
  const float street = Player().position().y;
  // Two kills must have left two drops. Without this count the loop below could pass over an empty
  // list.
  ASSERT_EQ(Named("Drops").childCount(), 2);
  for (const Object* drop : Named("Drops").children()) {
    EXPECT_LT(drop->position().y - street, 1.25f) << "hangs over the street";
    for (const Ref<Collider>& part : OverlapSphere(drop->child(0)->position(), 0.8f)) {
      EXPECT_NE(&part->object(), truck.get()) << "lies in the truck";
    }
  }
}

TEST_F(ZombieTrucks, ItsGunHoldsFireOverAFallenPlayer) {
  StartOnFoot(R"("ZombieScore": 500)");
  AddEnemy("gun_truck", {25, 0, 0}, R"("rotation": 270)");
  // Stands 1.5 units from the player on the side the truck fires from, so rounds meant for the
  // fallen player would show up as its lost health.
  const Ref<Object> crowd = AddEnemy("zombie", {1.5f, 0, 0});
  // The full 100 points at once bring him down; he was not made tough before.
  PlayerHealth::Instance->TakeDamage(100, "ZombieTag", nullptr, {}, Vec3(0), true);
  Run(6);
  EXPECT_EQ(HealthOf(*crowd).currentHealth, HealthOf(*crowd).startingHealth);

  Do("tap op:ContinueAfter_SaveMe_Coins");
  MakePlayerTough();
  EXPECT_TRUE(RunUntil([] { return PlayerLost() > 0; }, 4)) << "up again, he is fair game";
}

TEST_F(ZombieTrucks, AThrowerThatJumpedOffComesBackFromThePoolAWalker) {
  StartOnFoot();
  const Ref<Object> truck = AddEnemy("gun_truck", {80, 0, 0}, R"("rotation": 270)");
  // A pool with waits of 4 to 5 seconds, so that the return can be watched in a short run.
  Spawn(R"({"components": {"Respawner": {"player": "Player", "minRespawnTimeInSeconds": 4,
                                         "maxRespawnTimeInSeconds": 5}}})");
  const Ref<Object> jumper = truck->Find("ZOMBIE_grenade_left");
  Run(0.5f);
  Shoot(*truck->Find("ZOMBIE_Gunner_truck"));
  Run(0.1f);
  // Killed after it has jumped off, so what comes back must not take up its life as a rider again.
  Shoot(*jumper);
  Do("place Square");
  // Two waits in this order: the body has to be taken away first, or the thrower that is still
  // lying there active would pass for one that has returned.
  ASSERT_TRUE(RunUntil([&] { return !jumper->active(); }, 8));
  ASSERT_TRUE(RunUntil([&] { return jumper->active(); }, 8));
  EXPECT_TRUE(jumper->IsOnLayer("Shootable"));
  EXPECT_TRUE(jumper->HasTag("GrenadeZombie"));
}

TEST_F(ZombieTrucks, OneWithNoRoundStandsUntilThePlayerComesNear) {
  StartOnFoot();
  MakePlayerTough();
  const Ref<Object> truck = AddEnemy("gun_truck", {80, 0, 0}, R"("rotation": 270)");
  const EnemyCarMovement& movement = *truck->Get<EnemyCarMovement>();
  const Vec3 parked = truck->position();
  Run(3);
  EXPECT_LT(Distance(truck->position(), parked), 0.5f);
  EXPECT_FALSE(movement.isChasingPlayer);
  // At 80 units the truck stood for 3 seconds; at 45 it has to set off within one. The distance at
  // which it notices him lies between the two.
  Player().SetPosition(parked + kRight * 45.f);
  EXPECT_TRUE(RunUntil([&] { return movement.isChasingPlayer; }, 1));
}

TEST_F(ZombieTrucks, AWaitAtACornerNeitherRunsOutInAPauseNorSlowsAChase) {
  StartOnFoot();
  MakePlayerTough();
  // The truck is put on the first point of its own route, so its wait of 2 seconds begins at once,
  // without a drive there.
  const Ref<Object> truck = Spawn(R"({"prefab": "enemies/gun_truck", "at": "TruckRoute_A_1",
    "with": {"route": [{"repeat": 4, "targetPoint": "TruckRoute_A_${n}", "pauseTime": 2, "speed": 9}]}})");
  const NavAgent& agent = *truck->Get<NavAgent>();
  Run(0.5f);
  mapManager::Instance->pause->Pause();
  const Vec3 held = truck->position();
  // Half a second of the wait is used up and 1.5 are left. If the wait ran on during these 3
  // paused seconds, the truck would drive off on resuming.
  Run(3);
  EXPECT_EQ(agent.speed, 0);
  EXPECT_LT(Distance(truck->position(), held), 0.1f);
  mapManager::Instance->pause->Resume();
  // One second of the 2 has now passed in play, so the speed must still be 0.
  Run(0.5f);
  EXPECT_EQ(agent.speed, 0);
  Player().SetPosition(truck->position() + kForward * 45.f);
  Run(2);
  // The chase has its own speed of 80. Neither the 0 of the wait nor the 9 of the route may be
  // written over it once the player is near.
  EXPECT_EQ(agent.speed, 80);
}

TEST_F(ZombieTrucks, TheCitysTrucksDriveTheirRounds) {
  Start("A_MainMap", R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass"})");
  const std::vector<Ref<EnemyCarMovement>> trucks = FindAll<EnemyCarMovement>();
  ASSERT_GE(trucks.size(), 2u);
  std::vector<Vec3> starts;
  // Kept in the order of the trucks, since the loop below pairs the two lists by index.
  for (const EnemyCarMovement* truck : trucks) starts.push_back(truck->position());
  Run(12);
  for (size_t i = 0; i < trucks.size(); ++i) {
    EXPECT_GT(Distance(starts[i], trucks[i]->position()), 50) << trucks[i]->name();
    // A complete path shows that the point the truck is heading for can be reached, and that it is
    // not on its way to the nearest spot it could get to.
    EXPECT_EQ(trucks[i]->GetNavAgent().pathStatus(), PathStatus::kComplete) << trucks[i]->name();
  }
}

}  // namespace
}  // namespace rb
