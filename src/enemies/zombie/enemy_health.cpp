/*
 * Gives a zombie its resistance to damage, its groans and screams, its choice whether to turn on
 * whoever hit it, and its death. OnCreate finds out what kind of zombie it is, and that kind
 * steers much of what follows. The damage overrides hand the hit to BaseHealth first and then
 * silence the groaning. Death marks the zombie dead, starts the corpse on its way out through
 * StartSinking, then counts the kill, drops the loot and fires deathEvent. IsPooled decides
 * whether the corpse is switched off or destroyed.
 */
#include "enemies/zombie/enemy_health.h"

#include "core/hub/hub_dialogs.h"
#include "core/layers.h"
#include "core/pickups/pickup_generator.h"
#include "core/tags.h"
#include "enemies/grenade/grenade_zombie.h"
#include "enemies/groups/enemy_in_group_movement.h"
#include "enemies/kinds/boss.h"
#include "enemies/kinds/kamikaze.h"
#include "enemies/spawning/distance_switch.h"
#include "enemies/spawning/respawner.h"
#include "enemies/surroundings.h"
#include "enemies/vehicles/zombie_vehicle_damage.h"
#include "enemies/zombie/enemy_attack.h"
#include "enemies/zombie/kill_counters.h"
#include "garage/pets/pet_rotation.h"
#include "garage/pets/pet_selector.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"
#include "world/metro/enter_subway.h"

