/*
 * Plays out how zombies behave singly and in crowds: how they strike, are pushed, die, return and
 * are counted, and what music and health bars they call up. Most tests start a game on foot, add
 * enemies at offsets from the player, let time run, and compare PlayerLost, HealthOf, saved
 * counters and logged events with fixed numbers. Where one game serves several rounds, ResetHealth
 * makes PlayerLost begin again at zero, and what an earlier round left behind has to be cleared or
 * allowed for. Bars are judged by repainting them and measuring the result in pixels. Many of the
 * times given to Run come in pairs that close in on a duration from below and above, so changing
 * one of them changes what the pair proves.
 */
#include "core/hub/hub_pause.h"
#include "core/pickups/pickup.h"
#include "core/pickups/trigger_pickup_money.h"
#include "enemies/grenade/enemy_throw_granade.h"
#include "enemies/kinds/boss.h"
#include "enemies/kinds/kamikaze.h"
#include "enemies/music/combat_music_activator.h"
#include "enemies/spawning/respawner.h"
#include "enemies/spawning/rise_from_grave.h"
#include "enemies/spawning/zombie_spawner.h"
#include "enemies/surroundings.h"
#include "enemies/zombie/enemy_movement.h"
#include "garage/achievements/achievement_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/overlay.h"
#include "platform/render/view.h"
#include "platform/storage/prefs.h"
#include "platform/ui/slider.h"
#include "support/zombie_test.h"
#include "vehicles/car/vehicle_damage.h"
#include "world/sound/music_manager.h"

