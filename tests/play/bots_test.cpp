#include <set>

#include "core/hub/hub_pause.h"
#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/weapons/weapon_effects.h"
#include "enemies/spawning/respawner.h"
#include "multiplayer/bots/bot_attack.h"
#include "multiplayer/bots/bot_friend_movement.h"
#include "multiplayer/bots/bot_health.h"
#include "multiplayer/bots/bot_movement.h"
#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/bots/bot_weapon_manager.h"
#include "multiplayer/bots/random_skin_on_start.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "platform/render/model.h"
#include "platform/render/model_renderer.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "support/zombie_test.h"

namespace rb {
namespace {

constexpr std::string_view kDeathmatch = R"("Multiplayer_Gameplay": "mu")";
constexpr std::string_view kCoOp = R"("Multiplayer_Gameplay": "mu", "Multiplayer_Gameplay_CoOp": "coop")";

class Bots : public ZombieTest {
 protected:
  // The match's own search would bring bots of its own and hold the world still; these tests place theirs by hand.
  void StartOnFoot(std::string_view prefs = "") {
    ZombieTest::StartOnFoot(prefs);
    MultiplayerController::Instance->StopSequences();
    mapManager::Instance->matchDialogs->Exit_Dialog_SearchingForUsers();
    Spawner().RemoveAllBots();
    Run(0.1f);
  }
  static BotSpawner& Spawner() { return *BotSpawner::Instance; }
  static BotSpawner::BotType& Foes() { return Spawner().botTypes.front(); }
  static BotSpawner::BotType& Allies() { return Spawner().botTypes.back(); }
  // Awake, in the street, `offset` from the player.
  static Ref<Object> AddBot(BotSpawner::BotType& type, Vec3 offset) {
    return Spawner().InstantiateBotOnPosition(type, 0, Player().position() + offset, kNoRotation, false, false);
  }
  static BotMovement& Legs(const Object& bot) { return *bot.Get<BotMovement>(); }
  static void Hold(const Object& bot, std::string_view weapon) {
    BotWeaponManager& weapons = *bot.Get<BotWeaponManager>();
    for (int i = 0; i < std::ssize(weapons.weapons); ++i) {
      if (weapons.weapons[i].name == weapon) weapons.SelectWeapon(i);
    }
  }
};

TEST_F(Bots, ABotThrownOutWhileBeingMadeFillsNoCap) {
  StartOnFoot(kDeathmatch);
  const Ref<Object> first = AddBot(Foes(), {0, 0, 12});
  ASSERT_TRUE(first);
  // A second one in the same spot finds itself inside the first and is thrown out at once.
  EXPECT_FALSE(AddBot(Foes(), {0, 0, 12}));
  EXPECT_EQ(Foes().bots.size(), 1u);
  EXPECT_EQ(Foes().currentBotsInLocations[0].size(), 1u);
  Run(0.2f);

  // The initial fill stops at the type's cap, and a location is filled once a match.
  Foes().maxBotsNumber = 3;
  Spawner().InstantiateInitialBotsInLocation(0, true);
  EXPECT_LE(Foes().bots.size(), 3u);
  const size_t made = Foes().bots.size();
  Spawner().InstantiateInitialBotsInLocation(0, true);
  EXPECT_EQ(Foes().bots.size(), made);
  EXPECT_TRUE(Allies().bots.empty());  // the ally's counts are 0 in a Deathmatch

  Spawner().RemoveAllBots();
  Run(0.1f);
  EXPECT_EQ(Spawner().BotCount(), 0);
}

TEST_F(Bots, TheFormationPutsTheAlliesAndThePlayerInRows) {
  StartOnFoot(kCoOp);
  const Vec3 centre = Player().position() + Vec3(-20, 0, 0);
  Spawner().InstantiateBots(Player(), Allies(), 0, centre, kNoRotation, 8, 10, true, true);
  ASSERT_EQ(Allies().bots.size(), 10u);
  std::vector<Vec3> places{Player().position()};
  for (const Object* bot : Allies().bots) places.push_back(bot->position());
  int firstRow = 0;
  for (const Vec3 place : places) {
    const Vec3 offset = place - centre;
    EXPECT_TRUE(std::abs(offset.x) < 0.1f || std::abs(offset.x - 4) < 0.1f) << offset.x;
    EXPECT_LE(std::abs(offset.z), 14.1f);
    firstRow += std::abs(offset.x) < 0.1f;
  }
  EXPECT_EQ(firstRow, 8);
  for (const Object* bot : Allies().bots) {
    EXPECT_TRUE(Legs(*bot).isPaused());
    EXPECT_TRUE(bot->Get<BotAttack>()->isPaused());
  }
  EXPECT_EQ(Spawner().EnableAllBots(), 10);
  Spawner().ResumeCurrentBots();
  EXPECT_FALSE(Legs(*Allies().bots.front()).isPaused());
}

TEST_F(Bots, TargetsFollowTheMode) {
  StartOnFoot(kDeathmatch);
  const Ref<Object> bot = AddBot(Foes(), {0, 0, 6});
  Hold(*bot, "Smg");
  Legs(*bot).StopFindingAndChasingTarget();
  // Alone with the player, a Deathmatch foe can only pick him; a zombie is never a Deathmatch target.
  AddEnemy("zombie", {4, 0, 6});
  Run(0.1f);
  EXPECT_EQ(Legs(*bot).GetNewTarget(20).get(), &Player());
  // Blacklisted, the same draw gives nobody.
  Legs(*bot).AddTargetToBlackList(Player());
  EXPECT_FALSE(Legs(*bot).GetNewTarget(20));

  StartOnFoot(kCoOp);
  const Ref<Object> ally = AddBot(Allies(), {0, 0, 6});
  const Ref<Object> other = AddBot(Allies(), {3, 0, 6});
  Legs(*ally).StopFindingAndChasingTarget();
  Run(0.1f);
  EXPECT_FALSE(Legs(*ally).GetNewTarget(20)) << "an ally picks neither the player nor another ally";
  const Ref<Object> zombie = AddEnemy("zombie", {-4, 0, 8});
  Run(0.1f);
  EXPECT_EQ(Legs(*ally).GetNewTarget(20), zombie);
  ASSERT_TRUE(other);
}

TEST_F(Bots, WeaponsScaleToTheMatch) {
  StartOnFoot(kCoOp);
  BotWeaponManager& weapons = *AddBot(Allies(), {0, 0, 6})->Get<BotWeaponManager>();
  const struct {
    float min, max, factor, scaledMin, scaledMax;
  } cases[] = {{0.3f, 0.5f, 2.5f, 0.75f, 1}, {0.5f, 0.6f, 2.5f, 1, 1}, {0.2f, 0.4f, 1.5f, 0.3f, 0.6f}};
  for (const auto& [min, max, factor, scaledMin, scaledMax] : cases) {
    WeaponConfig& weapon = weapons.weapons.front();
    weapon.minShootHitProbability = min;
    weapon.maxShootHitProbability = max;
    weapons.ScaleWeaponsHitProbablility(factor);
    EXPECT_NEAR(weapon.minShootHitProbability, scaledMin, 1e-5f);
    EXPECT_NEAR(weapon.maxShootHitProbability, scaledMax, 1e-5f);
  }
  // An ally started with its aim sharpened: every chance is at least what the scene gave, times 2.5, up to 1.
  for (const WeaponConfig& weapon : weapons.weapons)
    EXPECT_LE(weapon.minShootHitProbability, weapon.maxShootHitProbability);
}

// In reach a gunner stands, a flamethrower steps sideways, and a gun or grenade too close backs away.
TEST_F(Bots, EachWeaponKeepsItsOwnDistance) {
  const struct {
    const char* weapon;
    float from;
    bool strafes;
    float least, most;  // the distance afterwards
  } cases[] = {{"Smg", 12, false, 11, 13},
               {"Flamethrower", 7, true, 0, 9},
               {"Smg", 3, false, 5, 30},
               {"Grenade", 9, false, 14, 40}};
  for (const auto& [weapon, from, strafes, least, most] : cases) {
    SCOPED_TRACE(fmt::format("{} from {}", weapon, from));
    StartOnFoot(kDeathmatch);
    Dummy& rival = AddDummy({5, 0, -12}, 1e6f, "Bot");
    const Ref<Object> bot = AddBot(Foes(), {5, 0, -12 + from});
    bot->Get<BotAttack>()->Pause();  // it only moves
    Run(0.1f);
    Hold(*bot, weapon);
    Legs(*bot).SetTarget(rival.object());
    bool strafed = false;
    for (int i = 0; i < 40; ++i) {
      Run(0.1f);
      strafed = strafed || Legs(*bot).isInStrafe();
    }
    const float now = Distance(Flat(bot->position()), Flat(rival.position()));
    EXPECT_GE(now, least);
    EXPECT_LE(now, most);
    EXPECT_EQ(strafed, strafes);
  }
}

// Two figures side by side stand a stride apart: a gun held against the other's chest still tells, and one held
// into a wall does not go through it; nor does a blow.
TEST_F(Bots, AGunHeldAgainstSomethingHitsIt) {
  const struct {
    const char* weapon;
    float apart;
    bool wall;  // just before the muzzle
    bool hurt;
  } cases[] = {{"Smg", 1, false, true},
               {"Flamethrower", 1, false, true},
               {"Smg", 2.5f, true, false},
               {"Melee", 2, false, true},
               {"Melee", 2.5f, true, false}};
  for (const auto& [weapon, apart, wall, hurt] : cases) {
    SCOPED_TRACE(fmt::format("{} {} apart{}", weapon, apart, wall ? " past a wall" : ""));
    StartOnFoot(kDeathmatch);
    const Vec3 at = Player().position() + Vec3(6, 0, 6);
    const Vec3 from = at - kForward * apart;
    if (wall) {
      Spawn(R"({"components": {"BoxCollider": {"size": [6, 3, 0.4], "center": [0, 1.5, 0]}}})")
          ->SetPosition(from + kForward * 0.7f);
    }
    const Ref<Object> rival = Spawner().InstantiateBotOnPosition(Foes(), 0, at, kNoRotation, false, true);
    const Ref<Object> bot = Spawner().InstantiateBotOnPosition(Foes(), 0, from, LookRotation(kForward), false, false);
    ASSERT_TRUE(rival && bot);
    Run(0.1f);
    Hold(*bot, weapon);
    for (WeaponConfig& gun : bot->Get<BotWeaponManager>()->weapons) {
      gun.minShootHitProbability = gun.maxShootHitProbability = 1;
    }
    Legs(*bot).SetTarget(*rival);
    Legs(*bot).Pause();  // where it stands
    Run(2);
    const BotHealth& health = *rival->Get<BotHealth>();
    EXPECT_EQ(health.GetCurrentHealth() < health.startingHealth, hurt);
  }
}

// A bot's change of weapon keeps its time while the city's panels hold the world still, as the match goes on behind
// them; switching the bot off calls it off.
TEST_F(Bots, AChangeOfWeaponGoesOnBehindAPauseButNotWhileSwitchedOff) {
  StartOnFoot(kDeathmatch);
  MakePlayerTough();
  const Ref<Object> bot = AddBot(Foes(), {0, 0, 8});
  Run(0.1f);
  BotWeaponManager& weapons = *bot->Get<BotWeaponManager>();
  weapons.weaponChangeProbability = 1;
  weapons.weaponChangeDelay = 2;
  weapons.weaponChangeDelayVariance = 0;
  weapons.SetEnabled(false);
  weapons.SetEnabled(true);
  // Any choice of weapon puts one in its hands.
  const auto unarm = [&] {
    for (const WeaponConfig& weapon : weapons.weapons) weapon.weaponObject->Hide();
  };
  const auto changed = [&] {
    return std::ranges::any_of(weapons.weapons,
                               [](const WeaponConfig& weapon) { return weapon.weaponObject->activeSelf(); });
  };
  unarm();

  Run(1);
  mapManager::Instance->pause->Pause();
  Run(0.7f);
  EXPECT_FALSE(changed());
  Run(0.5f);
  EXPECT_TRUE(changed());
  mapManager::Instance->pause->Resume();

  weapons.SetEnabled(false);
  weapons.SetEnabled(true);
  unarm();
  Run(1);
  weapons.weaponChangeProbability = 0;
  weapons.SetEnabled(false);
  weapons.SetEnabled(true);
  Run(2);
  EXPECT_FALSE(changed());
}

// A volley's lines show only once one of its rays tells; a pellet aimed at nothing is not drawn on its own.
TEST_F(Bots, AShotgunShowsItsLinesOnlyWhenItFires) {
  StartOnFoot(kDeathmatch);
  Dummy& rival = AddDummy({5, 0, -12}, 1e6f, "Bot");
  const Ref<Object> bot = AddBot(Foes(), {5, 0, -4});
  Run(0.1f);
  Hold(*bot, "Shotgun");
  BotWeaponManager& weapons = *bot->Get<BotWeaponManager>();
  const std::vector<Ref<Line>> lines =
      weapons.selectedWeapon().effects->object().GetAllInChildren<Line>(Inactive::kInclude);
  ASSERT_EQ(lines.size(), 4u);
  const auto shown = [&] {
    return std::ranges::count_if(lines, [](const Ref<Line>& line) { return line->enabled(); });
  };
  weapons.SetGunLine(0, bot->position() + kUp * 10.f);
  EXPECT_EQ(shown(), 0);

  Legs(*bot).SetTarget(rival.object());
  EXPECT_TRUE(RunUntil([&] { return shown() == 4; }, 6));
}

// A rocket at a zombie beside the player: a foe's blast takes him in, an ally's leaves him out.
TEST_F(Bots, OnlyAFoesRocketHurtsThePlayerBesideItsTarget) {
  for (const bool coOp : {false, true}) {
    SCOPED_TRACE(coOp ? "Co-op" : "Deathmatch");
    StartOnFoot(coOp ? kCoOp : kDeathmatch);
    MakePlayerTough();
    Dummy& zombie = AddDummy({2.5f, 0, 0});
    const Ref<Object> bot = AddBot(coOp ? Allies() : Foes(), {2.5f, 0, 20});
    bot->SetRotation(LookRotation(-kForward));
    Run(0.1f);
    Hold(*bot, "Bazooka");
    for (WeaponConfig& weapon : bot->Get<BotWeaponManager>()->weapons) {
      weapon.minShootHitProbability = weapon.maxShootHitProbability = 1;
    }
    Legs(*bot).SetTarget(zombie.object());
    ASSERT_TRUE(RunUntil([&] { return zombie.lost() > 0; }, 8));
    EXPECT_EQ(PlayerLost() > 0, !coOp);
  }
}

TEST_F(Bots, DeathTakesABotOffTheBooksAndCountsOnlyThePlayersKills) {
  StartOnFoot(kDeathmatch);
  const Ref<Object> byPlayer = AddBot(Foes(), {0, 0, 10});
  const Ref<Object> byBot = AddBot(Foes(), {6, 0, 10});
  Run(0.1f);
  EXPECT_EQ(byPlayer->Get<BotHealth>()->GetCurrentHealth(), 100);
  byPlayer->Get<BotHealth>()->TakeDamage(1000, "Player", Player(), "Smg", byPlayer->position(), true);
  byBot->Get<BotHealth>()->TakeDamage(1000, "Bot", byPlayer, "Smg", byBot->position(), true);
  EXPECT_EQ(Prefs::GetInt("COUNT_BOT_DEATHS_ALL"), 1);
  EXPECT_TRUE(byPlayer->HasTag("destroyed_zombie"));
  EXPECT_TRUE(Foes().bots.empty());
  EXPECT_TRUE(Foes().currentBotsInLocations[0].empty());
  Run(4.5f);
  EXPECT_FALSE(byPlayer);
  EXPECT_FALSE(byBot);

  StartOnFoot(kCoOp);
  const Ref<Object> ally = AddBot(Allies(), {0, 0, 10});
  Run(0.1f);
  EXPECT_EQ(ally->Get<BotHealth>()->GetCurrentHealth(), 200);
  ally->Get<BotHealth>()->TakeDamage(1000, "Player", Player(), "Smg", ally->position(), true);
  EXPECT_EQ(Prefs::GetInt("COUNT_BOT_DEATHS_ALL"), 1) << "Co-op counts nothing";
}

TEST_F(Bots, AKillCountAsHighAsASaveHoldsStaysThere) {
  StartOnFoot(fmt::format(R"({}, "COUNT_BOT_DEATHS_ALL": 2147483647)", kDeathmatch));
  const Ref<Object> bot = AddBot(Foes(), {0, 0, 10});
  Run(0.1f);
  bot->Get<BotHealth>()->TakeDamage(1000, "Player", Player(), "Smg", bot->position(), true);
  EXPECT_EQ(Prefs::GetInt("COUNT_BOT_DEATHS_ALL"), 2147483647);
}

TEST_F(Bots, APursuerFollowsThePlayerIndoors) {
  StartOnFoot(kDeathmatch);
  Do("place Street_House");
  Run(0.2f);
  const Ref<Object> pursuer = AddBot(Foes(), {6, 0, 0});
  const Ref<Object> idler = AddBot(Foes(), {-6, 0, 0});
  Run(0.2f);
  Legs(*pursuer).SetTarget(Player());
  Do("place Cylinder_House");
  const Vec3 entrance = Named("House_Entrance").position();
  ASSERT_TRUE(RunUntil([&] { return Distance(pursuer->position(), entrance) < 6; }, 8));
  EXPECT_EQ(Legs(*pursuer).botLocation, 6);
  EXPECT_EQ(Legs(*pursuer).GetTarget().get(), &Player());
  EXPECT_EQ(std::ranges::count(Foes().currentBotsInLocations[6], pursuer), 1);
  EXPECT_EQ(std::ranges::count(Foes().currentBotsInLocations[0], pursuer), 0);
  EXPECT_EQ(Legs(*idler).botLocation, 0) << "one that was not after him stays outside";

  // Clearing the street leaves the house's bots alone.
  Spawner().RemoveAllBotsInLocation(0, true);
  Run(0.1f);
  EXPECT_TRUE(pursuer);
  EXPECT_FALSE(idler);
}

// Those on his heels come through a doorway after him, beside where he comes out, each in a spot of its own and not
// through a wall: stacked on the door's own spot they stood inside him and each other.
TEST_F(Bots, PursuersComeThroughADoorwayBesideThePlayerAndEachOther) {
  StartOnFoot(kDeathmatch);
  Do("place Street_House");
  Run(0.2f);
  std::vector<Ref<Object>> pursuers;
  for (const Vec3 offset : {Vec3(6, 0, 0), Vec3(-6, 0, 0), Vec3(0, 0, 8), Vec3(8, 0, 6)}) {
    pursuers.push_back(AddBot(Foes(), offset));
  }
  Run(0.2f);
  // A blow lands only on the one it is meant for: no stray shot turns them on each other.
  for (const Ref<Object>& pursuer : pursuers) Hold(*pursuer, "Melee");
  PlayerHealth::Instance->ShelterFor(60);
  Spawner().visitedLocations.push_back(6);  // the house's own would fight them
  struct Passage {
    std::string_view door, arrival;
    int location;
  };
  for (const Passage passage : {Passage{"Cylinder_House", "House_Entrance", 6}, {"Exit_House", "Street_House", 0}}) {
    SCOPED_TRACE(passage.door);
    for (const Ref<Object>& pursuer : pursuers) {
      ASSERT_TRUE(pursuer);
      Legs(*pursuer).SetTarget(Player());
    }
    Do(fmt::format("place {}", passage.door));
    const Vec3 out = Named(passage.arrival).position();
    std::vector<bool> through(pursuers.size());
    const LayerMask walls = LayerMask::Of({"Default", "ShootableBuilding", "Props"});
    ASSERT_TRUE(RunUntil(
        [&] {
          for (size_t i = 0; i < pursuers.size(); ++i) {
            if (through[i] || Legs(*pursuers[i]).botLocation != passage.location) continue;
            through[i] = true;
            const Vec3 spot = pursuers[i]->position();
            // Come in before him, it would find him still outside, out of its reach, and give him up.
            EXPECT_LT(Distance(Player().position(), out), 2) << i << " came through first";
            EXPECT_LT(Distance(spot, out), 7) << i;
            EXPECT_TRUE(NavMesh::Of(Walker::kPeople).Sample(spot, 0.1f)) << i;
            EXPECT_FALSE(Linecast(out + kUp, spot + kUp, walls, Triggers::kIgnore)) << i;
            // Not inside the player, where he stands or is about to, nor inside one that came before.
            constexpr float kApart = 0.9f;  // two men's girths
            EXPECT_GT(Distance(spot, out), kApart) << i;
            EXPECT_GT(Distance(spot, Player().position()), kApart) << i;
            for (size_t j = 0; j < pursuers.size(); ++j) {
              if (j == i || !through[j]) continue;
              EXPECT_GT(Distance(spot, pursuers[j]->position()), kApart) << i << " on " << j;
            }
          }
          return std::ranges::all_of(through, std::identity());
        },
        8));
    Run(1.5f);  // past the loading screen
  }
}

// A pursuer that the street's distance pass switched off once the player was inside comes through awake: indoors no
// pass comes to wake it, and it would stand unseen at the door, filling the house's share of bots.
TEST_F(Bots, APursuerLeftBehindInTheStreetComesInAwake) {
  StartOnFoot(kDeathmatch);
  Do("place Street_House");
  Run(0.2f);
  const Ref<Object> pursuer = AddBot(Foes(), {6, 0, 0});
  Respawner::Instance->AddBotToEnabler(*pursuer);  // as one made near the player is
  Run(0.2f);
  Legs(*pursuer).SetTarget(Player());
  Do("place Cylinder_House");
  ASSERT_TRUE(RunUntil([&] { return Legs(*pursuer).botLocation == 6; }, 8));
  ASSERT_TRUE(pursuer);
  EXPECT_TRUE(pursuer->active());
  EXPECT_TRUE(RunUntil([&] { return Legs(*pursuer).GetTarget() != nullptr; }, 15)) << "it fights on";
}

TEST_F(Bots, TheTopUpWaitsItsTimeAndKeepsToTheCaps) {
  StartOnFoot(kDeathmatch);
  BotSpawner::BotType& foes = Foes();
  foes.spawnInterval = 4;
  foes.spawnIntervalVariance = 1;
  foes.maxBotsNumber = 3;
  foes.maxBotsNumberInLocations[0] = 2;
  Spawner().StartBotSpawningLoops();
  Run(2.9f);
  EXPECT_TRUE(foes.bots.empty()) << "it waits before the first";
  ASSERT_TRUE(RunUntil([&] { return !foes.bots.empty(); }, 2.2f));
  for (const Object* bot : foes.bots) EXPECT_FALSE(Legs(*bot).isPaused());
  // They fight each other, and the dead are replaced, but never past the street's cap.
  size_t most = 0;
  for (int i = 0; i < 30; ++i) {
    Run(1);
    most = std::max(most, foes.bots.size());
  }
  EXPECT_EQ(most, 2u);
}

// Another player comes in from out of sight: never at the player's side, nor where his camera has a clear view.
TEST_F(Bots, ABotNearThePlayerAppearsOutOfHisSight) {
  StartOnFoot(kDeathmatch);
  const Camera& camera = *Camera::Main();
  const LayerMask walls = LayerMask::Of({"Default", "ShootableBuilding"});
  int placed = 0;
  for (int i = 0; i < 60; ++i) {
    const Ref<Object> bot = Spawner().InstantiateBotNearPlayer(Foes(), 0, false, true);
    if (!bot) continue;
    ++placed;
    const Vec3 head = bot->position() + kUp * 1.5f;
    EXPECT_GE(glm::distance(bot->position(), Player().position()), 20);
    const Vec3 onView = camera.WorldToViewport(head);
    const bool inView = onView.z > 0 && onView.x >= 0 && onView.x <= 1 && onView.y >= 0 && onView.y <= 1;
    EXPECT_FALSE(inView && !Linecast(camera.object().position(), head, walls, Triggers::kIgnore))
        << "in plain view at " << glm::distance(bot->position(), Player().position());
    Spawner().RemoveAllBots();
  }
  EXPECT_GE(placed, 40);

  // The map looks down on the whole town, but not with his eyes.
  Do("tap op:MapCam_Switch");
  Run(0.5f);
  ASSERT_TRUE(Camera::Main()->orthographic);
  placed = 0;
  for (int i = 0; i < 10; ++i) {
    placed += Spawner().InstantiateBotNearPlayer(Foes(), 0, false, true) != nullptr;
    Spawner().RemoveAllBots();
  }
  EXPECT_GE(placed, 6);
}

TEST_F(Bots, AFriendStrollsUntilAZombieComesAndHoldsStillThroughAPause) {
  StartOnFoot();
  const Ref<Object> friendly = Spawn(R"({"name": "Friend", "layer": "Bot", "position": [0, 0, 0],
    "components": {"ModelRenderer": {"model": "skins/4"}, "Animator": {"machine": "machines/civilian"}, "NavAgent": {},
                   "CapsuleCollider": {"center": [0, 1, 0]}, "BotFriendMovement": {}}})");
  friendly->SetPosition(Player().position() + Vec3(0, 0, 8));
  NavAgent& agent = *friendly->Get<NavAgent>();
  Run(2.5f);
  EXPECT_TRUE(agent.hasPath() || agent.pathPending()) << "with nobody about it strolls";
  EXPECT_LE(Distance(agent.destination(), friendly->position()), 50.f + 1);

