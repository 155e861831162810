#pragma once

#include "core/damage/base_health.h"

namespace rb {

class Body;
class Movement;

// A bot's hit points: double for a Co-op ally, a chance to turn on whoever hurts it and to dodge with a hop, and a
// death that takes it off the spawner's books and leaves a pickup behind. Bots are never reused: the body goes after 4
// s.
class BotHealth : public BaseHealth {
 public:
  static void Describe(Schema<BotHealth>& type);
  BotHealth();

  void TakeDamage(float amount, std::string_view tag, Ref<Object> attacker, std::string_view weaponName, Vec3 hitPoint,
                  bool startParticles) override;
  void Death(std::string_view killerTag) override;
  void StartSinking() override;

  // A bot that died in the air gets its stain when it lands.
  void ShowBloodStain();

  float chanceForJumpAfterReceivedDamage = 0.05f;

 private:
  void OnCreate() override;
  void OnStart() override;
  void AnimateDamage() override;
  void Count_Deaths_All() override;

  void ConsiderTurningOn(Object& attacker);
  // Whose blows can make a bot turn or dodge, in this mode.
  static bool Provokes(std::string_view tag);

  Ref<Body> rigidBody;
  Ref<Movement> movement;
};

}  // namespace rb