namespace rb {
namespace {

constexpr int kRifle = 5;

using Zombies = ZombieTest;

TEST_F(Zombies, TheCityIsThinNearTheStartAndThickDowntown) {
  Start("A_MainMap", R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass"})");
  Object& city = Named("CityZombies");
  EXPECT_GE(city.GetAllInChildren<EnemyHealth>(Inactive::kInclude).size(), 250u);
  // Shows the zombies that distance had hidden. GetAllInChildren leaves out inactive objects
  // unless told otherwise, so the loop would pass over them.
  Respawner::Instance->SwitchOffZombieEnabler();
  for (const NavAgent* agent : city.GetAllInChildren<NavAgent>()) {
    // A zombie with its agent off is let through; one with its agent on has to stand on the mesh,
    // or it could not walk.
    EXPECT_TRUE(!agent->enabled() || agent->isOnMesh()) << agent->object().path();
  }
  Respawner::Instance->SwitchOnZombieEnabler();
  // Places the player and has the switch work at once instead of waiting for its turn. Each call
  // moves him itself, so the two counts compared below do not depend on which is taken first.
  const auto countNear = [&](std::string_view place) {
    Do(fmt::format("place {}", place));
    Respawner::Instance->UpdateZombiesActiveStatus();
    return std::ranges::count_if(enemies::FindAllZombies(), [](const Object* z) { return Away(*z) < 120; });
  };
  Run(0.1f);
  // Downtown must have more than three times as many: 10 against 31 passes, 10 against 30 does
  // not.
  EXPECT_LT(countNear("SafeHouse") * 3, countNear("Square"));
  for (const Object* zombie : Named("Zombies_Espanya").children())
    EXPECT_TRUE(Away(*zombie) < 250 || !zombie->active());

  // A boss outruns a player on foot and shrugs off the pipe: none waits by a door that the story sends him to.
  constexpr float kWellAway = 120;
  std::vector<const Object*> doors{&Named("enterBunkerTolvy")};
  for (const char* doorways : {"Doorways", "MetroDoorways"}) {
    for (const Object* doorway : Named(doorways).children()) doors.push_back(doorway);
  }
  // Bosses hidden by distance are included, since they wake as soon as the player comes near the
  // door.
  for (const Ref<Boss>& boss : city.GetAllInChildren<Boss>(Inactive::kInclude)) {
    for (const Object* door : doors) {
      // Flat leaves height out, so a boss in the street above a metro door counts as near it.
      EXPECT_GT(Length(Flat(boss->position() - door->position())), kWellAway)
          << boss->object().path() << " by " << door->name();
    }
  }
}

TEST_F(Zombies, EachKindHurtsThePlayerAndFallsToHisGun) {
  // The blow is the health lost to a single strike, and the event is the one logged when that kind
  // is killed.
  const struct {
    const char* kind;
    float blow;
    const char* event;
  } kinds[] = {{"zombie", 3, "Player_killed_Zombie"},
               {"runner", 3, "Player_killed_Zombie"},
               {"boss", 8, "Player_killed_Boss"},
               {"scientist", 3, "Player_killed_Zombie"}};
  StartArmed(kRifle, 1000);
  StartAnalytics();
  MakePlayerTough();
  int kills = 0;
  for (const auto& [kind, blow, event] : kinds) {
    SCOPED_TRACE(kind);
    // Without this the blows of the kinds before would still be counted in PlayerLost.
    PlayerHealth::Instance->ResetHealth();
    const Ref<Object> zombie = AddEnemy(kind, {0, 0, 10});
    ASSERT_TRUE(RunUntil([] { return PlayerLost() > 0; }, 12));
    EXPECT_EQ(PlayerLost(), blow);
    // Up to 12 bursts of half a second, so a kind has 6 seconds to fall before the checks fail.
    for (int i = 0; i < 12 && !HealthOf(*zombie).isDead; ++i) Do("fight 0.5");
    EXPECT_TRUE(zombie->HasTag("destroyed_zombie"));
    EXPECT_TRUE(Logged(event));
    // The expected count rises here and is used again on the next line, so both counters must read
    // 1 after the first kind and 4 after the last.
    EXPECT_EQ(Prefs::GetInt("COUNT_DEATHS_ALL"), ++kills);
    EXPECT_EQ(Prefs::GetInt("COUNT_DEATHS_GUN"), kills);
  }
}

TEST_F(Zombies, DaylightAndTheRemoteSwitchChangeTheirStrength) {
  // The order of the rows matters: the switch, once set, stays set for the rows after it, so the
  // row that needs it off comes first. The runner's blow falls from 6 to 1 with it, while the
  // tutorial zombie keeps its 6.
  const struct {
    const char* kind;
    bool weak;
    float speed, blow;
  } cases[] = {{"runner", false, 6.5f, 6}, {"runner", true, 6.5f, 1}, {"tutorial_zombie", true, 1.2f, 6}};
  StartOnFoot(R"("Weather_Day": "d")");
  for (const auto& [kind, weak, speed, blow] : cases) {
    if (weak) Prefs::SetString("RCONF_ENEMYATTACK_WEAK", "1");
    PlayerHealth::Instance->ResetHealth();
    const Ref<Object> zombie = AddEnemy(kind, {0, 0, 5});
    ASSERT_TRUE(RunUntil([] { return PlayerLost() > 0; }, 8)) << kind;
    EXPECT_EQ(PlayerLost(), blow);
    EXPECT_EQ(zombie->Get<NavAgent>()->speed, speed);
    Shoot(*zombie, 20);
    // By day a shot of 20 takes away 10, so half of it is lost.
    EXPECT_EQ(HealthOf(*zombie).currentHealth, HealthOf(*zombie).startingHealth - 10);
    // Removed before the next row, or it would go on striking and spoil that row's count.
    Destroy(zombie);
  }
}

TEST_F(Zombies, OneAcrossAThinWallCannotStrikeThePlayer) {
  StartOnFoot();
  // A wall 0.2 thick and 3 high; its centre at 1.5 sets its foot on the ground. It stands 1.2
  // units in front of the player, between him and the zombie.
  Spawn(R"({"components": {"BoxCollider": {"size": [20, 3, 0.2], "center": [0, 1.5, 0]}}})")
      ->SetPosition(Player().position() + kForward * 1.2f);
  const Ref<Object> zombie = AddEnemy("zombie", {0, 0, 5});
  Run(8);
  EXPECT_LT(Distance(zombie->position(), Player().position()), 2.8f) << "within reach";
  EXPECT_EQ(PlayerLost(), 0);
}

// A blow comes from the chest of a figure of the striker's size: a boss reaches over a fence that keeps an ordinary
// zombie off. One held off still swings, but no blow lands with a smack.
TEST_F(Zombies, ABlowGoesOverAFenceOnlyForOneTallerThanIt) {
  const struct {
    const char* kind;
    float fence;
    bool hurt;
  } cases[] = {{"zombie", 1.4f, false}, {"boss", 1.4f, true}, {"boss", 2.4f, false}};
  for (const auto& [kind, fence, hurt] : cases) {
    SCOPED_TRACE(fmt::format("{} by a fence {} high", kind, fence));
    // A new game for each row, so that no fence or zombie of the row before is in the way.
    StartOnFoot();
    MakePlayerTough();
    // Doubled braces come out of the format as single ones. The fence's centre is at half its
    // height, so 1.4 gives 0.7 and the box reaches from the ground to 1.4.
    Spawn(fmt::format(R"({{"components": {{"BoxCollider": {{"size": [20, {}, 0.2], "center": [0, {}, 0]}}}}}})", fence,
                      fence / 2))
        ->SetPosition(Player().position() + kForward * 1.2f);
    const Ref<Object> zombie = AddEnemy(kind, {0, 0, 6});
    // The result is dropped on purpose of the count at the end, which is about blows from here on.
    Events("sounds");
    Run(6);
    // Shows that the zombie did arrive and swing, so that an unhurt player is the work of the
    // fence and not of a zombie that lost its way.
    EXPECT_TRUE(zombie->Get<Animator>()->GetBool("isAttacking"));
    EXPECT_EQ(PlayerLost() > 0, hurt);
    EXPECT_EQ(std::ranges::count(Events("sounds"), "zombies/blow") > 0, hurt);
  }
}

TEST_F(Zombies, APackRingsThePlayerAndComesToRest) {
  StartOnFoot();
  MakePlayerTough();
  std::vector<Ref<Object>> pack;
  // Whole-number division lays out four rows of four, 2 units apart: number 6 has 6 / 4 = 1 and 6
  // % 4 = 2, so it stands at x 22, z 4.
  for (int i = 0; i < 16; ++i) pack.push_back(AddEnemy("runner", {20 + i / 4 * 2, 0, i % 4 * 2}));
  const Vec3 stood = Player().position();
  Run(12);
  std::vector<Vec3> before;
  for (const Object* zombie : pack) before.push_back(zombie->position());
  // Two readings half a second apart tell rest from motion: a zombie still circling would move
  // further than the 0.6 units allowed.
  Run(0.5f);
  EXPECT_LT(Distance(stood, Player().position()), 0.5f);
  for (size_t i = 0; i < pack.size(); ++i) {
    EXPECT_LT(Away(*pack[i]), 6);
    EXPECT_LT(Distance(before[i], pack[i]->position()), 0.6f);
    // The inner loop stops before i, so each pair is compared once and no zombie with itself: 120
    // pairs for 16 zombies. A gap of 0.9 or less would mean that two stand in each other.
    for (size_t j = 0; j < i; ++j) EXPECT_GT(Distance(pack[i]->position(), pack[j]->position()), 0.9f);
  }
}

TEST_F(Zombies, OneFindsItsWayRoundTheClockTower) {
  StartOnFoot();
  Do("place Ring_Centrum_1");
  const Ref<Object> runner = Spawn(R"({"prefab": "enemies/runner", "at": "Ring_Centrum_3"})");
  // The way must be blocked to begin with, or a runner that goes straight at him would pass too.
  ASSERT_TRUE(Linecast(runner->position() + kUp, Player().position() + kUp, LayerMask::Of({"Default"})));
  bool buried = false;
  EXPECT_TRUE(RunUntil(
      [&] {
        // A sphere of radius 0 asks whether the point one unit above its position lies inside
        // something solid. The answer is gathered at every look, so a short cut through the wall
        // is remembered even if the runner comes out again.
        buried |= CheckSphere(runner->position() + kUp, 0, LayerMask::Of({"Default"}), Triggers::kIgnore);
        return PlayerLost() > 0;
      },
      12));
  EXPECT_FALSE(buried);
}

TEST_F(Zombies, AShotPushesOneBackAndItComesOnAgain) {
  StartArmed(kRifle, 100);
  // With 1000 health it survives the second of fire and can be watched as it recovers.
  const Ref<Object> zombie = AddEnemy("zombie", {0, 0, 12}, R"("with": {"health": 1000})");
  Do("fight 1");
  EXPECT_FALSE(zombie->Get<NavAgent>()->enabled());
  // It began 12 units away and was walking towards him, so a greater distance can only come from
  // the push.
  EXPECT_GT(Away(*zombie), 12);
  // The slider holds the share of health left: 900 of 1000 would read 0.9.
  EXPECT_NEAR(zombie->Find("HealthBar/Bar")->Get<Slider>()->value(), HealthOf(*zombie).currentHealth / 1000, 1e-4f);
  EXPECT_TRUE(RunUntil([] { return PlayerLost() > 0; }, 20));
}

// Whatever took it off its way, one after a player who stands still sets out for him again: or it would walk on to the
// end of its errand, or stand without a path, beside him for as long as he kept still.
TEST_F(Zombies, OneThatLostItsWaySetsOutAgainForAStillPlayer) {
  // Each detour has a name for the trace and a function that takes the runner off its way and
  // gives it back. After that only the runner itself can find the way again, as the player does
  // not move.
  const std::vector<std::pair<std::string_view, std::function<void(Object&)>>> detours = {
      {"a wander step out of his sight",
       [this](Object& runner) {
         const Vec3 at = runner.position();
         // For a tenth of a second it is 60 units from him, out of his sight, long enough to take
         // up a wander step, and then it stands where it was.
         runner.SetPosition(Player().position() + Vec3(60, 0, 0));
         Run(0.1f);
         runner.SetPosition(at);
       }},
      {"switched off and on",
       [this](Object& runner) {
         runner.Hide();
         Run(0.1f);
         runner.Show();
       }},
  };
  for (const auto& [detour, take] : detours) {
    SCOPED_TRACE(detour);
    StartOnFoot();
    MakePlayerTough();
    const Ref<Object> runner = AddEnemy("runner", {25, 0, 0});
    // Lets the runner begin its chase first, so that there is a way to lose.
    Run(1.5f);
    take(*runner);
    EXPECT_TRUE(RunUntil([] { return PlayerLost() > 0; }, 6));
  }
}

// Pushed and killed before it found its feet, a zombie out of its target's sight gets no legs back: the living would
// shove its corpse about.
TEST_F(Zombies, OneKilledWhilePushedStaysOffItsLegs) {
  StartOnFoot();
  const Ref<Object> zombie = AddEnemy("zombie", {60, 0, 0});
  Run(0.2f);
  zombie->Get<NavAgent>()->SetEnabled(false);  // as a shot pushes it
  zombie->Get<NavObstacle>()->SetEnabled(true);
  // The body is handed over to physics, which together with the two lines above makes up the
  // pushed state.
  zombie->Get<Body>()->SetKinematic(false);
  Shoot(*zombie);
  // Longer than the 2.1 seconds after which a pushed but living member of an ambush is expected to
  // have its agent back, so a return to its legs would have shown by now.
  Run(2.5f);
  EXPECT_FALSE(zombie->Get<NavObstacle>()->enabled()) << "it lies still";
  EXPECT_FALSE(zombie->Get<NavAgent>()->enabled());
}

// A boss outruns him, so it gives up a chase at its leash's end and goes home when he wakes after a fall, and a hit
// that set one after him for good holds only while he lives: or where he fell, or where he wakes, it would be waiting.
TEST_F(Zombies, ABossFollowsNoFurtherThanItsLeashAndLetsAFallenPlayerGo) {
  StartOnFoot();
  MakePlayerTough();
  // A chance of 1 makes the answer to the hit certain, and a shot of 1 point leaves the boss all
  // but whole.
  const auto setOnHim = [](const Object& boss) {
    HealthOf(boss).chanceForRetaliation = 1;
    Shoot(boss, 1);
  };
  // The leash of 12 is far shorter than the 30 units to the player, so the boss cannot reach him
  // without breaking it.
  const Ref<Object> leashed = AddEnemy("boss", {-30, 0, 0}, R"("components": {"EnemyMovement": {"leash": 12}})");
  Run(0.1f);
  const Vec3 lair = leashed->position();
  setOnHim(*leashed);
  float farthest = 0, nearest = kInfinity;
  bool wentBack = false;
  (void)RunUntil(
      [&] {
        const float fromLair = Length(Flat(leashed->position() - lair));
        farthest = std::max(farthest, fromLair);
        nearest = std::min(nearest, Away(*leashed));
        // Being near the lair counts only after it has been more than 12 units away; otherwise its
        // place at the start would already pass as a return.
        wentBack |= farthest > 12 && fromLair < 4;
        // Never true, so the run lasts its full 6 seconds and the lambda serves to take the
        // measurements. The result is thrown away for the same reason.
        return false;
      },
      6);
  // The boss may overrun its leash by a little before it turns. At 15 units from a lair 30 units
  // off, it is still 15 from the player, which leaves room for the bound of 12 below.
  EXPECT_LT(farthest, 15);
  EXPECT_GT(nearest, 12);
  EXPECT_TRUE(wentBack);
  Destroy(leashed);

  // He falls with one over him that keeps to its spot, and another, free, on its way to him from beyond its sight.
  const Ref<Object> free = AddEnemy("boss", {80, 0, 0});
  // Its leash of 40 covers the 16 units to him. It comes without being shot, so when he wakes it
  // has a spot to go back to but no hit to avenge.
  const Ref<Object> waiting = AddEnemy("boss", {-16, 0, 0}, R"("components": {"EnemyMovement": {"leash": 40}})");
  Run(0.1f);
  const Vec3 spot = waiting->position();
  setOnHim(*free);
  ASSERT_TRUE(RunUntil([&] { return Away(*waiting) < 5; }, 6));
  EXPECT_LT(Away(*free), 75) << "it came for him";
  // The blow has to be this heavy because he was made tough; an ordinary one would not bring him
  // down.
  PlayerHealth::Instance->TakeDamage(1e5f, "ZombieTag", nullptr, {}, Vec3(0), true);
  ASSERT_TRUE(RunUntil([] { return Named("continueWastedPanel").active(); }, 5));
  Do("tap op:Start_Wasted_Finish");
  ASSERT_TRUE(RunUntil([] { return !PlayerHealth::Instance->isDead; }, 20));
  Run(1);
  // Execute's answer is left unread here, since there may be no advertisement to close.
  driver().Execute("tap op:Close");  // the advertisement that may follow a death
  // With time halted the free boss would stand still in any case, and the last check would prove
  // nothing.
  ASSERT_FALSE(Time::halted());
  const Vec3 freeWhenHeWoke = free->position();
  EXPECT_TRUE(RunUntil([&] { return Length(Flat(waiting->position() - spot)) < 4; }, 5)) << "it went home";
  EXPECT_LT(Distance(free->position(), freeWhenHeWoke), 4) << "it let him go";
}

TEST_F(Zombies, AStreetZombieReturnsOnceThePlayerIsFarEvenAfterHeWasIndoors) {
  StartOnFoot();
  const Ref<Object> zombie = AddEnemy("zombie", {0, 0, 20});
  const Ref<Object> busker = AddEnemy("guitarman", {5, 0, 20});
  const Vec3 home = zombie->position();
  // The pool needs a moment to take in the zombies around it, which the 3 seconds below give;
  // after that a death is followed by a return in 4 to 5 seconds.
  const Ref<Respawner> pool = Spawn(R"({"components": {"Respawner": {"player": "Player", "minRespawnTimeInSeconds": 4,
                                                                    "maxRespawnTimeInSeconds": 5}}})")
                                  ->Get<Respawner>();
  Run(3);
  Shoot(*zombie);
  Shoot(*busker);
  Run(5.2f);
  // The busker does not go back to the pool: its object is destroyed and the Ref reads as null.
  EXPECT_FALSE(busker);
  // Hides the pool for 5 seconds, as when the player is indoors. Work that hiding breaks off has
  // to be taken up again when it is shown.
  pool->object().Hide();
  Run(5);
  pool->object().Show();
  Run(1.5f);
  // Its time is long up, but the player still stands 20 units from its place, and that holds it
  // back.
  EXPECT_FALSE(zombie->active()) << "not under the player's eyes";

  Do("place Square");
  ASSERT_TRUE(RunUntil([&] { return zombie->active(); }, 5));
  // It returns to the place where it first stood, not to where it was killed, with its tag and its
  // full health restored.
  EXPECT_LT(Distance(zombie->position(), home), 0.5f);
  EXPECT_TRUE(zombie->HasTag("ZombieTag"));
  EXPECT_EQ(HealthOf(*zombie).currentHealth, 100);
  Do("place Arena_1");
  EXPECT_TRUE(RunUntil([] { return PlayerLost() > 0; }, 20));
  // The visible body must sit at zero under its zombie again, or it would be drawn beside the
  // place it strikes from.
  EXPECT_EQ(zombie->Find("Body")->localPosition(), Vec3(0));
}