  const Vec3 heading = agent.destination();
  mapManager::OnPause.Fire();
  EXPECT_LT(Length(agent.velocity()), 0.01f);
  EXPECT_FALSE(agent.hasPath());
  mapManager::OnResume.Fire();
  EXPECT_LT(Distance(agent.destination(), heading), 0.01f) << "it takes up its way again";

  // A zombie on foot, on the zombies' own layer, is what it goes for.
  Dummy& zombie = AddDummy({6, 0, 8}, 100, "ZombieTag");
  ASSERT_TRUE(RunUntil([&] { return friendly->Get<BotFriendMovement>()->GetTarget() == &zombie.object(); }, 3));
}

// Co-op's yard is set down after the mesh was baked, which runs on under its walls: a bot backing off from a zombie
// at the wall stays in the yard, or a runner as fast as itself would follow it out and on, and the wave never end.
TEST_F(Bots, ABotBackingOffStaysInsideTheCoOpWalls) {
  StartOnFoot(kCoOp);
  const Object& yard = *MultiplayerController::Instance->coOpWall;
  // A wall with mesh beyond it, which a step back would reach.
  Ref<Object> wall;
  Vec3 inward{0};
  for (const char* side : {"Walls/WallEast", "Walls/WallWest", "Walls/WallNorth", "Walls/WallSouth"}) {
    const Ref<Object> candidate = yard.Find(side);
    ASSERT_TRUE(candidate) << side;
    const Vec3 in = Normalized(Flat(yard.position() - candidate->position()));
    if (NavMesh::Of(Walker::kPeople).Sample(candidate->position() - in * 8.f, 2)) {
      wall = candidate;
      inward = in;
      break;
    }
  }
  ASSERT_TRUE(wall) << "no wall of the yard has mesh beyond it";
  Player().SetPosition(wall->position() + inward * 20.f);
  Run(0.1f);
  Dummy& zombie = AddDummy(wall->position() + inward * 5.f - Player().position(), 1e6f);
  const Ref<Object> bot = AddBot(Allies(), wall->position() + inward * 2.f - Player().position());
  bot->Get<BotAttack>()->Pause();  // it only moves
  Run(0.1f);
  Hold(*bot, "Smg");
  Legs(*bot).SetTarget(zombie.object());
  for (int i = 0; i < 40; ++i) {
    Run(0.1f);
    ASSERT_GT(glm::dot(bot->position() - wall->position(), inward), 0.f)
        << "through the wall after " << i * 0.1f << " s";
  }
}

// With nobody to fight, an ally wanders and hops about the yard, but never out of it: not through its walls, which
// stand over the mesh, nor over them.
TEST_F(Bots, AnAllyWandersOnlyInsideTheCoOpWalls) {
  for (const uint64_t seed : {1u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    options.run.seed = seed;
    StartOnFoot(kCoOp);
    const Object& yard = *MultiplayerController::Instance->coOpWall;
    const Object& wall = *yard.Find("Walls/WallWest");
    const Vec3 inward = Normalized(Flat(yard.position() - wall.position()));
    ASSERT_TRUE(NavMesh::Of(Walker::kPeople).Sample(wall.position() - inward * 8.f, 2)) << "no mesh beyond the wall";
    const Vec3 start = wall.position() + inward * 8.f;
    const Ref<Object> ally = AddBot(Allies(), start - Player().position());
    ASSERT_TRUE(ally);
    const auto inside = [&] {
      const Vec3 offset = ally->position() - yard.position();
      return std::abs(offset.x) < 64 && std::abs(offset.z) < 27;
    };
    bool wandered = false;
    for (int i = 0; i < 300; ++i) {
      Run(0.1f);
      wandered = wandered || Distance(ally->position(), start) > 5;
      ASSERT_TRUE(inside()) << "out after " << i * 0.1f << " s";
    }
    EXPECT_TRUE(wandered);
  }
}

// What reaches the knees but not the head, as a ramp's crest or a low prop, is no wall: the bot still backs off.
TEST_F(Bots, ABotBacksOffPastWhatStandsBelowItsHead) {
  StartOnFoot(kCoOp);
  const Object& yard = *MultiplayerController::Instance->coOpWall;
  Player().SetPosition(yard.position() + Vec3(20, 0, 10));
  Run(0.1f);
  const Vec3 from = yard.position() - Player().position();
  Dummy& zombie = AddDummy(from + Vec3(1, 0, 0), 1e6f);
  const Ref<Object> bot = AddBot(Allies(), from);
  bot->Get<BotAttack>()->Pause();  // it only moves
  Spawn(R"({"components": {"BoxCollider": {"size": [0.4, 1.3, 6], "center": [0, 0.65, 0]}}})")
      ->SetPosition(bot->position() - Vec3(2, 0, 0));
  Run(0.1f);
  Hold(*bot, "Smg");
  Legs(*bot).SetTarget(zombie.object());
  const float start = bot->position().x;
  EXPECT_TRUE(RunUntil([&] { return bot->position().x < start - 3; }, 4));
}

// The marker over an ally floats above its name, which it hid in part.
TEST_F(Bots, TheAllyMarkerClearsTheName) {
  StartOnFoot(kCoOp);
  const Ref<Object> ally =
      Spawner().InstantiateBotOnPosition(Allies(), 0, Player().position() + Vec3(0, 0, 6), kNoRotation, true, false);
  const Ref<Object> marker = ally->Find("AllyMarker(Clone)");
  ASSERT_TRUE(marker);
  const Object& bar = *ally->Find("HealthBar");
  const Rect& name = *bar.FindDescendant("NameTag")->Get<Rect>();
  const float nameTop = bar.position().y + (name.anchoredPosition().y + name.size.y / 2) * bar.Get<Canvas>()->unitSize;
  const float markerBottom = marker->position().y + marker->Get<ModelRenderer>()->model()->mesh.extent.low.y;
  EXPECT_GT(markerBottom, nameTop);
}

TEST_F(Bots, AFigureWithNoBodyToDressKeepsItsVoice) {
  StartEmpty();
  const Ref<Object> figure =
      Spawn(R"({"components": {"RandomSkinOnStart": {"skins": [{"mesh": "skins/6", "isFemale": true}],
    "maleHurtClips": [], "maleDeathClips": [], "femaleHurtClips": ["people/female_hurt_1"], "femaleDeathClips": []}}})");
  ASSERT_TRUE(figure);
  EXPECT_FALSE(figure->Get<RandomSkinOnStart>()->isFemale);
}

