#include "enemies/spawning/rise_from_grave.h"

#include "core/damage/base_health.h"
#include "enemies/health_bars/health_bar_setup.h"
#include "enemies/surroundings.h"
#include "enemies/zombie/enemy_attack.h"
#include "enemies/zombie/enemy_movement.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"

namespace rb {

void RiseFromGrave::Describe(Schema<RiseFromGrave>& type) {
  type.Field("climb", &RiseFromGrave::climb)
      .Field("sounds", &RiseFromGrave::sounds)
      .Optional("dust", &RiseFromGrave::dust)
      .Optional("riseTime", &RiseFromGrave::riseTime)
      .Shown("rising", &RiseFromGrave::rising_);
}

// Posed at once, so that it is never seen standing on its grave before it has climbed out.
void RiseFromGrave::OnCreate() {
  rising_ = true;
  if (const Ref<Animator> animator = Get<Animator>()) {
    animator->Override("idle", climb);
    // The agent settling it on the ground would read as steps, and a step would take it out of the climb.
    wasNotMoving = animator->GetBool("isNotMoving");
    animator->SetBool("isNotMoving", true);
    animator->Play("Idle");
  }
}

void RiseFromGrave::OnStart() {
  enemies::FollowZombiePause(this);
  Hold();
  if (const Ref<AudioSource> source = Get<AudioSource>()) {
    for (const Asset<AudioClip>& sound : sounds) source->PlayOneShot(sound);
  }
  if (dust) dust->Show();
  HoldBar(true);
}

void RiseFromGrave::HoldBar(bool held) const {
  if (const Ref<HealthBarSetup> bar = object().GetInChildren<HealthBarSetup>(Inactive::kInclude)) bar->Hold(held);
}

void RiseFromGrave::Hold() const {
  if (const Ref<EnemyMovement> movement = Get<EnemyMovement>()) movement->Pause();
  if (const Ref<EnemyAttack> attack = Get<EnemyAttack>()) attack->Pause();
}

// Its handler comes after those of the movement and the attack, which it follows.
void RiseFromGrave::Resume() {
  if (rising_) Hold();
}

// A frame's count and not a sequence, so that a switch-off by distance halts the climb instead of ending it.
void RiseFromGrave::OnFrame() {
  age += Time::delta();
  if (age >= riseTime) Stand();
}

void RiseFromGrave::Stand() {
  rising_ = false;
  SetEnabled(false);
  if (const Ref<Animator> animator = Get<Animator>()) {
    animator->Override("idle", {});
    animator->SetBool("isNotMoving", wasNotMoving);
  }
  const Ref<BaseHealth> health = Get<BaseHealth>();
  if (health && health->isDead) return;  // shot on the way up: its death has taken over
  HoldBar(false);
  if (const Ref<EnemyMovement> movement = Get<EnemyMovement>()) movement->Resume();
  if (const Ref<EnemyAttack> attack = Get<EnemyAttack>()) attack->Resume();
}

}  // namespace rb