TEST_F(Zombies, OneWaitingToReturnIsListedOnceAndOnlyWhenItsTimeComes) {
  StartOnFoot();
  const Ref<Object> zombie = AddEnemy("zombie", {0, 0, 20});
  Respawner& pool = *Spawn(R"({"components": {"Respawner": {"player": "Player", "minRespawnTimeInSeconds": 4,
                                                          "maxRespawnTimeInSeconds": 5}}})")
                         ->Get<Respawner>();
  Run(1.1f);
  Shoot(*zombie);
  ASSERT_TRUE(RunUntil([&] { return !zombie->active(); }, 6));
  // Handed in a second time while it lies in wait. This must neither wake it early nor enter it
  // twice.
  pool.AddZombieToEnabler(*zombie);
  Run(1.1f);
  EXPECT_FALSE(zombie->active()) << "not under the player's eyes";

  Do("place Square");
  ASSERT_TRUE(RunUntil([&] { return zombie->active(); }, 6));
  Do("place Arena_1");
  Run(1.1f);
  // The count is made from the list, so a zombie entered twice would count as 2.
  EXPECT_EQ(pool.slowZombiesActivatingMusic, 1);
}

TEST_F(Zombies, ThePlainSwitchTakesOnlyZombiesThatStandInAPlace) {
  StartOnFoot();
  const Vec3 at = Player().position() + Vec3(0, 0, 20);
  // One zombie is the child of a named place and the other, below, stands free, five units beside
  // it. They differ in nothing else that matters to the switch.
  const Ref<Object> penned = Spawn(fmt::format(R"({{"name": "Pen", "position": [{}, {}, {}],
    "children": [{{"prefab": "enemies/zombie"}}]}})",
                                               at.x, at.y, at.z))
                                 ->child(0);
  const Ref<Object> loner = AddEnemy("zombie", {5, 0, 20});
  Spawn(R"({"prefab": "enemies/distance_switch"})");
  Run(1.1f);
  Do("place Square");
  // Makes sure that he is far enough off for the switch to act; nearer than this, an active zombie
  // would say nothing.
  ASSERT_GE(Away(*penned), 250);
  Run(1.1f);
  EXPECT_FALSE(penned->active());
  EXPECT_TRUE(loner->active());
  // The pen was set 20 units ahead of him along z, so taking 20 off brings him back to where he
  // began.
  Do(fmt::format("place {} {} {}", at.x, at.y, at.z - 20));
  Run(1.1f);
  EXPECT_TRUE(penned->active());
}