// The women's skins, and only they, make a bot a woman.
TEST_F(Bots, EveryBotWearsASkinOfItsOwnSex) {
  StartOnFoot(kDeathmatch);
  const std::set<std::string_view> women = {"skins/6", "skins/9", "skins/12", "skins/17"};
  std::set<bool> seen;
  for (int i = 0; i < 40; ++i) {
    const Ref<Object> bot = AddBot(Foes(), {0, 0, 30});
    ASSERT_TRUE(bot);
    const std::string_view skin = bot->Get<ModelRenderer>()->model().name();
    const bool female = bot->Get<RandomSkinOnStart>()->isFemale;
    EXPECT_EQ(female, women.contains(skin)) << skin;
    seen.insert(female);
    Destroy(bot);
    Run(0.05f);  // gone before the next one stands in its place
  }
  EXPECT_EQ(seen.size(), 2u);  // both kinds come up
}

// By the park the mesh runs a hand above the grass; a bot made on the street that walks there is still on its feet,
// and goes on looking about when nobody is near.
TEST_F(Bots, ABotOnTheMeshAboveTheGrassGoesOnAbout) {
  StartOnFoot(kDeathmatch);
  const Vec3 street{446.3f, 8.005f, 708.3f}, verge{439.6f, 4.3f, 671.9f};
  const std::optional<RayHit> grass = Raycast(verge + kUp, -kUp, 5);
  ASSERT_TRUE(grass);
  ASSERT_GT(grass->distance - 1, 0.25f);
  Player().SetPosition(street + Vec3(0, 0, 20));
  Run(0.1f);
  const Ref<Object> bot = Spawner().InstantiateBotOnPosition(Foes(), 0, street, kNoRotation, false, false);
  ASSERT_TRUE(bot);
  Player().SetPosition(street + Vec3(0, 0, 300));  // out of its sight
  Run(0.1f);
  Spawner().MoveBotToNewPosition(*bot, verge, kNoRotation, 0, false);
  EXPECT_TRUE(RunUntil([&] { return Distance(bot->position(), verge) > 1; }, 6));
}

