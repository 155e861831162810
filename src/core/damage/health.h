#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/calls.h"
#include "platform/scene/component.h"

namespace rb {

class Particles;
class Slider;

// Anything that can be hurt: the player, a zombie, a bot. It also holds what they have in common, which is showing a
// hit, burning, and knowing which bots are after them.
class Health : public Component {
 public:
  static void Describe(Schema<Health>& type);

  // `tag` is the attacker's, who may be gone or absent. `weaponName` tells the kind of damage (weapon_table.h). Damage
  // with no particular place passes a zero `hitPoint`.
  virtual void TakeDamage(float amount, std::string_view tag, Ref<Object> attacker, std::string_view weaponName,
                          Vec3 hitPoint, bool startParticles) = 0;
  // Gives the health that was added.
  virtual float ResetHealth() = 0;
  float GetCurrentHealth() const { return currentHealth; }

  void RegisterAttacker(Object& attacker);
  void UnregisterAttacker(Object& attacker);
  // Some may have been destroyed since.
  const std::vector<Ref<Object>>& GetAttackers() const { return attackers; }

  bool isDelayedDamage() const { return burning; }

  float startingHealth = 100;
  float currentHealth = 0;  // may end below zero
  bool isDead = false;
  Calls deathEvent;

 protected:
  enum class DamageKind { kOrdinary, kBleeding, kBurning, kAcid };
  static DamageKind KindOf(std::string_view weaponName);

  // A derived class with a creation step of its own calls this one first.
  void OnCreate() override;

  // Plays the effect of the weapon's kind. Fire and acid go on to repeat the hit for a while.
  void ShowHit(float amount, std::string_view tag, Ref<Object> attacker, std::string_view weaponName, Vec3 hitPoint);
  void ShowBlood();
  void ReportKill(std::string_view killerTag) const;
  // Scores the kill, in a match.
  void CreditKill(Ref<Object> attacker) const;

  Ref<Slider> healthSlider;
  Ref<Particles> hitParticles;
  Ref<Particles> hitParticlesFlame;
  Ref<Particles> bloodParticles;
  Ref<Object> bloodStain;

 private:
  Sequence DelayedDamage(float amount, std::string tag, Ref<Object> attacker, std::string weaponName, Vec3 hitPoint);
  float particlesTimer() const;

  Vec3 bodyHitPlace{0};   // where the hit effect stands on the body, for a hit with no place of its own
  double burnsUntil = 0;  // game time
  SequenceRef burning;
  std::vector<Ref<Object>> attackers;
};

}  // namespace rb