TEST_F(Zombies, ANestLetsOneOutAtEachBeatWhileThePlayerLives) {
  StartOnFoot();
  MakePlayerTough();
  AddPrefab("enemies/nest", {0, 0, 30}, R"({"every": 1})");
  const auto count = [] { return enemies::FindAllZombies().size(); };
  // Counted before time runs and compared as a difference, so zombies already in the world do not
  // matter.
  const size_t before = count();
  // Beats at 1 and 2 seconds give two zombies; the extra tenth keeps the second one clear of the
  // edge.
  Run(2.1f);
  EXPECT_EQ(count(), before + 2);
  // Sets the health alone, without the course of a death, so the nest has to look at the health
  // for itself.
  PlayerHealth::Instance->currentHealth = 0;
  Run(2);
  EXPECT_EQ(count(), before + 2);
}

TEST_F(Zombies, ANestWithItsBroodAllOutRestsUntilOneDies) {
  StartOnFoot();
  MakePlayerTough();
  Object& nest = AddPrefab("enemies/nest", {0, 0, 30}, R"({"every": 1, "most": 2})");
  const auto brood = [&] { return nest.GetAllInChildren<EnemyHealth>().size(); };
  // Four beats pass, but with room for two the last ones must bring nothing out.
  Run(4.1f);
  EXPECT_EQ(brood(), 2u);
  Shoot(nest.GetInChildren<EnemyHealth>()->object());
  Run(1.1f);
  // Counts the living, since the corpse is still a child of the nest: one survivor and one
  // newcomer make 2.
  EXPECT_EQ(
      std::ranges::count_if(nest.GetAllInChildren<EnemyHealth>(), [](const EnemyHealth* one) { return !one->isDead; }),
      2);
}

// The cemetery's switch holds its own dead and the brood of its graves; the city's switch leaves them to it.
TEST_F(Zombies, TheCemeteryHoldsItsOwnDeadAndItsBroodWhichDieForGood) {
  Start("A_MainMap", R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass"})");
  MakePlayerTough();
  Object& graveyard = Named("Graveyard");
  // Asks again at each call and includes those switched off. A list kept from the start would miss
  // the brood that rises later.
  const auto held = [&] { return graveyard.GetAllInChildren<EnemyHealth>(Inactive::kInclude); };
  const auto awake = [&] {
    return std::ranges::count_if(held(), [](const EnemyHealth* zombie) { return zombie->object().active(); });
  };
  const size_t placed = held().size();
  ASSERT_GT(placed, 0u);
  Run(1.1f);
  ASSERT_GE(Away(graveyard), 250);
  EXPECT_EQ(awake(), 0);
  Respawner::Instance->SwitchOffZombieEnabler();  // shows every zombie of its own
  // The city's switch has just shown its own zombies, and those of the cemetery must not be among
  // them.
  EXPECT_EQ(awake(), 0);
  Respawner::Instance->SwitchOnZombieEnabler();
  EXPECT_EQ(held().size(), placed) << "no grave opens with nobody near";

  Do("place Cemetery_Gate");
  // Called for its effect alone, so that the count of one skid below is about the grave that opens
  // now.
  Events("sounds");
  ASSERT_TRUE(RunUntil([&] { return held().size() == placed + 1; }, 7));
  // The zombies placed beforehand do not carry this component, so the one found is the one that
  // has just risen.
  const Ref<RiseFromGrave> risen = graveyard.GetInChildren<RiseFromGrave>();
  ASSERT_TRUE(risen && risen->rising());
  EXPECT_EQ(std::ranges::count(Events("sounds"), "cars/skid_dirt"), 1);
  const Vec3 grave = risen->position();
  mapManager::Instance->pause->Pause();
  mapManager::Instance->pause->Resume();  // the end of a pause does not cut the climb short
  Run(1.1f);
  EXPECT_TRUE(risen->rising());
  EXPECT_LT(Distance(risen->position(), grave), 0.3f) << "out of the ground before it walks";
  const Object& bar = *risen->object().Find("HealthBar");
  EXPECT_FALSE(bar.active()) << "no bar floats over the grave";
  // The climb lasts longer than 1.1 seconds, as checked above, and is over by 1.5.
  Run(0.4f);
  EXPECT_FALSE(risen->rising());
  EXPECT_TRUE(bar.active()) << "in view, once it stands";
  Run(2);
  EXPECT_GT(Distance(risen->position(), grave), 1) << "then after the player";
  ASSERT_TRUE(RunUntil([&] { return held().size() == placed + 2; }, 13));
  // The cast matches the signed count that count_if returns; a plain size here would set signed
  // against unsigned.
  EXPECT_EQ(awake(), static_cast<long>(placed + 2));
  Do("place SafeHouse");
  Run(2.2f);
  ASSERT_GE(Away(graveyard), 250);
  EXPECT_EQ(awake(), 0) << "the brood too";
  // As long as the first grave was given to open while he stood at the gate. With him away the
  // number must not change.
  Run(7);
  EXPECT_EQ(held().size(), placed + 2) << "the graves rest while he is away";

  Do("place Cemetery_Gate");
  Run(1.1f);
  EXPECT_EQ(awake(), static_cast<long>(held().size()));
  const Ref<Object> victim = &held().front()->object();
  Shoot(*victim);
  // The Ref turns null when the object is destroyed. One merely switched off, as the pool does
  // with a street zombie, would keep it set and fail here.
  ASSERT_TRUE(RunUntil([&] { return !victim; }, 10)) << "not kept to come back";

  // With the street's zombies gone, the cemetery's alone still call up the combat music.
  for (Object* zombie : enemies::FindAllZombies()) {
    if (!ZombieEnabler::Holds(*zombie)) Destroy(zombie);
  }
  Run(1.1f);
  // Living ones within 50 units are expected to call up the music. Corpses and those further off
  // are left out, as they must be from the counters.
  const long near =
      std::ranges::count_if(held(), [](const EnemyHealth* one) { return !one->isDead && Away(one->object()) < 50; });
  // With none near, both sides of the comparison below would be 0 and agree without proving
  // anything.
  ASSERT_GT(near, 0);
  const Respawner& counts = *Respawner::Instance;
  EXPECT_EQ(counts.slowZombiesActivatingMusic + counts.fastZombiesActivatingMusic, near);

  Start("A_MainMap", R"({"Tutorial_Passed": "tp", "Plane_Crash_Done": "pc", "Multiplayer_Gameplay": "mu"})");
  Run(0.1f);
  EXPECT_FALSE(Named("Graveyard").active()) << "the city's own zombies are off in a match";
}

