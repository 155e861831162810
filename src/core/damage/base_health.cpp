/*
 * Keeps an enemy's health from creation through injury and death to its return. The damage methods
 * lower the health, play sounds and effects, and on the fatal blow report the kill, call Death and
 * do the counting and crediting that suit the cause. The object is reused: after the corpse and
 * puff delays, PassToRespawner puts back the tag, layer and pose that OnCreate recorded and hands
 * it to the Respawner. isDead guards each way of taking damage, so a corpse can't be killed twice.
 */
#include "core/damage/base_health.h"

#include <array>

#include "core/effects.h"
#include "core/tags.h"
#include "enemies/spawning/respawner.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/slider.h"

namespace rb {
namespace {

// Only the presence of a key counts, not its value.
constexpr std::array kDogKeys{"Pet_2_Active", "Pet_4_Active", "Pet_5_Active", "Pet_7_Active"};
constexpr float kDamagePerDog = 2;

constexpr float kEmptyBarSeconds = 1;
constexpr float kCorpseSeconds = 4;
constexpr float kPuffSeconds = 1;

}  // namespace

void BaseHealth::Describe(Schema<BaseHealth>& type) {
  type.Base<Health>()
      .Field("scoreValue", &BaseHealth::scoreValue)
      .Field("chanceForRetaliation", &BaseHealth::chanceForRetaliation)
      .Field("damageReductor", &BaseHealth::damageReductor)
      .Field("sinkSpeed", &BaseHealth::sinkSpeed)
      .Field("isInCage", &BaseHealth::isInCage)
      .Optional("healthBar", &BaseHealth::healthBar)
      .Optional("deathParticles", &BaseHealth::deathParticles)
      .Optional("mainMesh", &BaseHealth::mainMesh)
      .Optional("hipsJnt", &BaseHealth::hipsJnt)
      .Field("destroyOnDeath", &BaseHealth::destroyOnDeath)
      .Field("fireClip", &BaseHealth::fireClip)
      .Field("carHitClip", &BaseHealth::carHitClip)
      .Optional("zombieFootsteps", &BaseHealth::zombieFootsteps)
      .Field("hurtClips", &BaseHealth::hurtClips)
      .Field("deathClip", &BaseHealth::deathClip)
      .Operation("Off_AudioSource", &BaseHealth::Off_AudioSource)
      .Operation("On_AudioSource", &BaseHealth::On_AudioSource)
      .Operation("Zombie_Footsteps", &BaseHealth::Zombie_Footsteps);
}

void BaseHealth::OnCreate() {
  Health::OnCreate();
  anim = Get<Animator>();
  enemyAudio = Get<AudioSource>();
  capsuleCollider = Get<CapsuleCollider>();
  // Tag, layer and pose are noted here because PassToRespawner restores them from these fields.
  startTag = tag();
  startLayer = object().layer();
  ResetHealth();
  startPosition = position();
  startRotation = object().rotation();
}

void BaseHealth::OnDestroy() {
  // Particles are detached only from a dead object that is itself being destroyed; for other
  // destroy reasons they are left attached.
  if (isDead && deathParticles && Scenes::destroyReason() == DestroyReason::kDestroyed) DetachParticles();
}

// Returns the health gained: from 30 of 100 it gives 70. As health can drop below zero, the gain
// may exceed startingHealth.
float BaseHealth::ResetHealth() {
  const float added = startingHealth - currentHealth;
  currentHealth = startingHealth;
  if (healthSlider) healthSlider->SetValue(1);
  return added;
}

void BaseHealth::TakeDamage(float amount, std::string_view tag, Ref<Object> attacker, std::string_view weaponName,
                            Vec3 hitPoint, bool startParticles) {
  if (isDead) return;
  // Damage 30 with a reductor of 2 costs 15; a larger reductor makes the enemy tougher.
  Lose(amount / damageReductor);
  if (startParticles) {
    ShowHit(amount, tag, attacker, weaponName, hitPoint);
    const DamageKind kind = KindOf(weaponName);
    if (kind == DamageKind::kBurning || kind == DamageKind::kAcid) {
      enemyAudio->PlayClip(fireClip);
    } else {
      Random_Hurt_Audio();
    }
  }
  AnimateDamage();
  if (currentHealth > 0) return;

  // Reached only by the blow that takes health to zero or below, so kills are reported once per
  // life.
  ReportKill(tag);
  Death(tag);
  if (tag == tags::kPlayer || tag == tags::kCarGun) Count_Deaths_ByGun();
  CreditKill(attacker);
}

void BaseHealth::ZombieHitCar(std::string_view tag, Ref<Object> attacker) {
  TakeDamageCar(currentHealth * damageReductor, tag, attacker);
}

void BaseHealth::ZombieHitMetro(std::string_view tag, Ref<Object> attacker) {
  TakeDamageMetro(currentHealth * damageReductor, tag, attacker);
}

void BaseHealth::TakeDamageCar(float amount, std::string_view tag, Ref<Object> attacker) {
  // False for a survivor as well as for one already dead, so the count and the credit below belong
  // to this blow alone.
  if (!RunOver(amount, tag)) return;
  if (tag == tags::kCar) Count_Deaths_ByCar();
  CreditKill(attacker);
}

void BaseHealth::TakeDamageMetro(float amount, std::string_view tag, Ref<Object> attacker) {
  if (!RunOver(amount, tag)) return;
  Count_Deaths_ByMetro();
  CreditKill(attacker);
}

void BaseHealth::TakeDamageDog(std::string_view tag) {
  if (isDead) return;
  const auto dogs = std::ranges::count_if(kDogKeys, [](const char* key) { return Prefs::Has(key); });
  // Three keys present cost 6 health per bite, with no division by damageReductor.
  Lose(kDamagePerDog * static_cast<float>(dogs));
  Random_Hurt_Audio();
  AnimateDamage();
  if (currentHealth > 0) return;
  ReportKill(tag);
  Death(tag);
}

void BaseHealth::Lose(float amount) {
  currentHealth -= amount;
  // The bar shows a share from 0 to 1: 25 of 100 sets 0.25.
  if (healthSlider) healthSlider->SetValue(currentHealth / startingHealth);
}

bool BaseHealth::RunOver(float amount, std::string_view tag) {
  if (isDead) return false;
  Lose(amount);
  if (carHitClip) enemyAudio->PlayOneShot(carHitClip);
  ShowBlood();
  AnimateDamage();
  if (currentHealth > 0) return false;
  ReportKill(tag);
  Death(tag);
  return true;
}

void BaseHealth::Random_Hurt_Audio() {
  // Never cuts off a sound in progress, so rapid hits don't restart the clip.
  if (enemyAudio && !enemyAudio->isPlaying()) enemyAudio->PlayClip(Random().Pick(hurtClips));
}

void BaseHealth::Random_Death_Audio() {
  // Looping is switched off, or a looping source would repeat the death cry.
  enemyAudio->loop = false;
  enemyAudio->PlayClip(Random().Pick(deathClip));
}

void BaseHealth::Off_AudioSource() { enemyAudio->SetEnabled(false); }

void BaseHealth::On_AudioSource() { enemyAudio->SetEnabled(true); }

void BaseHealth::Zombie_Footsteps() {
  if (enemyAudio->enabled() && !enemyAudio->isPlaying()) enemyAudio->PlayClip(zombieFootsteps);
}

void BaseHealth::ShowNoHealthAnimationAndDisable() {
  if (!healthBar) return;
  if (const Ref<Animator> barAnimator = healthBar->GetInChildren<Animator>()) barAnimator->SetTrigger("NoHealth");
  CallAfter("HideHealthBar", kEmptyBarSeconds, [this] {
    // Tested again because the bar may have gone during the delay.
    if (healthBar) healthBar->Hide();
  });
}

// The second delay starts when the first ends, so the object reaches the respawner five seconds
// after this call: four as a corpse, one for the puff.
void BaseHealth::ShowDeathParticlesAndDisable() {
  CallAfter("ShowDeathParticles", kCorpseSeconds, [this] {
    if (deathParticles) deathParticles->Show();
    ShowBody(false);
    bloodStain->Hide();
    CallAfter("PassToRespawner", kPuffSeconds, &BaseHealth::PassToRespawner);
  });
}

void BaseHealth::ShowBody(bool shown) {
  if (hipsJnt) hipsJnt->SetActive(shown);
  // mainMesh takes precedence; the object's own renderer is switched only when there is none.
  if (mainMesh) {
    mainMesh->SetActive(shown);
  } else if (const Ref<ModelRenderer> model = Get<ModelRenderer>()) {
    model->SetEnabled(shown);
  }
}

// Undoes the changes of death while the object is still in place. The pose is reset before the
// NavAgent is enabled, so the agent starts from the home position, and the Respawner comes last so
// that it receives a fully restored object.
void BaseHealth::PassToRespawner() {
  isDead = false;
  object().SetTag(startTag);
  object().SetLayer(startLayer);
  capsuleCollider->SetTrigger(false);
  ShowBody(true);
  if (deathParticles) deathParticles->Hide();  // or it would puff again as the zombie returns
  ResetHealth();
  object().SetPose(startPosition, startRotation);
  if (const Ref<NavAgent> agent = Get<NavAgent>()) agent->SetEnabled(true);
  if (healthBar) healthBar->Show();
  Respawner::Instance->Respawn(object());
}

// Dereferences deathParticles, so the caller must test it first, as OnDestroy does.
void BaseHealth::DetachParticles() { ReleaseEffect(*deathParticles); }

}  // namespace rb
