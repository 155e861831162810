/*
 * Takes damage off the player, shows his health on the bar and runs his death when none is left.
 * TakeDamage is the way in: it reports the kill, calls Death, then credits the attacker. Death
 * sets isDead, which turns further damage away until Health_After_Continue clears it and gives
 * back full health, shooting and the quieter voice. The second component watches the same health
 * from outside, frame by frame, to set off its own animator.
 */
#include "core/player/player_health.h"

#include "core/hub/hub_death.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "core/player/player_movement.h"
#include "core/prefs/saved_values.h"
#include "core/weapons/player_shooting.h"
#include "core/weapons/throw_granade.h"
#include "garage/cars/car_selector.h"
#include "garage/skins/skins_controller_level.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "platform/ui/slider.h"
#include "vehicles/city/car_nearby.h"

namespace rb {
namespace {

// Used when the remote value's key is missing or holds no number.
constexpr int kMatchHealth = 100;
constexpr float kVoiceVolume = 0.3f;  // the voice also plays the footsteps
constexpr float kDeathCryVolume = 1;

bool IsFemale() { return skinsControllerLevel::Instance->isFemaleSkin; }

}  // namespace

void PlayerHealth::Describe(Schema<PlayerHealth>& type) {
  type.Base<Health>()
      .Field("deathClip", &PlayerHealth::deathClip)
      .Field("deathFemaleClip", &PlayerHealth::deathFemaleClip)
      .Field("coughMaleClip", &PlayerHealth::coughMaleClip)
      .Field("coughFemaleClip", &PlayerHealth::coughFemaleClip)
      .Operation("Death", &PlayerHealth::Death);
}

void PlayerHealth::OnCreate() {
  Health::OnCreate();
  Instance = this;
  anim = Get<Animator>();
  playerAudio = Get<AudioSource>();
  playerMovement = Get<PlayerMovement>();
  playerShooting = object().GetInChildren<PlayerShooting>();
  currentHealth = startingHealth;
}

void PlayerHealth::OnStart() {
  if (!mapManager::Instance->isMultiplayerGamplay) return;
  // The start of the match brings his health up to it.
  startingHealth = static_cast<float>(MirrorNumber("RCONF_MULTIPLAYER_PLAYER_HEALTH", kMatchHealth));
  // The bar must measure against the new maximum, or a full bar would stand for the old one.
  if (healthSlider) healthSlider->SetMaxValue(startingHealth);
}

// Health is not stopped at zero: from 100, two hits of 60 leave 40 and then -20, and the bar is
// handed -20.
void PlayerHealth::TakeDamage(float amount, std::string_view tag, Ref<Object> attacker, std::string_view weaponName,
                              Vec3 hitPoint, bool startParticles) {
  // A hit on a dead or sheltered player is dropped whole, not kept for later.
  if (isDead || Time::exactNow() < shelteredUntil) return;
  // Only a player who stands still plays the hurt animation; walking is set by his movement in
  // each of its steps.
  if (!playerMovement->walking) anim->SetTrigger("HurtPlayer");
  currentHealth -= amount;
  ShowHealth();
  if (startParticles) ShowHit(amount, tag, attacker, weaponName, hitPoint);
  if (currentHealth > 0) return;

  ReportKill(tag);
  Death();
  // By now isDead is set, so damage that crediting the kill might cause would be turned away at
  // the top.
  CreditKill(attacker);
}

// Returns what was added, which can exceed startingHealth: with a maximum of 100, a reset from -20
// gives 120. It leaves isDead alone, so on its own it does not revive him.
float PlayerHealth::ResetHealth() {
  const float added = startingHealth - currentHealth;
  object().SetLayer(layers::kPlayer);
  currentHealth = startingHealth;
  ShowHealth();
  return added;
}

void PlayerHealth::Death() {
  object().SetLayer(layers::kDead);
  // Dying in a car, he is taken out of it before his own animation and cry are started.
  if (!carSelector::Instance->isCharacterActive) carNearby::Instance->Exit_Car();
  isDead = true;
  bloodStain->Show();

  playerShooting->DisableEffects();
  playerShooting->SetShootingAnimationsOff();
  // A throw cut short by his death leaves the grenade in his hand alight.
  if (throwGranade::Instance) throwGranade::Instance->Put_Out();
  anim->SetTrigger("Die");
  // The same source plays the footsteps at a lower volume, so it is raised for the cry and put
  // back by Health_After_Continue.
  playerAudio->SetVolume(kDeathCryVolume);
  playerAudio->PlayClip(IsFemale() ? deathFemaleClip : deathClip);
  playerShooting->SetEnabled(false);

  mapManager::Instance->death->PlayerDeath_UI_Off();
  mapManager::Instance->sounds->Audio_PlayerDeath();
  // Fired last, so that listeners find him already marked dead, with his shooting disabled.
  deathEvent.Fire();
}

void PlayerHealth::Health_After_Continue() {
  ResetHealth();
  // Until this is cleared, TakeDamage would ignore every hit on the revived player.
  isDead = false;
  bloodStain->Hide();
  anim->SetTrigger("afterContinue");
  playerAudio->SetVolume(kVoiceVolume);
  playerMovement->SetEnabled(true);
  playerShooting->SetEnabled(true);
}

// Over the voice's own clip, which each footstep replaces: the next step came before the cough could be heard.
void PlayerHealth::Cough_Radioactive() { playerAudio->PlayOneShot(IsFemale() ? coughFemaleClip : coughMaleClip); }

void PlayerHealth::ShowHealth() {
  if (healthSlider) healthSlider->SetValue(currentHealth);
}

void GameOverManager::Describe(Schema<GameOverManager>& type) {
  type.Field("playerHealth", &GameOverManager::playerHealth);
}

void GameOverManager::OnCreate() { anim = Get<Animator>(); }

// Health is polled, so the trigger is set again in each frame for as long as it stays at zero or
// below.
void GameOverManager::OnFrame() {
  if (playerHealth->currentHealth <= 0) anim->SetTrigger("GameOver");
}

}  // namespace rb
