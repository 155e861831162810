/*
 * Checks how health is lost and kills are counted, with dummies and a real zombie placed around a
 * player on foot. The tests cover shots, dogs, cars, fire, blasts and the return of a dead body to
 * its pool. Many expected numbers combine several rules, so a change to one damage rule can move
 * totals in more than one test.
 */
#include "core/damage/attack_tools.h"
#include "core/player/player_health.h"
#include "core/weapons/weapon_table.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "support/on_foot_test.h"

namespace rb {
namespace {

class Damage : public OnFootTest {
 protected:
  // Strikes as the player, at the dummy's own position. A different tag changes whom the hit is
  // credited to, while the attacker passed stays the player.
  static void Hit(Dummy& dummy, float amount, std::string_view weapon, std::string_view tag = "Player") {
    dummy.TakeDamage(amount, tag, Player(), weapon, dummy.position(), true);
  }
};

TEST_F(Damage, ReductorDividesShotsButNotCarsOrDogs) {
  StartOnFoot(R"("Pet_2_Active": "a", "Pet_3_Active": "a", "Pet_7_Active": "a")");
  Dummy& tough = AddDummy({0, 0, 9}, 100);
  tough.damageReductor = 2;
  // 30 / 2 = 15. The dogs then take 4 more in all, undivided, and the car kills outright although
  // 81 health is left.
  Hit(tough, 30, "UZI");
  EXPECT_EQ(tough.lost(), 15);
  tough.ZombieDogAttack("Dog");  // pet 3 is no dog
  EXPECT_EQ(tough.lost(), 19);
  tough.ZombieHitCar("bike", Player());
  EXPECT_EQ(tough.killer, "bike");
  EXPECT_EQ(tough.carKills, 1);

  Dummy& inCoOp = AddDummy({3, 0, 9}, 90);
  // A reductor below 1 lets the dummy outlive the car: it loses 90 * 2/3 = 60 and keeps 30.
  inCoOp.damageReductor = 2.f / 3;
  inCoOp.ZombieHitCar("bike", Player());
  EXPECT_NEAR(inCoOp.currentHealth, 30, 0.01f);
  EXPECT_FALSE(inCoOp.isDead);
}

TEST_F(Damage, AKillIsCountedOnceAndOnlyForTheGunsOfThePlayer) {
  StartOnFoot();
  Dummy& shot = AddDummy({0, 0, 9}, 20);
  Hit(shot, 20, "UZI");
  // Hits a body that is already dead, which must neither push health below zero nor count a second
  // kill.
  Hit(shot, 20, "UZI");
  EXPECT_EQ(shot.currentHealth, 0);
  EXPECT_EQ(shot.gunKills, 1);

  Dummy& bombed = AddDummy({3, 0, 9}, 20);
  Hit(bombed, 25, "Grenade", "GrenadeZombie");
  EXPECT_TRUE(bombed.isDead);
  EXPECT_EQ(bombed.gunKills, 0);
}

TEST_F(Damage, FireRepeatsItsFirstHitUntilTheLastHasBurntOut) {
  StartOnFoot();
  Dummy& once = AddDummy({0, 0, 9});
  Dummy& twice = AddDummy({3, 0, 9});
  Dummy& hidden = AddDummy({6, 0, 9});
  for (Dummy* dummy : {&once, &twice, &hidden}) Hit(*dummy, 10, "Flamethrower");
  Run(1);
  // The second hit comes a second into the burn. It makes the burn last one repeat longer, but
  // each repeat stays at the first hit's 10 and does not rise to 100.
  Hit(twice, 100, "Acidgun");
  hidden.object().Hide();
  Run(4);
  // The hit itself and three repeats of 10.
  EXPECT_EQ(once.lost(), 40);
  EXPECT_EQ(twice.lost(), 10 + 100 + 4 * 10);

  // A burn that was cut short does not keep him from burning again.
  hidden.object().Show();
  // Healed first, so that the 40 below belongs to the new burn alone: 10 and three repeats.
  hidden.ResetHealth();
  Hit(hidden, 10, "Flamethrower");
  Run(3);
  EXPECT_EQ(hidden.lost(), 40);
}

TEST_F(Damage, APooledBodyIsMadeWholeEvenIfSwitchedOffMeanwhile) {
  StartOnFoot();
  Dummy& zombie = AddDummy({0, 0, 9}, 10);
  // Noted before the move, since the body must return to where it was placed and not to where it
  // died.
  const Vec3 home = zombie.position();
  zombie.object().Move(kRight * 5.f);
  Hit(zombie, 10, "UZI");
  zombie.StartSinking();
  // The restoring must go on while the object is hidden. It falls between 4.9 and 5.2 seconds
  // after the sinking starts.
  zombie.object().Hide();
  Run(4.9f);
  EXPECT_TRUE(zombie.isDead);
  Run(0.3f);
  EXPECT_FALSE(zombie.isDead);
  EXPECT_EQ(zombie.currentHealth, 10);
  EXPECT_EQ(zombie.tag(), "ZombieTag");
  EXPECT_EQ(zombie.position(), home);
}

TEST_F(Damage, ABlastFallsOffWithDistanceAndHitsEachVictimOnce) {
  StartOnFoot();
  // Full damage holds up to 4 and falls evenly to a fifth at 8, so at 6, halfway, it is 60. At 8.3
  // the dummy still takes the lowest share of 20, and at 10 nothing.
  const std::vector<std::pair<float, float>> cases{{3, 100}, {6, 60}, {8.3f, 20}, {10, 0}};
  std::vector<Dummy*> dummies;
  for (const auto& [distance, damage] : cases) dummies.push_back(&AddDummy({distance, 0, 0}));
  // With a second collider the nearest dummy could be found twice by the blast, yet must lose 100
  // just once.
  dummies[0]->object().Add<SphereCollider>();

  // The last argument names the one to be spared, so the player at the centre keeps his full
  // health.
  AttackTools::ApplyExplosiveDamage(Player(), "Player", Player().position(), 100, "Bazooka", 4, 8, LayerMask::All(),
                                    Player());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_NEAR(dummies[i]->lost(), cases[i].second, 0.01f) << cases[i].first;
  EXPECT_EQ(PlayerHealth::Instance->currentHealth, 100);
}

// A blast, a trap or a zombie's blow names no place: the effect shows on the victim, and not at the world's origin.
TEST_F(Damage, AHitWithNoPlaceShowsOnTheVictim) {
  StartOnFoot();
  Object& zombie = AddPrefab("enemies/zombie", {0, 0, 6});
  Run(0.1f);
  const Vec3 struck = zombie.position() + Vec3(0.3f, 1.6f, 0);
  zombie.Get<Health>()->TakeDamage(1, "Player", Player(), "UZI", struck, true);
  EXPECT_NEAR(Distance(zombie.Find("HitSpray")->position(), struck), 0, 0.01f) << "a shot shows where it struck";

  // Nobody is spared this time, so the player is a victim too. The zombie's spray still sits where
  // the shot struck and has to move to 1.2 above its feet.
  AttackTools::ApplyExplosiveDamage(nullptr, "GrenadeZombie", Player().position() + kForward * 3.f, 20, "Grenade", 4, 8,
                                    LayerMask::All(), nullptr);
  for (const Object* victim : {&Player(), &zombie}) {
    EXPECT_NEAR(Distance(victim->Find("HitSpray")->position(), victim->ToWorld(kUp * 1.2f)), 0, 0.01f)
        << victim->name();
  }
}

TEST_F(Damage, ABlastSetsOffTheGrenadesInItEachOnlyOnce) {
  StartArmed(weapons::kGrenade, 5);
  std::vector<Ref<Object>> grenades;
  // The blast is centred at 4, so the first grenade is 6 away and within its reach of 8, while the
  // second is 12 away. The second is 6 from the first, and the dummy at 22 is 6 from the second.
  for (const float x : {10.f, 16.f}) {  // the second lies beyond the first blast, but within the reach of the first
    Object& grenade = AddPrefab("player/grenade", {x, 0, 0});
    grenade.SetLayer("PlayerShootable");  // as when thrown
    grenade.Get<BoxCollider>()->SetEnabled(true);
    grenades.push_back(grenade);
  }
  const Dummy& beyond = AddDummy({22, 0, 0});
  Run(0.1f);

  const Vec3 centre = Player().position() + kRight * 4.f;
  // No time passes between the two blasts, so the grenades must remember that they have gone off.
  // A second explosion would take the dummy's loss from 60 to 120.
  for (int blast = 0; blast < 2; ++blast) {
    AttackTools::ApplyExplosiveDamage(Player(), "Player", centre, 50, "Bazooka", 4, 8, LayerMask::All(), Player());
  }
  EXPECT_EQ(beyond.lost(), 60) << "the second grenade's blast alone";
  Run(0.1f);
  EXPECT_FALSE(grenades[0] || grenades[1]);
}

}  // namespace
}  // namespace rb