TEST_F(Zombies, KillsAreCountedByWhatMadeThem) {
  // The total starts at 13 so that the mark of 15, at which the saved flag is expected, is within
  // reach of these few kills.
  StartOnFoot(R"("COUNT_DEATHS_ALL": 13)");
  // Each call puts a new zombie in place and gives its health, so the four kills below have four
  // victims.
  const auto victim = [&]() -> EnemyHealth& { return HealthOf(*AddEnemy("zombie", {0, 0, 20})); };
  victim().ZombieHitMetro("wagon", Player());
  victim().Kill("Dog");
  victim().ZombieHitCar("bike", Player());
  EXPECT_FALSE(Prefs::Has("KilledZombiesForDemolition"));
  victim().Kill("CarGun");
  EXPECT_EQ(Prefs::GetString("KilledZombiesForDemolition"), "kzfd");
  // Of the four kills two raise the total, from 13 to 15, while the metro, car and gun counters
  // end at 1 each: one cause of death goes into none of the three.
  EXPECT_EQ(Prefs::GetInt("COUNT_DEATHS_ALL"), 15);
  for (const char* key : {"COUNT_DEATHS_METRO", "COUNT_DEATHS_CAR", "COUNT_DEATHS_GUN"})
    EXPECT_EQ(Prefs::GetInt(key), 1);
}

TEST_F(Zombies, TheTutorialZombieLeavesACoinAndTheScientistNothing) {
  StartOnFoot();
  for (const auto& [kind, coins] : {std::pair{"tutorial_zombie", 1u}, std::pair{"scientist", 0u}}) {
    // Counted anew for each kind, because the coin of the first round still lies there in the
    // second. The difference is unsigned, so a pickup that vanished would give a huge number and
    // fail.
    const size_t before = FindAll<Pickup>().size(), coinsBefore = FindAll<triggerPickupMoney>().size();
    Shoot(*AddEnemy(kind, {0, 0, 20}));
    EXPECT_EQ(FindAll<Pickup>().size() - before, coins) << kind;
    EXPECT_EQ(FindAll<triggerPickupMoney>().size() - coinsBefore, coins) << kind;
  }
}

TEST_F(Zombies, EachMilestoneEarnsItsAchievement) {
  // The number is the count at which the goal is reached, whatever its name says: for the metro it
  // is 25.
  const struct {
    const char *key, *achievement;
    int kill;
  } milestones[] = {{"COUNT_DEATHS_ALL", "kill5Zombies", 5},
                    {"COUNT_DEATHS_ALL", "achieveVipStatus", 150},
                    {"COUNT_DEATHS_GUN", "kill100ZombiesWithGun", 100},
                    {"COUNT_DEATHS_CAR", "kill50ZombiesWithCar", 50},
                    {"COUNT_DEATHS_METRO", "kill15ZombiesWithMetro", 25}};
  StartOnFoot();
  for (const auto& [key, achievement, kill] : milestones) {
    const AchievementController& goal =
        *Named(fmt::format("{}AchievementController", achievement)).Get<AchievementController>();
    // Two short of the goal: for 5 the counter starts at 3, the first kill makes 4 and earns
    // nothing, and the second makes 5 and completes it.
    Prefs::SetInt(key, kill - 2);
    for (bool earned : {false, true}) {
      Shoot(*AddEnemy("zombie", {0, 0, 20}));
      // The shot raises the total and the gun counter, but not this one; a car's kill needs a
      // zombie hit by a car, and the metro's likewise one of its own.
      if (std::string_view(key).ends_with("CAR"))
        HealthOf(*AddEnemy("zombie", {2, 0, 20})).ZombieHitCar("bike", Player());
      if (std::string_view(key).ends_with("METRO"))
        HealthOf(*AddEnemy("zombie", {2, 0, 20})).ZombieHitMetro("wagon", Player());
      EXPECT_EQ(goal.isCompleted, earned) << achievement;
    }
  }
}

TEST_F(Zombies, OneThatTurnedOnAnotherGoesBackToThePlayerAndNeverTurnsOnItself) {
  StartOnFoot();
  const Ref<Object> zombie = AddEnemy("zombie", {0, 0, 20});
  const Ref<Object> rival = AddEnemy("zombie", {2, 0, 20});
  Run(0.1f);
  // With a chance of 1 it turns on whoever hurt it without fail, so both outcomes below are down
  // to who that was.
  HealthOf(*zombie).chanceForRetaliation = 1;
  // Its own grenade: it is named as the attacker itself, and must keep the player as its target.
  HealthOf(*zombie).TakeDamage(1, "ZombieTag", zombie, "Grenade", Vec3(0), true);
  EXPECT_EQ(zombie->Get<EnemyMovement>()->target, &Player());
  HealthOf(*zombie).TakeDamage(1, "ZombieTag", rival, "Grenade", Vec3(0), true);
  EXPECT_EQ(zombie->Get<EnemyMovement>()->target, rival);
  Shoot(*rival);
  Run(0.1f);
  // The rival is dead but its object still exists, so the zombie has to look at more than whether
  // its target is there.
  EXPECT_EQ(zombie->Get<EnemyMovement>()->target, &Player());
}

TEST_F(Zombies, AKamikazeGoesOffOnContactOrWhenShotAndHurtsAllRound) {
  StartOnFoot();
  StartAnalytics();
  const Ref<Object> runner = AddEnemy("kamikaze", {25, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return HealthOf(*runner).isDead; }, 4));
  // He was not made tough here, so the blast takes a plain 40 of his health.
  EXPECT_EQ(PlayerLost(), 40);
  // One that blows itself up on him is not counted as his kill.
  EXPECT_EQ(Prefs::GetInt("COUNT_DEATHS_ALL"), 0);
  Run(4.2f);
  EXPECT_FALSE(runner);

  const Ref<Object> shot = AddEnemy("kamikaze", {30, 0, 0});
  // The bystanders are 3 and 9 units from the blast. The near one loses about 40 of its 100 and
  // the far one 14, so the harm falls off with distance.
  const Ref<Object> near = AddEnemy("zombie", {33, 0, 0});
  const Ref<Object> far = AddEnemy("zombie", {39, 0, 0});
  Shoot(*shot);
  EXPECT_NEAR(HealthOf(*near).currentHealth, 60, 1);
  EXPECT_EQ(HealthOf(*far).currentHealth, 86);
  EXPECT_TRUE(Logged("Player_killed_Kamikaze"));
}