// A bot with nobody to fight walks onto the pickup it goes for, and on from each place it wanders to without standing
// about: it stops short of a target only.
TEST_F(Bots, AWanderingBotReachesWhereItGoesAndSetsOffAgain) {
  StartOnFoot(kDeathmatch);
  const Ref<Object> bot = AddBot(Foes(), {0, 0, 12});
  ASSERT_TRUE(bot);
  Legs(*bot).attackProbability = 0;
  Legs(*bot).jumpProbability = 0;
  const Ref<Object> coin = &AddPrefab("pickups/coin", {8, 0, 12});
  float still = 0, longest = 0;
  Vec3 was = bot->position();
  for (int i = 0; i < 300; ++i) {
    Run(0.1f);
    still = Distance(bot->position(), was) < 0.05f ? still + 0.1f : 0;
    longest = std::max(longest, still);
    was = bot->position();
  }
  EXPECT_FALSE(coin) << "it stopped short of the coin";
  EXPECT_LT(longest, 1.5f);
}

// Over several seeds, every bot of a Deathmatch fill keeps on the move or keeps on fighting.
TEST_F(Bots, NoBotStandsStuckForGood) {
  for (const uint64_t seed : {3u, 11u, 29u, 47u, 61u, 83u}) {
    SCOPED_TRACE(seed);
    options.run.seed = seed;
    StartOnFoot(kDeathmatch);
    MakePlayerTough();
    Spawner().InstantiateInitialBotsInLocation(0, false);
    ASSERT_FALSE(Foes().bots.empty());
    Run(10);
    std::vector<std::pair<Ref<Object>, Vec3>> before;
    for (const Ref<Object>& bot : Foes().bots) before.emplace_back(bot, bot->position());
    bool stuck = false;
    std::vector<bool> acted(before.size());
    for (int step = 0; step < 40; ++step) {
      Run(0.5f);
      for (size_t i = 0; i < before.size(); ++i) {
        const auto& [bot, was] = before[i];
        if (!bot || bot->HasTag("destroyed_zombie") || Distance(bot->position(), was) > 1.5f ||
            bot->Get<BotAttack>()->isEnemyInRange()) {
          acted[i] = true;
        }
      }
    }
    for (size_t i = 0; i < before.size(); ++i) stuck = stuck || !acted[i];
    EXPECT_FALSE(stuck);
  }
}

}  // namespace
}  // namespace rb
