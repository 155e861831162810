#pragma once

#include <algorithm>

#include "core/damage/health.h"
#include "platform/data/assets.h"
#include "platform/scene/clock.h"

namespace rb {

class Animator;
class AudioClip;
class AudioSource;
class PlayerMovement;
class PlayerShooting;

// The player's hit points. At zero he falls, and the hub takes over until it revives him.
class PlayerHealth : public Health {
 public:
  static void Describe(Schema<PlayerHealth>& type);
  static inline Ref<PlayerHealth> Instance;

  void TakeDamage(float amount, std::string_view tag, Ref<Object> attacker, std::string_view weaponName, Vec3 hitPoint,
                  bool startParticles) override;
  float ResetHealth() override;

  void Death();
  // No harm comes to him for so long, while a loading screen hides him and takes his controls away. A shelter that
  // lasts longer already stays.
  void ShelterFor(float seconds) { shelteredUntil = std::max(shelteredUntil, Time::exactNow() + seconds); }
  // Alive again where he lies, with full health.
  void Health_After_Continue();
  void Cough_Radioactive();
  // On the HUD's bar; for one who sets his health from outside.
  void ShowHealth();

 private:
  void OnCreate() override;
  void OnStart() override;

  Asset<AudioClip> deathClip;
  Asset<AudioClip> deathFemaleClip;
  Asset<AudioClip> coughMaleClip;
  Asset<AudioClip> coughFemaleClip;

  double shelteredUntil = 0;
  Ref<Animator> anim;
  Ref<AudioSource> playerAudio;
  Ref<PlayerMovement> playerMovement;
  Ref<PlayerShooting> playerShooting;
};

// Tells the animator beside it when the player's health is gone.
class GameOverManager : public Component {
 public:
  static void Describe(Schema<GameOverManager>& type);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<PlayerHealth> playerHealth;
  Ref<Animator> anim;
};

}  // namespace rb
