#pragma once

#include "core/damage/base_health.h"

namespace rb {

class EnemyMovement;
class GrenadeZombie;
class Kamikaze;

// A zombie's hit points and voice, its temper when it is hit, and what becomes of it when it dies.
class EnemyHealth : public BaseHealth {
 public:
  static void Describe(Schema<EnemyHealth>& type);

  void TakeDamage(float amount, std::string_view tag, Ref<Object> attacker, std::string_view weaponName, Vec3 hitPoint,
                  bool startParticles) override;
  void TakeDamageCar(float amount, std::string_view tag, Ref<Object> attacker) override;
  void TakeDamageMetro(float amount, std::string_view tag, Ref<Object> attacker) override;
  void TakeDamageDog(std::string_view tag) override;
  void Death(std::string_view killerTag) override;
  void StartSinking() override;

  // Takes all that it has left, from nobody in particular.
  void Kill(std::string_view killerTag);
  // The player's dogs, if any are out, bark and bite.
  void SufferDogs();

  // On first seeing the player.
  void FastZombie_Scream_Audio();
  void Scientist_Scream_Audio();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void AnimateDamage() override;
  void Count_Deaths_All() override;
  void Count_Deaths_ByCar() override;
  void Count_Deaths_ByMetro() override;
  void Count_Deaths_ByGun() override;

  void Toughen();
  void Random_Idle_Audio();
  void StopGroaning();
  void ConsiderTurningOn(Object& attacker);
  void Drop();
  Vec3 DropPoint() const;
  bool IsPooled() const;
  Sequence Sink();

  std::vector<Asset<AudioClip>> idleClips;
  std::vector<Asset<AudioClip>> fastZombieHiss;
  Asset<AudioClip> fastZombieScream;
  bool _isScientist = false;

  Ref<EnemyMovement> enemyMovement;  // a gunner has none
  Ref<Kamikaze> kamikaze;
  Ref<GrenadeZombie> grenadeZombie;
  bool isBoss = false;
};

}  // namespace rb