// Its blast hurts no townsman, but sends those near it running as any other blast does.
TEST_F(Zombies, AKamikazesBlastStartlesTownsfolkNearIt) {
  StartOnFoot();
  MakePlayerTough();
  const Ref<Object> kamikaze = AddEnemy("kamikaze", {30, 0, 0});
  // Held in place, so that the townsman's distance to it does not change before the shot.
  kamikaze->Get<NavAgent>()->speed = 0;
  Object& townsman = AddPrefab("places/civilian", {33, 0, 3}, R"({"wander": 0.5})");
  Run(0.5f);
  const Vec3 blast = kamikaze->position();
  // He stands 3 units off along both x and z, about 4.2 in all, give or take his wandering.
  const float stood = Distance(townsman.position(), blast);
  ASSERT_LT(stood, 10) << "within its reach";
  Shoot(*kamikaze);
  ASSERT_TRUE(RunUntil([&] { return townsman.Get<Animator>()->IsInState("Hurt", 1); }, 2));
  Run(2);
  EXPECT_GT(Distance(townsman.position(), blast), stood + 4) << "away from the blast";
}

TEST_F(Zombies, AKamikazeThrowsThePlayerOutOfAnyCarButTheTank) {
  StartOnFoot(R"("Tutorial_CarSelect": "tutcarsel", "Car7_Unlocked": "u")");
  // The buggy comes first because its round ends with him thrown out and on foot. After the tank's
  // round he still sits inside, and could not enter another car.
  for (std::string_view name : {"DUNE_BUGGY", "TANK"}) {
    SCOPED_TRACE(name);
    const bool tank = name == "TANK";
    PlayerHealth::Instance->ResetHealth();
    const Object& car = Named(name);
    // Puts him 2.8 units to the car's left, from where he can get in; the half second after it
    // lets the game notice.
    Player().SetPosition(car.position() - car.right() * 2.8f);
    Run(0.5f);
    Do("tap op:Enter_Car");
    Do(tank ? "place Arena_1" : "place Arena_2");
    Run(1);
    const float hitPoints = car.Get<VehicleDamage>()->currentHitPoints;
    const Ref<Object> kamikaze = AddEnemy("kamikaze", {20, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return HealthOf(*kamikaze).isDead; }, 4.5f));
    EXPECT_EQ(enemies::PlayerIsOnFoot(), !tank);
    EXPECT_EQ(PlayerLost() > 0, !tank);
    // The buggy loses 5 hit points to the blast and the tank none.
    EXPECT_EQ(hitPoints - car.Get<VehicleDamage>()->currentHitPoints, tank ? 0 : 5);
  }
}

// The driver's hidden body rides beside the car, on the side he got in by; the kamikaze has to reach the car.
TEST_F(Zombies, AKamikazeReachesACarFromAnySide) {
  StartOnFoot();
  const Object& car = Named("DUNE_BUGGY");
  // Directions in the car's own axes. He gets in from the left, so the far side is the right; the
  // left, where his hidden body rides, is not in the list.
  const struct {
    std::string_view side;
    float ahead, right;
  } approaches[] = {{"ahead", 1, 0}, {"behind", -1, 0}, {"on the far side", 0, 1}};
  for (const auto& [side, ahead, right] : approaches) {
    SCOPED_TRACE(side);
    PlayerHealth::Instance->ResetHealth();
    Player().SetPosition(car.position() - car.right() * 2.8f);
    Run(0.5f);
    Do("tap op:Enter_Car");
    Do("place Arena_2");
    Run(1);
    const Vec3 start = car.position() + (car.forward() * ahead + car.right() * right) * 20.f;
    // AddEnemy counts from the player, while the start was worked out from the car, so the
    // player's position is taken off again.
    const Ref<Object> kamikaze = AddEnemy("kamikaze", start - Player().position());
    ASSERT_TRUE(RunUntil([&] { return HealthOf(*kamikaze).isDead; }, 4.5f));
    EXPECT_TRUE(enemies::PlayerIsOnFoot()) << "it touched the car, and did not wait for its fuse beside it";
    // Lets the spent kamikaze be cleared away before he gets into the car for the next side.
    Run(4.2f);
  }
}

TEST_F(Zombies, NoneOfTheCitysOwnTakePartInAMatch) {
  Start("A_MainMap", R"({"Multiplayer_Gameplay": "mp"})");
  Run(1.5f);
  // Inactive zombies are not returned here, so an empty list means that none is awake, not that
  // they were removed.
  EXPECT_TRUE(Named("CityZombies").GetAllInChildren<EnemyHealth>().empty());
}

TEST_F(Zombies, AThrowerStopsAtRangeAndItsGrenadeGoesOffOnce) {
  StartOnFoot();
  StartAnalytics();
  MakePlayerTough();
  const Ref<Object> thrower = AddEnemy("thrower", {26, 0, 0});
  ASSERT_TRUE(RunUntil([] { return PlayerLost() > 0; }, 14));
  EXPECT_NEAR(Away(*thrower), 19.5f, 1);

  Ref<EnemyThrowGranade> next;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Takes a grenade that has left the hand, has not gone off and is within 4 units of him,
        // so that its blast is sure to reach him. The Ref is assigned inside the condition and
        // keeps the one that passed.
        return (next = FindFirst<EnemyThrowGranade>()) && next->isThrown() && !next->isDestroyed &&
               Away(next->object()) < 4;
      },
      8));
  PlayerHealth::Instance->ResetHealth();
  // Three calls in a row, as the pellets of one shot would make. With his health reset just
  // before, a loss of 100 is one blast; a second would add to it.
  for (int pellet = 0; pellet < 3; ++pellet) next->DestroyGrenade();
  EXPECT_EQ(PlayerLost(), 100);
  Shoot(*thrower);
  EXPECT_TRUE(Logged("Player_killed_GrenadeZombie"));
}

// Neither a grenade nor a lit fuse for a fallen player: the blast would only find the crowd about him while the
// continue offer stands.
TEST_F(Zombies, NoneStrikesFromAfarAtAFallenPlayer) {
  // The crowd stands within a blast's reach of where each kind would strike, 2 units from him or 1
  // from the kamikaze, so a strike would also show as its lost health.
  const struct {
    const char* kind;
    Vec3 at, crowd;
    bool (*strikes)(const Object&);
  } cases[] = {
      {"thrower", {15, 0, 0}, {2, 0, 0}, [](const Object&) { return FindFirst<EnemyThrowGranade>() != nullptr; }},
      {"kamikaze", {30, 0, 0}, {31, 0, 0}, [](const Object& z) { return z.Get<Kamikaze>()->IsActivated(); }},
  };
  for (const auto& [kind, at, crowdAt, strikes] : cases) {
    SCOPED_TRACE(kind);
    StartOnFoot(R"("ZombieScore": 500)");
    const Ref<Object> striker = AddEnemy(kind, at);
    const Ref<Object> crowd = AddEnemy("zombie", crowdAt);
    PlayerHealth::Instance->TakeDamage(100, "ZombieTag", nullptr, {}, Vec3(0), true);
    Run(6);
    EXPECT_FALSE(strikes(*striker));
    EXPECT_EQ(HealthOf(*crowd).currentHealth, HealthOf(*crowd).startingHealth);

    Do("tap op:ContinueAfter_SaveMe_Coins");
    EXPECT_TRUE(RunUntil([&] { return strikes(*striker); }, 6)) << "up again, he is fair game";
  }
}

// One that stood to throw at a player who is suddenly far goes about its errands, and does not walk on the spot.
TEST_F(Zombies, AThrowerLeftBehindWandersOff) {
  StartOnFoot();
  MakePlayerTough();
  const Ref<Object> thrower = AddEnemy("thrower", {15, 0, 0});
  ASSERT_TRUE(RunUntil(
      [] {
        const Ref<EnemyThrowGranade> grenade = FindFirst<EnemyThrowGranade>();
        return grenade && grenade->isThrown();
      },
      8));
  Run(0.1f);
  ASSERT_TRUE(thrower->Get<NavAgent>()->isStopped());
  // Moves him from about 15 to about 75 units away in one step, before the thrower can follow.
  Player().SetPosition(Player().position() - Vec3(60, 0, 0));
  const Vec3 stood = thrower->position();
  EXPECT_TRUE(RunUntil([&] { return Distance(thrower->position(), stood) > 1; }, 4));
}