namespace rb {
namespace {

constexpr std::string_view kGroan = "Random_Idle_Audio";

// Divisors of damage.
constexpr float kBossInCoOp = 1.f / 3;
// A divisor below 1 adds to the damage: 20 points divided by 2/3 hurt for 30, while by day 20
// divided by 2 hurt for 10.
constexpr float kOrdinaryInCoOp = 2.f / 3;
constexpr float kOrdinaryByDay = 2;

// Seconds.
constexpr float kHissDelay = 1;
constexpr float kCorpseTime = 4;
constexpr float kSinkTime = 1;  // the last of the corpse's time

constexpr float kDropClearance = 1;  // from a vehicle's flank, so that a pickup lies clear of it

}  // namespace

void EnemyHealth::Describe(Schema<EnemyHealth>& type) {
  type.Base<BaseHealth>()
      .Field("idleClips", &EnemyHealth::idleClips)
      .Field("fastZombieHiss", &EnemyHealth::fastZombieHiss)
      .Field("fastZombieScream", &EnemyHealth::fastZombieScream)
      .Field("_isScientist", &EnemyHealth::_isScientist);
}

void EnemyHealth::OnCreate() {
  BaseHealth::OnCreate();
  enemyMovement = Get<EnemyMovement>();
  kamikaze = Get<Kamikaze>();
  grenadeZombie = Get<GrenadeZombie>();
  isBoss = Get<Boss>() != nullptr;

  // A scientist keeps a fixed beat; the others draw theirs at random, so that zombies created
  // together do not groan in step.
  const float firstGroan = _isScientist ? 2 : Random().Range(0.5f, 2.f);
  const float groanPeriod = _isScientist ? 10 : Random().Range(4.f, 5.f);
  CallEvery(kGroan, firstGroan, groanPeriod, &EnemyHealth::Random_Idle_Audio);
  // Has to follow the lookups above, for it reads the kind that they found.
  Toughen();
}

void EnemyHealth::Toughen() {
  if (kamikaze) return;
  if (isBoss) {
    if (enemies::InCoOp()) damageReductor = kBossInCoOp;
  } else if (!grenadeZombie) {
    // Co-op is asked first, so daylight makes no difference there. By night outside Co-op the
    // inherited divisor stays as it is.
    damageReductor = enemies::InCoOp() ? kOrdinaryInCoOp : enemies::IsDaylight() ? kOrdinaryByDay : damageReductor;
  }
}

// Its voice.

void EnemyHealth::Random_Idle_Audio() {
  if (!enemyMovement || enemyMovement->isFastZombie || !enemyAudio->running() || idleClips.empty()) return;
  enemyAudio->PlayClip(Random().Pick(idleClips));
}

// Nothing in this class starts the groans again, so the first hit ends them for good.
void EnemyHealth::StopGroaning() { CancelCalls(kGroan); }

void EnemyHealth::FastZombie_Scream_Audio() {
  if (enterSubway::isInSubway || isBoss || kamikaze) return enemyAudio->PlayClip(fastZombieScream);
  // The zombie may die during the delay, so isDead is read when the call comes due, not now.
  CallAfter("Hiss", kHissDelay, [this] {
    if (!isDead) enemyAudio->PlayClip(Random().Pick(fastZombieHiss));
  });
}

void EnemyHealth::Scientist_Scream_Audio() { enemyAudio->PlayClip(fastZombieScream); }

// Being hurt.

void EnemyHealth::TakeDamage(float amount, std::string_view tag, Ref<Object> attacker, std::string_view weaponName,
                             Vec3 hitPoint, bool startParticles) {
  BaseHealth::TakeDamage(amount, tag, attacker, weaponName, hitPoint, startParticles);
  StopGroaning();
  if (attacker && enemyMovement && Get<EnemyAttack>()) ConsiderTurningOn(*attacker);
}

void EnemyHealth::ConsiderTurningOn(Object& attacker) {
  // The present target is kept if either side has no Health, if it has less health than the
  // attacker, or if it is nearer. With a target of 40 health 10 units away, an attacker of 30
  // health at 6 units gets as far as the draw below. Equal values pass too, so a hit from the
  // present target itself can turn the chase into a forced one. Without a target the draw alone
  // decides.
  if (const Object* target = enemyMovement->target) {
    const Health* present = enemyMovement->targetHealth;
    const Health* rival = attacker.Get<Health>();
    if (!present || !rival || present->GetCurrentHealth() < rival->GetCurrentHealth()) return;
    if (Distance(position(), target->position()) < Distance(position(), attacker.position())) return;
  }
  if (Random().Chance(chanceForRetaliation)) enemyMovement->SetTarget(attacker, true);
}

void EnemyHealth::TakeDamageCar(float amount, std::string_view tag, Ref<Object> attacker) {
  BaseHealth::TakeDamageCar(amount, tag, attacker);
  StopGroaning();
}

void EnemyHealth::TakeDamageMetro(float amount, std::string_view tag, Ref<Object> attacker) {
  BaseHealth::TakeDamageMetro(amount, tag, attacker);
  StopGroaning();
}

void EnemyHealth::TakeDamageDog(std::string_view tag) {
  BaseHealth::TakeDamageDog(tag);
  StopGroaning();
}

void EnemyHealth::Kill(std::string_view killerTag) {
  // Multiplying by the divisor cancels the division: with 50 health left and a divisor of 2 it
  // deals 100, which comes out as 50. The null attacker leaves nobody to turn on.
  TakeDamage(currentHealth * damageReductor, killerTag, nullptr, "", Vec3(0), true);
}

void EnemyHealth::SufferDogs() {
  if (!petSelector::dogsActive) return;
  petRotation::Instance->Set_Bark_Anim();
  ZombieDogAttack(tags::kDog);
}

void EnemyHealth::AnimateDamage() { anim->SetTrigger("StartDamage"); }

// Dying.

void EnemyHealth::Death(std::string_view killerTag) {
  // Set before the rest, since a hiss that is still waiting and OnEnable both look at it.
  isDead = true;
  object().SetLayer(layers::kHideInMap);
  capsuleCollider->SetTrigger(true);
  if (!kamikaze) anim->SetTrigger("Dead");
  Random_Death_Audio();
  hitParticlesFlame->Stop();
  // Destruction is put off by kCorpseTime, so the steps below still have the object to work with.
  StartSinking();

  object().SetTag(tags::kDestroyedZombie);
  bloodStain->Show();
  ShowNoHealthAnimationAndDisable();
  petRotation::Instance->MoveBackDogsWhenDeath();
  if (_isScientist) mapManager::Instance->dialogs->Scientist_Killed_End();
  // A kill under another tag adds nothing to the total here and plays no rampage sound.
  if (killerTag == tags::kPlayer || killerTag == tags::kCarGun || killerTag == tags::kCar) {
    Count_Deaths_All();
    if (enemies::InCoOp()) MultiplayerController::Instance->PlayRampageAudio();
  }
  Drop();
  for (Object* belonging : destroyOnDeath) Destroy(belonging);
  deathEvent.Fire();
}

void EnemyHealth::Drop() {
  if (enemies::NameHas(object(), {"TUTORIAL"})) {
    PickupGenerator::Instance->GenerateCoin(DropPoint(), object().rotation(), scoreValue);
  } else if (!enemies::NameHas(object(), {"SCIENTIST"})) {
    PickupGenerator::Instance->GeneratePickup(DropPoint(), object().rotation(), scoreValue);
  }
}

// A rider's would lie under its vehicle, out of reach for good once the wreck stands there.
Vec3 EnemyHealth::DropPoint() const {
  const Object* vehicle = object().parent();
  if (!vehicle || !vehicle->Get<ZombieVehicleDamage>()) return position();
  return enemies::BesideVehicle(*vehicle, position(), kDropClearance);
}

// True means that the corpse is switched off for another use, false that it is destroyed after
// kCorpseTime.
bool EnemyHealth::IsPooled() const {
  if (!enemyMovement || isBoss || Get<EnemyInGroupMovement>() || ZombieEnabler::Holds(object())) return false;
  if (enemies::NameHas(object(), {"Guitarman", "TUTORIAL", "SCIENTIST", "FARM"})) return false;
  // Returns before the Co-op test below, so a grenade zombie on foot is pooled in Co-op as well.
  if (grenadeZombie) return !grenadeZombie->isOnCar;
  return !kamikaze && !enemies::InCoOp();
}

void EnemyHealth::StartSinking() {
  if (NavAgent* agent = Get<NavAgent>()) agent->SetEnabled(false);
  if (enemies::InMatch() && enemies::InCoOp()) ZombieSpawner::Instance->RemoveZombie(object());
  if (mainMesh && object().active()) Run(Sink());
  if (IsPooled()) return ShowDeathParticlesAndDisable();

  Respawner::Instance->RemoveZombieFromEnabler(object());
  if (kamikaze) {
    kamikaze->ApplyDamage();
    kamikaze->Explode();
    if (mainMesh) mainMesh->Hide();  // the pieces take its place
  }
  Destroy(object(), kCorpseTime);
}

Sequence EnemyHealth::Sink() {
  // Lies still for 4 - 1 = 3 seconds, then goes down by sinkSpeed units a second. The loop counts
  // no time of its own: it runs until the mesh is switched off or the corpse is gone.
  co_await Seconds(kCorpseTime - kSinkTime);
  while (mainMesh->activeSelf()) {
    mainMesh->Move(-kUp * (sinkSpeed * Time::delta()));
    co_await NextFrame();
  }
}

void EnemyHealth::OnEnable() {
  // Undoes the sinking when a pooled zombie comes back. isDead must be false by now, or the mesh
  // stays where it sank.
  if (mainMesh && !isDead) mainMesh->SetLocalPosition(Vec3(0));
}

void EnemyHealth::Count_Deaths_All() { KillCounters::Instance->CountKill(); }
void EnemyHealth::Count_Deaths_ByCar() { KillCounters::Instance->CountCarKill(); }
void EnemyHealth::Count_Deaths_ByMetro() { KillCounters::Instance->CountMetroKill(); }
void EnemyHealth::Count_Deaths_ByGun() { KillCounters::Instance->CountGunKill(); }

}  // namespace rb
