#pragma once

#include <vector>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class Animator;
class AudioClip;
class AudioSource;
class EnemyHealth;
class EnemyMovement;
class Health;

// Strikes the target of the zombie's movement. The damage is dealt by the clips' events, when the arm lands.
class EnemyAttack : public Component {
 public:
  static void Describe(Schema<EnemyAttack>& type);

  void Pause() { paused = true; }
  void Resume() { paused = false; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool CanStrike(const Object& target) const;
  void Attack();
  void AnimateAttack();
  void Random_Attack_Audio();

  void Melee_OneHand_Event() { Strike(targetHealth); }
  void Melee_Stab_Event();
  void Melee_TwoHands_Event() { Melee_Stab_Event(); }
  void Strike(Health* struck);

  // What every frame reads comes first, so that a crowd's frame touches as little memory as it can.
  Ref<EnemyMovement> enemyMovement;
  float reach = 0;
  float timer = 0;                   // seconds since the last attack began
  float timeBetweenAttacks = 0.75f;  // seconds
  bool playerInRange = false;
  bool paused = false;
  bool isTutorialZombie = false;  // keeps its strength when attacks are set to be weak
  int attackDamage = 3;

  std::vector<Asset<AudioClip>> attackClips;
  Asset<AudioClip> meleeTouch;
  Ref<Object> player;
  Ref<EnemyHealth> enemyHealth;
  Ref<Animator> anim;
  Ref<AudioSource> enemyAudio;
  Ref<Health> targetHealth;  // of the last target that was in reach
};

}  // namespace rb