TEST_F(Zombies, APauseHoldsZombiesFusesAndGrenades) {
  StartOnFoot();
  MakePlayerTough();
  AddEnemy("thrower", {0, 0, 15});
  Ref<EnemyThrowGranade> grenade;
  // The grenade is already in the air before the others are added, so the pause catches a throw, a
  // blow, a walk and a fuse all under way.
  ASSERT_TRUE(RunUntil([&] { return (grenade = FindFirst<EnemyThrowGranade>()) && grenade->isThrown(); }, 8));
  AddEnemy("zombie", {-2, 0, 0});
  const Ref<Object> runner = AddEnemy("runner", {-40, 0, 0});
  const Ref<Object> kamikaze = AddEnemy("kamikaze", {48, 0, 0});
  Run(0.3f);
  ASSERT_TRUE(kamikaze->Get<Kamikaze>()->IsActivated());

  mapManager::Instance->pause->Pause();
  const Vec3 held = runner->position();
  const float lost = PlayerLost();
  // Longer than the fuse, which burns for about 5 seconds, so a fuse or grenade that ran on would
  // have gone off by the end of it.
  Run(7);
  EXPECT_EQ(runner->position(), held);
  EXPECT_EQ(PlayerLost(), lost);
  EXPECT_TRUE(grenade);
  EXPECT_FALSE(HealthOf(*kamikaze).isDead);

  mapManager::Instance->pause->Resume();
  // Without legs it cannot touch him, so its fuse alone is left to set it off.
  kamikaze->Get<NavAgent>()->speed = 0;
  Run(4.8f);
  EXPECT_FALSE(grenade);
  EXPECT_GT(Distance(runner->position(), held), 15);
  // The fuse had burnt for 0.3 seconds before the pause. Had that counted, 5.1 would have gone by
  // here; starting afresh it holds at 4.8 and is out by 5.2.
  EXPECT_FALSE(HealthOf(*kamikaze).isDead) << "the fuse starts afresh";
  Run(0.4f);
  EXPECT_TRUE(HealthOf(*kamikaze).isDead);
}

TEST_F(Zombies, MusicComesWithDangerAndFadesAfterIt) {
  StartOnFoot();
  MakePlayerTough();
  const CombatMusicActivator& music = *CombatMusicActivator::Instance;
  std::vector<Ref<Object>> near;
  const auto add = [&](std::string_view kind) {
    // Each newcomer stands 2 units further along z than the last. Handing it to the switch on the
    // next line enters it there, and the 1.1 seconds let the counters catch up.
    near.push_back(AddEnemy(kind, {20, 0, 2 * near.size()}));
    Respawner::Instance->AddZombieToEnabler(*near.back());
    Run(1.1f);
  };
  for (const char* kind : {"runner", "runner", "gunner"}) add(kind);
  // Two runners and a gunner are not enough, and the gunner counts as slow. The third runner tips
  // it.
  EXPECT_FALSE(music.isActivated);
  EXPECT_EQ(Respawner::Instance->slowZombiesActivatingMusic, 1);
  add("runner");
  Run(2);
  EXPECT_EQ(music.Get<AudioSource>()->volume(), 1);
  Shoot(*near[0]);
  // One death takes the danger below the mark, but the music holds on for more than 2.9 seconds
  // and has faded out by 6.3.
  Run(2.9f);
  EXPECT_TRUE(music.isActivated);
  Run(3.4f);
  EXPECT_FALSE(music.Get<AudioSource>()->isPlaying());
}

TEST_F(Zombies, TheMusicOfDangerStopsForAStoryPieceAndWaitsForItToEnd) {
  StartOnFoot();
  MakePlayerTough();
  for (int n = 0; n < 3; ++n) {
    // Three runners are enough to start the music, as they are in the test before.
    Respawner::Instance->AddZombieToEnabler(*AddEnemy("runner", {20, 0, 2.f * n}));
  }
  const AudioSource& danger = *CombatMusicActivator::Instance->Get<AudioSource>();
  ASSERT_TRUE(RunUntil([&] { return danger.isPlaying(); }, 3));

  // As he goes into the church with them at his heels.
  musicManager::Instance->Audio_Music_Church();
  Run(0.1f);
  EXPECT_FALSE(danger.isPlaying());
  // A gap that lets the danger's music start again by itself, if nothing held it back while the
  // story piece plays.
  Run(4);
  EXPECT_FALSE(danger.isPlaying()) << "the danger is still there, and waits";

  musicManager::Instance->Audio_Music_OFF();
  EXPECT_TRUE(RunUntil([&] { return danger.isPlaying(); }, 1));
}

TEST_F(Zombies, BarsShowOverThoseInView) {
  StartOnFoot();
  const Ref<Object> ahead = AddEnemy("boss", {0, 0, 22});
  const Ref<Object> behind = AddEnemy("zombie", {0, 0, -22});
  Do("call NewHealthBarsManagement.EnableHealthBars");
  Run(0.3f);
  EXPECT_TRUE(ahead->Find("HealthBar")->active());
  EXPECT_FALSE(behind->Find("HealthBar")->active());
  Shoot(*ahead, 200);
  Run(0.1f);
  // The card shows whole percents: 67 fits 400 left of 600 after a shot of 200.
  EXPECT_EQ(Named("BossBar").GetInChildren<Slider>()->value(), 67);
  const auto overlaid = [] { return Named("OverlayBars").GetAllInChildren<Slider>().size(); };
  EXPECT_EQ(overlaid(), 1u);

  Do("call NewHealthBarsManagement.DisableHealthBars");
  // Bars may take a moment to go, so both places are looked at after 2 seconds.
  Run(2);
  EXPECT_EQ(overlaid(), 0u);
  EXPECT_FALSE(Named("BossBar").GetInChildren<Slider>());
}

// What the main camera would paint of the world's signs and bars near a point, in pixels from the top left.
struct Painted {
  // The bounds start inside out, so the first point sets all four sides. If nothing is painted,
  // left stays greater than right, which a caller can test for.
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};
// Has every painter draw into an overlay of its own, from the main camera's present pose, and
// takes the bounds of the points that land there. The overlay the game itself shows is not
// touched.
Painted PaintedAround(Vec3 point) {
  const Camera& camera = *Camera::Main();
  const View view = camera.ViewFrom(camera.object().pose());
  Overlay overlay;
  overlay.Clear(false);
  for (OverlayPainter* painter : OverlayPainter::all()) painter->PaintWorld(overlay, view);
  Painted painted;
  for (const Overlay::Point& shape : overlay.points()) {
    // Leaves out the bars and signs that belong to something else further away.
    if (Distance(shape.position, point) > 3) continue;
    const Vec4 clip = view.worldToClip * Vec4(shape.position, 1);
    // Dividing by w gives -1 to 1 across the screen; adding 1 and halving turns that into 0 to 1,
    // and the size makes it pixels. The sign of y is turned because clip space counts upwards and
    // pixels count from the top. A point at clip 0, 0 lands in the middle.
    const Vec2 pixel = (Vec2(clip.x, -clip.y) / clip.w + 1.f) / 2.f * view.pixels;
    painted = {std::min(painted.left, pixel.x), std::min(painted.top, pixel.y), std::max(painted.right, pixel.x),
               std::max(painted.bottom, pixel.y)};
  }
  return painted;
}

