#pragma once

#include <vector>

#include "core/damage/health.h"
#include "platform/data/assets.h"

namespace rb {

class Animator;
class AudioClip;
class AudioSource;
class CapsuleCollider;

// The hit points of a zombie or a bot: the four ways of being hurt, the bookkeeping of a kill, and the disposal of the
// body. A derived class that has a creation step of its own calls this one first.
class BaseHealth : public Health {
 public:
  static void Describe(Schema<BaseHealth>& type);

  float ResetHealth() override;
  void TakeDamage(float amount, std::string_view tag, Ref<Object> attacker, std::string_view weaponName, Vec3 hitPoint,
                  bool startParticles) override;

  // Run over. It kills outright unless `damageReductor` is below 1.
  void ZombieHitCar(std::string_view tag, Ref<Object> attacker);
  void ZombieHitMetro(std::string_view tag, Ref<Object> attacker);
  // Bitten by every dog that is out with the player.
  void ZombieDogAttack(std::string_view tag) { TakeDamageDog(tag); }

  // None of these divides by `damageReductor`.
  virtual void TakeDamageCar(float amount, std::string_view tag, Ref<Object> attacker);
  virtual void TakeDamageMetro(float amount, std::string_view tag, Ref<Object> attacker);
  virtual void TakeDamageDog(std::string_view tag);

  // Sets `isDead`, and starts the disposal.
  virtual void Death(std::string_view killerTag) = 0;
  virtual void StartSinking() = 0;

  // For a figure dressed at run time in an outfit with another voice.
  void SetVoice(std::vector<Asset<AudioClip>> hurt, std::vector<Asset<AudioClip>> death) {
    hurtClips = std::move(hurt);
    deathClip = std::move(death);
  }

  // One that has changed for good, as a rider who jumped off, comes back from the pool on the layer it is on now.
  void KeepLayerForReturn() { startLayer = object().layer(); }

  // Events of the zombies' clips.
  void Off_AudioSource();
  void On_AudioSource();
  void Zombie_Footsteps();

  int scoreValue = 10;  // coins in what it drops
  float chanceForRetaliation = 0.2f;
  float damageReductor = 1;  // divides ordinary damage
  float sinkSpeed = 2.5f;    // units a second
  bool isInCage = false;     // hits do not push it
  Ref<Object> healthBar;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  virtual void AnimateDamage() = 0;
  virtual void Count_Deaths_All() = 0;
  virtual void Count_Deaths_ByCar() {}
  virtual void Count_Deaths_ByMetro() {}
  virtual void Count_Deaths_ByGun() {}

  void Random_Death_Audio();
  // These two start their waits themselves, and finish even if the body is switched off meanwhile.
  void ShowNoHealthAnimationAndDisable();
  // For a pooled zombie: the body vanishes in a puff and, made whole again, goes to the respawner.
  void ShowDeathParticlesAndDisable();

  Ref<Animator> anim;
  Ref<AudioSource> enemyAudio;
  Ref<CapsuleCollider> capsuleCollider;
  Ref<Object> deathParticles;
  Ref<Object> mainMesh;  // a child that shows the body; without one, this object's own model does
  Ref<Object> hipsJnt;   // whatever else vanishes with the body, such as a held weapon
  std::vector<Ref<Object>> destroyOnDeath;

  Vec3 startPosition{0};
  Quat startRotation{1, 0, 0, 0};

 private:
  void Lose(float amount);
  // True when it killed.
  bool RunOver(float amount, std::string_view tag);
  void Random_Hurt_Audio();
  void ShowBody(bool shown);
  void PassToRespawner();
  void DetachParticles();

  Asset<AudioClip> fireClip;
  Asset<AudioClip> carHitClip;
  Asset<AudioClip> zombieFootsteps;
  std::vector<Asset<AudioClip>> hurtClips;
  std::vector<Asset<AudioClip>> deathClip;

  std::string_view startTag;
  int startLayer = 0;
};

}  // namespace rb
