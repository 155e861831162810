/*
 * Watches whether the movement's target is within reach, turns the zombie to face it and times the
 * attacks, while the damage itself waits for the animation. OnFrame switches isAttacking, and
 * Attack adds the sound and, against the player, SufferDogs; the clip's Melee events then go
 * through Strike. targetHealth links the two halves: OnFrame stores it, and the one-hand event
 * strikes it.
 */
#include "enemies/zombie/enemy_attack.h"

#include "core/damage/attack_tools.h"
#include "core/tags.h"
#include "enemies/kinds/boss.h"
#include "enemies/kinds/kamikaze.h"
#include "enemies/surroundings.h"
#include "enemies/zombie/enemy_health.h"
#include "enemies/zombie/enemy_movement.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "world/metro/enter_subway.h"

namespace rb {
namespace {

constexpr float kBossSize = 1.72f;

}  // namespace

void EnemyAttack::Describe(Schema<EnemyAttack>& type) {
  type.Field("timeBetweenAttacks", &EnemyAttack::timeBetweenAttacks)
      .Field("attackDamage", &EnemyAttack::attackDamage)
      .Field("isTutorialZombie", &EnemyAttack::isTutorialZombie)
      .Field("attackClips", &EnemyAttack::attackClips)
      .Field("meleeTouch", &EnemyAttack::meleeTouch)
      .Shown("playerInRange", &EnemyAttack::playerInRange)
      .Shown("paused", &EnemyAttack::paused)
      .Operation("Melee_OneHand_Event", &EnemyAttack::Melee_OneHand_Event)
      .Operation("Melee_Stab_Event", &EnemyAttack::Melee_Stab_Event)
      .Operation("Melee_TwoHands_Event", &EnemyAttack::Melee_TwoHands_Event);
}

void EnemyAttack::OnCreate() {
  player = mapManager::Instance->playerTransformPos;
  enemyMovement = Get<EnemyMovement>();
  enemyHealth = Get<EnemyHealth>();
  anim = Get<Animator>();
  enemyAudio = Get<AudioSource>();

  const bool isBoss = Get<Boss>() != nullptr;
  // A boss reaches 2.8 * 1.72 = 4.816 units.
  reach = enemies::kArmsReach * (isBoss ? kBossSize : 1);
  if (!isBoss && !Get<Kamikaze>() && enemies::IsDaylight()) attackDamage *= 2;
  // Comes after the doubling, so that a weak attack deals 1 by day too, and not 2.
  if (!isTutorialZombie && Prefs::Has("RCONF_ENEMYATTACK_WEAK")) attackDamage = 1;
  enemies::FollowZombiePause(this);
}

void EnemyAttack::OnFrame() {
  if (paused) return;
  // Runs on while nobody is in reach, so a target that comes near after 0.75 seconds or more is
  // attacked at once.
  timer += Time::delta();
  const Object* target = enemyMovement ? enemyMovement->target.get() : nullptr;
  const bool inRange = target && Distance(position(), target->position()) < reach && CanStrike(*target);
  // The animator is told only when the answer changes, not every frame.
  if (std::exchange(playerInRange, inRange) != inRange) AnimateAttack();
  if (!inRange || enemyHealth->GetCurrentHealth() <= 0) return;

  targetHealth = enemyMovement->targetHealth;
  // Level, or it would lean back whenever the player jumps.
  if (const Vec3 way = Flat(target->position() - position()); way != Vec3(0)) object().SetRotation(LookRotation(way));
  if (timer >= timeBetweenAttacks) Attack();
}

bool EnemyAttack::CanStrike(const Object& target) const {
  const Health* health = enemyMovement->targetHealth;
  if (!health || health->GetCurrentHealth() <= 0) return false;
  // Other targets need only be alive; the player must also be on foot and out of the subway.
  return &target != player || (enemies::PlayerIsOnFoot() && !enterSubway::isInSubway);
}

void EnemyAttack::AnimateAttack() { anim->SetBool("isAttacking", playerInRange); }

void EnemyAttack::Attack() {
  timer = 0;
  Random_Attack_Audio();
  if (enemyMovement->target->HasTag(tags::kPlayer)) enemyHealth->SufferDogs();
}

void EnemyAttack::Random_Attack_Audio() {
  if (!enemyAudio->isPlaying()) enemyAudio->PlayClip(Random().Pick(attackClips));
}

// Takes the movement's target at the moment of the blow, whereas the one-hand event takes the last
// one that was in reach, even if the movement has since turned to another.
void EnemyAttack::Melee_Stab_Event() { Strike(enemyMovement->targetHealth); }

void EnemyAttack::Strike(Health* struck) {
  if (paused) return;
  // It reaches out for whoever is near, but a wall between takes the blow: the swing is seen, the smack not heard.
  if (struck && AttackTools::WallBetween(object(), struck->object())) return;
  enemyAudio->Stop();
  enemyAudio->PlayClip(meleeTouch);
  // Checked after the sound, so the smack is heard even if there is no target or one of the two
  // has died.
  if (enemyHealth->GetCurrentHealth() <= 0 || !struck || struck->GetCurrentHealth() <= 0) return;
  struck->TakeDamage(static_cast<float>(attackDamage), tag(), &object(), "Melee", Vec3(0), true);
}

}  // namespace rb
