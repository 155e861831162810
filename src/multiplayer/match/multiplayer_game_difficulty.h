#pragma once

#include "platform/scene/component.h"

namespace rb {

// Makes Deathmatch bots hit more often, and harder, for a player who has lately won many strong matches.
class MultiplayerGameDifficulty : public Component {
 public:
  static void Describe(Schema<MultiplayerGameDifficulty>& type);
  static inline Ref<MultiplayerGameDifficulty> Instance;

  // Only ever raises the factors; they fall back with the next load of the city.
  void CalculateDifficulty();
  float GetWeaponsDamageScaleFactor() const { return weaponsDamageScaleFactor; }
  float GetWeaponsHitProbablilityScaleFactor() const { return weaponsHitProbablilityScaleFactor; }

  float weaponsDamageScaleFactor = 1;
  float weaponsHitProbablilityScaleFactor = 1;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace rb