// A bar shrinks with distance, but one over a zombie by the camera stays a size that reads instead of filling the view.
TEST_F(Zombies, ABarByTheCameraStaysASizeThatReads) {
  StartOnFoot();
  const Camera& camera = *Camera::Main();
  struct Seen {
    float width;  // on screen, as a share of the screen's height
    float ahead;  // of the camera
  };
  // Adds a zombie, measures its bar and removes it again, with a moment to settle after each step,
  // so that one measurement does not see the other's bar.
  const auto seen = [&](Vec3 offset) {
    const Ref<Object> zombie = AddEnemy("zombie", offset);
    Run(0.1f);
    const Vec3 bar = zombie->Find("HealthBar")->position();
    const Painted painted = PaintedAround(bar);
    Destroy(zombie);
    Run(0.1f);
    // The distance ahead is taken along the camera's view and not in a straight line, since that
    // is what perspective divides by.
    return Seen{(painted.right - painted.left) / camera.pixelSize().y,
                glm::dot(bar - camera.object().position(), camera.object().rotation() * kForward)};
  };
  // The way from the player to the camera with its height taken out, so that offsets built on it
  // stay on the ground.
  const Vec3 behind = (camera.object().position() - Player().position()) * Vec3(1, 0, 1);
  const Seen beside = seen(glm::cross(glm::normalize(behind), kUp) * 1.5f);
  // Stops 1.2 units short of the point under the camera, on the player's side of it.
  const Seen byTheCamera = seen(behind - glm::normalize(behind) * 1.2f);
  // The bar and its rim are 1.1 units wide.
  const float tan = std::tan(Radians(camera.fieldOfView / 2));
  // In perspective a width w at distance d fills w / (2 d tan(fov / 2)) of the height. With a
  // field of 60 degrees and a distance of 5, the 1.1 units come to about 0.19.
  EXPECT_NEAR(beside.width, 1.1f / (2 * beside.ahead * tan), 0.01f) << "one at the player's side, as it always was";
  // Makes sure that the second zombie really was close to the camera, where the plain rule would
  // give a far larger bar.
  EXPECT_LT(byTheCamera.ahead, 2);
  EXPECT_GE(byTheCamera.width, beside.width);
  EXPECT_LE(byTheCamera.width, 0.25f);
}

// A boss is tall, and its bar and name, over its head, would rise over the HUD's counters and off the screen.
TEST_F(Zombies, ABossByTheCameraKeepsItsNameOnScreenAndOffTheCounters) {
  StartOnFoot();
  const Vec3 behind = (Camera::Main()->object().position() - Player().position()) * Vec3(1, 0, 1);
  const Ref<Object> boss = AddEnemy("boss", behind - glm::normalize(behind) * 1.5f);
  Run(0.1f);
  const Painted painted = PaintedAround(boss->Find("HealthBar")->position());
  // Holds only if something was painted; the untouched bounds would have left far beyond right.
  ASSERT_LT(painted.left, painted.right);
  const Vec2 screen = Camera::Main()->pixelSize();
  EXPECT_GE(painted.left, 0);
  EXPECT_GE(painted.top, 0);
  EXPECT_LE(painted.right, screen.x);
  EXPECT_LE(painted.bottom, screen.y);
  const Json ui = Do("ui");
  for (const Json& widget : ui["widgets"].items()) {
    const std::string name = widget["name"].AsString();
    // The three counters that the boss's name must not cover; other widgets are passed over.
    if (name != "HealthBar_Player" && name != "score_label" && name != "MapCount") continue;
    const Json& rect = widget["rect"];
    // The rectangle is x, y, width and height, so y plus height is its lower edge. The bar is
    // clear if it lies below the widget or wholly to one side of it.
    const bool apart = painted.top >= rect[1].AsFloat() + rect[3].AsFloat() || painted.right <= rect[0].AsFloat() ||
                       painted.left >= rect[0].AsFloat() + rect[2].AsFloat();
    EXPECT_TRUE(apart) << name;
  }
}

// The card at the top names the boss that was hit; his own bar, which would stand under it when he is close, makes way
// for it until it goes.
TEST_F(Zombies, ABossCardShowsForAMomentInPlaceOfTheBossOwnBar) {
  StartOnFoot();
  MakePlayerTough();
  const Ref<Object> boss = AddEnemy("boss", {0, 0, 4});
  // Kept from walking, so that it stays in view at 4 units and its own bar has no other reason to
  // go.
  boss->Get<NavAgent>()->speed = 0;
  Run(0.5f);
  const Object& card = *Named("BossBar").Find("Card");
  const EnemyHealth& health = HealthOf(*boss);
  // Works out the same rounded percent as the card should show, anew at each call, since the
  // health changes between the hits.
  const auto shown = [&] { return RoundToInt(100 * health.currentHealth / health.startingHealth); };
  const Object& ownBar = *boss->Find("HealthBar");
  ASSERT_TRUE(ownBar.active());
  ASSERT_FALSE(card.active());

  Shoot(*boss, 100);
  Run(0.1f);
  EXPECT_TRUE(card.active());
  EXPECT_FALSE(ownBar.active());
  EXPECT_EQ(card.GetInChildren<Slider>()->value(), shown());
  Run(1.5f);
  Shoot(*boss, 100);
  // It is 3.1 seconds since the first hit and 1.5 since the second. A card lasts less than 2.1
  // seconds, as seen below, so without a fresh start it would be gone.
  Run(1.5f);
  EXPECT_TRUE(card.active()) << "each hit holds it up afresh";
  EXPECT_EQ(card.GetInChildren<Slider>()->value(), shown()) << "and it follows the hits while his own bar is away";
  Run(0.6f);
  EXPECT_FALSE(card.active());
  EXPECT_TRUE(ownBar.active());
}

// A wave is dropped asleep: one with nobody near does not go looking for anyone until the wave is woken.
TEST_F(Zombies, AWaveZombieWithNobodyNearWaitsForItsWave) {
  Start("A_MainMap", R"({"Tutorial_Passed": "tp", "Plane_Crash_Done": "pc", "Multiplayer_Gameplay": "mu",
                         "Multiplayer_Gameplay_CoOp": "mucoop"})");
  ZombieSpawner& spawner = *ZombieSpawner::Instance;
  ASSERT_TRUE(RunUntil([&] { return !spawner.zombies().empty(); }, 5));  // the wave is dropped, the dialog opens
  spawner.InstantiateZombiesNearPoint(1, Player().position() - Vec3(225, 0, 0), 3, true);
  // The newest zombie is last in the list, after those of the wave already dropped.
  const Ref<Object> zombie = spawner.zombies().back();
  ASSERT_GT(Away(*zombie), 215);
  const NavAgent& agent = *zombie->Get<NavAgent>();
  const Vec3 dropped = zombie->position();
  Run(2.5f);
  // A path still being worked out counts as looking for someone too, so both have to be ruled out.
  EXPECT_FALSE(agent.hasPath() || agent.pathPending());
  EXPECT_LT(Distance(zombie->position(), dropped), 0.1f);
  EXPECT_TRUE(RunUntil([&] { return agent.hasPath(); }, 5)) << "it goes looking once its wave is woken";
}

}  // namespace
}  // namespace rb
