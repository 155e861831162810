/*
 * Drives a bot's fighting in multiplayer. Each frame OnFrame takes the target from BotMovement,
 * judges whether it can be reached, and calls Attack once the weapon's interval has passed. Guns
 * and rockets do their damage at once along the ray in Fire, while Attack only begins a blow or
 * puts a grenade in the hand; Blow and Throw finish these later. The timer field serves both the
 * interval and the end of the muzzle effects, and jumpTriggerTimer makes a bot jump when it has a
 * target in reach but gets no attack off.
 */
#include "multiplayer/bots/bot_attack.h"

#include <cmath>

#include "core/damage/attack_tools.h"
#include "core/damage/health.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "core/tags.h"
#include "enemies/grenade/enemy_throw_granade.h"
#include "enemies/vehicles/zombie_vehicle_damage.h"
#include "garage/pets/pet_rotation.h"
#include "garage/pets/pet_selector.h"
#include "multiplayer/bots/bot_health.h"
#include "multiplayer/bots/bot_movement.h"
#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/bots/bot_weapon_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"
#include "vehicles/car/vehicle_damage.h"
#include "world/metro/enter_subway.h"

namespace rb {
namespace {

constexpr float kFacing = 5;       // degrees off the target at which a grenade may go
constexpr float kSpread = 8;       // degrees, of each pellet's turn from the one before
constexpr float kRocketFull = 4;   // units of full blast damage
constexpr float kRocketReach = 8;  // units of any blast damage
constexpr float kMoving = 0.01f;   // units a second
constexpr float kBlindThrow = 20;  // units ahead, with nobody to throw at
constexpr float kFlashLife = 1;    // seconds
constexpr float kBlastLife = 4;    // seconds

bool InCoOp() { return mapManager::Instance->isMultiplayerCoOp; }

}  // namespace

void BotAttack::Describe(Schema<BotAttack>& type) {
  type.Field("cannonParticleTemplate", &BotAttack::cannonParticleTemplate)
      .Field("explosionTemplate", &BotAttack::explosionTemplate)
      .Field("granadeTemplate", &BotAttack::granadeTemplate)
      .Field("handTransform", &BotAttack::handTransform)
      .Field("granadeHandPos", &BotAttack::granadeHandPos)
      .Shown("paused", &BotAttack::paused)
      .Shown("enemyInRange", &BotAttack::enemyInRange)
      .Shown("jumpTriggerTimer", &BotAttack::jumpTriggerTimer)
      .Operation("Melee_OneHand_Event", &BotAttack::Melee_OneHand_Event)
      .Operation("Melee_Stab_Event", &BotAttack::Melee_Stab_Event)
      .Operation("Melee_TwoHands_Event", &BotAttack::Melee_TwoHands_Event)
      .Operation("StartFlame", &BotAttack::StartFlame)
      .Operation("Throw", &BotAttack::Throw)
      .Operation("ThrowFinish", &BotAttack::ThrowFinish)
      .Operation("RPG_Shoot", &BotAttack::RPG_Shoot);
}

void BotAttack::OnCreate() {
  // The first mask says what a shot's ray can strike, the second what a rocket's blast can hurt.
  shootableMask =
      LayerMask::Except({layers::kHideInMap, layers::kTransparentFx, layers::kPickup, layers::kPlayerShootable});
  hitMask =
      LayerMask::Of({layers::kShootable, layers::kShootableBuilding, layers::kZombieVehicle, layers::kPlayerShootable});
  // In co-op the blast mask leaves out bots, players and their cars, so rockets do not hurt the
  // bot's own side.
  if (!InCoOp()) hitMask = hitMask | LayerMask::Of({layers::kBot, layers::kPlayer, layers::kPlayerCar});
  anim = Get<Animator>();
  enemyHealth = Get<BotHealth>();
  botMovement = Get<BotMovement>();
  botWeaponManager = Get<BotWeaponManager>();
  rigidBody = Get<Body>();
  nav = Get<NavAgent>();
  // The bot does nothing in OnFrame until BotSpawner raises resumeBots.
  paused = true;
  BotSpawner::pauseBots.Add(this, &BotAttack::Pause);
  BotSpawner::resumeBots.Add(this, &BotAttack::Resume);
}

void BotAttack::OnDestroy() {
  // The subscriptions hold this object's address, so they have to end with it.
  BotSpawner::pauseBots.Remove(this);
  BotSpawner::resumeBots.Remove(this);
}

void BotAttack::OnDisable() {
  botWeaponManager->DisableEffects();
  botWeaponManager->DisableGunLine();
}

bool BotAttack::alive() const { return enemyHealth->GetCurrentHealth() > 0; }

// Each frame.

void BotAttack::OnFrame() {
  // A negative number means that no weapon is selected, so this guard must stay ahead of
  // selectedWeapon(). Both timers stand still while the bot is paused.
  if (paused || botWeaponManager->selectedNumber() < 0) return;
  timer += Time::delta();
  target = botMovement->GetTarget();
  targetHealth = botMovement->GetTargetHealth();
  targetVehicleDamage = botMovement->GetTargetVehicleDamage();
  const WeaponConfig& weapon = botWeaponManager->selectedWeapon();
  // The effects last a fraction of the interval: with 0.5 s between shots and a display time of
  // 0.2, they go out after 0.1 s. This stands before the target check, so a flash also ends when
  // the target is lost.
  if (timer >= weapon.timeBetweenBullets * weapon.effectsDisplayTime) {
    botWeaponManager->DisableEffects();
    botWeaponManager->DisableGunLine();
  }
  if (!target || !alive()) {
    AnimateNoAttack();
    enemyInRange = false;
    return;
  }
  dist = Distance(position(), target->position());
  // A player riding the subway is out of reach at any distance.
  const bool riding = target->HasTag(tags::kPlayer) && enterSubway::isInSubway;
  const bool reachable = dist < weapon.range && !riding;
  if (reachable && LineIsClear()) {
    enemyInRange = true;
    jumpTriggerTimer += Time::delta();
    // Attacks that go off reset this timer, so it passes the threshold only when the target has
    // been in reach and nothing was fired, for example with a wall catching the shots. The timer
    // restarts even if the bot is off the ground and cannot jump.
    if (jumpTriggerTimer > weapon.jumpTriggerTimerThreshold) {
      jumpTriggerTimer = 0;
      AnimateNoAttack();
      if (botMovement->IsGrounded()) botMovement->Jump(true);
    }
  } else {
    AnimateNoAttack();
    // Out of reach the time runs down instead of being cleared, so losing the target for a moment
    // does not start the wait over.
    if (jumpTriggerTimer > 0) jumpTriggerTimer -= Time::delta();
    enemyInRange = false;
  }
  // The timer is reset only by an attack that goes off. One that fails is tried again on the next
  // frame.
  if (timer >= weapon.timeBetweenBullets && enemyInRange && alive()) Attack();
}

bool BotAttack::LineIsClear() const {
  // A blow needs no line, unless it is at the player in his car.
  const bool playerInCar = target->HasTag(tags::kPlayer) && target->parent() && target->parent()->HasTag(tags::kCar);
  if (botWeaponManager->isMelee() && !playerInCar) return true;
  return botMovement->HasClearLine(*target);
}

bool BotAttack::TargetIsAlive() const {
  // A car keeps its hit points in VehicleDamage, not in Health. A target without the matching
  // component counts as dead and is not attacked.
  if (target->HasTag(tags::kCar)) return targetVehicleDamage && targetVehicleDamage->currentHitPoints > 0;
  return targetHealth && targetHealth->GetCurrentHealth() > 0;
}

bool BotAttack::CheckIfHit(float distance) const {
  const WeaponConfig& weapon = botWeaponManager->selectedWeapon();
  // The chance falls in a straight line with distance: with a minimum of 0.2, a maximum of 0.8 and
  // a range of 50, it is 0.8 at 0, 0.5 at 25 and 0.2 at 50. The range must not be zero; OnFrame
  // ensures that the distance is below it.
  const float p = weapon.minShootHitProbability +
                  (weapon.maxShootHitProbability - weapon.minShootHitProbability) * (1 - distance / weapon.range);
  return Random().Value() <= p;
}

void BotAttack::Attack() {
  if (!TargetIsAlive()) return;
  const WeaponConfig& weapon = botWeaponManager->selectedWeapon();
  if (weapon.isMelee()) {
    // Only the swing starts here; the damage is dealt in Blow.
    AnimateAttack();
    jumpTriggerTimer = 0;
    timer = 0;
    if (target->HasTag(tags::kPlayer) && petSelector::dogsActive) {
      petRotation::Instance->Set_Bark_Anim();
      // enemyHealth is this bot's own health, so attacking the player while his dogs are active
      // hurts the attacker.
      enemyHealth->TakeDamageDog(tags::kDog);
    }
    return;
  }
  if (weapon.isGrenade()) {
    // Leaves the timer untouched, so the bot tries again each frame until it faces the target.
    if (!FaceToThrow()) return;
    timer = 0;
    AnimateAttack();
    jumpTriggerTimer = 0;
    Spawn_Grenade();
    return;
  }
  const Object& muzzle = *weapon.gunEndTransform;
  const int rays = botWeaponManager->GetNumberOfGunLines();
  const bool shotgun = weapon.name == "Shotgun";
  Vec3 direction = muzzle.forward();
  bool fired = false;
  for (int i = 0; i < rays; ++i) {
    if (shotgun) {
      // Each pellet turns from the one before, so a volley fans out.
      const float yaw = i < rays / 4 ? Random().Range(0.f, kSpread) : Random().Range(-kSpread, 0.f);
      // With 8 rays, pellets 0 and 1 get a positive yaw and the rest a negative one, while the
      // pitch changes sign at pellet 4.
      const float pitch = i < rays / 2 ? Random().Range(0.f, kSpread) : Random().Range(-kSpread, 0.f);
      direction = AngleAxis(yaw, muzzle.up()) * AngleAxis(pitch, muzzle.right()) * direction;
    }
    // Fire stands on the left of the || so that every pellet is cast; the other way round, the
    // first success would stop the rest.
    fired = Fire(i, direction) || fired;
  }
  // One pellet that counts is enough for the whole volley. The lines are enabled only now, after
  // Fire has set their ends.
  if (fired) {
    botWeaponManager->EnableGunLines();
    AnimateAttack();
    jumpTriggerTimer = 0;
    timer = 0;
    botWeaponManager->EnableEffects();
  } else {
    AnimateNoAttack();
  }
}

// Returns whether the shot counts as fired, not whether it did harm: a miss at a valid victim
// still uses up the interval.
bool BotAttack::Fire(int index, Vec3 direction) {
  const WeaponConfig& weapon = botWeaponManager->selectedWeapon();
  const Vec3 from = weapon.gunEndTransform->position();
  const std::optional<RayHit> hit = BotMovement::Cast(object(), from, direction, weapon.range, shootableMask);
  // The chance depends on the distance to the chosen target, measured in OnFrame, even if the ray
  // strikes something nearer.
  const bool success = hit && CheckIfHit(dist);
  // A miss is drawn to the weapon's full range, past whatever the ray struck.
  const Vec3 end = success ? hit->point : from + Normalized(direction) * weapon.range;
  const bool shotgun = weapon.name == "Shotgun";

  // A rocket counts as fired even when its ray meets nothing, but only a success brings the
  // explosion and its damage.
  if (weapon.name == "Bazooka") {
    Destroy(Instantiate(cannonParticleTemplate, weapon.gunEndTransform), kFlashLife);
    if (success) {
      Destroy(Instantiate(explosionTemplate, end, kNoRotation), kBlastLife);
      AttackTools::ApplyExplosiveDamage(object(), tag(), end, weapon.damagePerShot, weapon.name, kRocketFull,
                                        kRocketReach, hitMask, object());
    }
    return true;
  }
  if (!hit) {
    // A stray pellet gets its line though it does not count as fired; the line is enabled if
    // another pellet of the volley counts.
    if (shotgun) botWeaponManager->SetGunLine(index, end);
    return false;
  }
  Object& struck = hit->object();
  const std::string_view struckTag = struck.tag();
  // In co-op neither players nor bots are valid victims. A ray that meets one falls through to the
  // end and the shot is held back.
  const bool person = !InCoOp() && (struckTag == tags::kPlayer || tags::IsBot(struckTag));
  if (person || tags::IsZombie(struckTag)) {
    botWeaponManager->SetGunLine(index, end);
    if (success) {
      if (Health* health = hit->collider->Get<Health>()) {
        health->TakeDamage(weapon.damagePerShot, tag(), object(), weapon.name, end, true);
      } else {
        Log::Info("no base health");
      }
    } else if (struckTag == tags::kPlayer && !shotgun) {
      // Shotguns are left out, as a single volley would otherwise play this sound for each pellet
      // that misses.
      mapManager::Instance->sounds->Audio_BulletMissPlayer();
    }
    return true;
  }
  if (struckTag == tags::kCar && !InCoOp()) {
    botWeaponManager->SetGunLine(index, end);
    if (!success) {
      mapManager::Instance->sounds->Audio_BulletMissPlayer();
    } else {
      Ref<VehicleDamage> car = struck.Get<VehicleDamage>();
      // The collider struck may belong to a part of the car, so the parent is searched as well.
      if (!car && struck.parent()) car = struck.parent()->Get<VehicleDamage>();
      // A hit costs a car one point whatever the weapon's damage, and a car named TANK loses
      // nothing.
      if (car && car->name() != "TANK") car->RemoveCarHitPoints(1, tag());
    }
    return true;
  }
  if (struckTag == tags::kZombieVehicle) {
    botWeaponManager->SetGunLine(index, end);
    if (success) {
      if (ZombieVehicleDamage* vehicle = hit->collider->Get<ZombieVehicleDamage>()) {
        vehicle->TakeDamage(weapon.damagePerShot, tag());
      }
    }
    return true;
  }
  // Walls and other objects end here. Returning false keeps the bot from wasting its interval on
  // them and lets jumpTriggerTimer run on.
  if (shotgun) botWeaponManager->SetGunLine(index, end);
  return false;
}

bool BotAttack::FaceToThrow() const {
  const Vec3 way = Flat(target->position() - position());
  // With no level distance between them there is no direction to compare, so the throw is allowed.
  return Length(way) <= 0 || Angle(object().forward(), way) < kFacing;
}

// The grenade.

void BotAttack::Spawn_Grenade() {
  // Made a child of the hand so that it moves with it until Throw lets go.
  grenade = Instantiate(granadeTemplate, granadeHandPos->position(), granadeHandPos->rotation(), handTransform);
  if (EnemyThrowGranade* held = grenade ? grenade->Get<EnemyThrowGranade>() : nullptr) {
    held->SetDamage(botWeaponManager->selectedWeapon().damagePerShot);
  }
}

void BotAttack::StartFlame() {
  // Does nothing when no grenade is in the hand, as after a throw.
  if (grenade) grenade->Get<EnemyThrowGranade>()->Start_Flame();
}

void BotAttack::Throw() {
  if (!grenade) return;
  EnemyThrowGranade& held = *grenade->Get<EnemyThrowGranade>();
  if (target) {
    // Aims at where the target stands at the moment of release, not where it stood when the attack
    // began.
    held.Start_Throwing(object(), target->position(), Distance(position(), target->position()));
  } else {
    held.Start_Throwing(object(), position() + object().forward() * kBlindThrow, kBlindThrow);
  }
  // Once it has left the hand it is the grenade's own business.
  grenade = nullptr;
}

// Blows.

void BotAttack::Blow() {
  if (paused || botWeaponManager->selectedNumber() < 0) return;
  // Played before the checks below, so a swing that misses is heard too.
  botWeaponManager->PlaySound();
  const WeaponConfig& weapon = botWeaponManager->selectedWeapon();
  // Everything is tested again because the target may have moved away, or either of them died,
  // since the swing began.
  if (!target || !alive() || Distance(position(), target->position()) >= weapon.range) return;
  // The blow is swung without a clear line, but a wall between takes it.
  if (AttackTools::WallBetween(object(), *target)) return;
  Health* health = target->Get<Health>();
  if (health && health->GetCurrentHealth() > 0) {
    health->TakeDamage(weapon.damagePerShot, tag(), object(), weapon.name, Vec3(0), true);
  }
}

// Animation.

void BotAttack::AnimateAttack() {
  // A dead bot's flags are left as they are.
  if (!alive()) return;
  // Movement by either the navigation agent or the physics body counts. Just one of the two flags
  // is then set, so the running and standing poses exclude each other.
  const bool moving = Length(nav->velocity()) > kMoving || Length(rigidBody->velocity()) > kMoving;
  anim->SetBool("IsShootingRun", moving);
  anim->SetBool("IsShooting", !moving);
}

void BotAttack::AnimateNoAttack() {
  anim->SetBool("IsShootingRun", false);
  anim->SetBool("IsShooting", false);
}

}  // namespace rb
