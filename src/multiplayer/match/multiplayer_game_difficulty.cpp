#include "multiplayer/match/multiplayer_game_difficulty.h"

#include "platform/scene/schema.h"

namespace rb {

void MultiplayerGameDifficulty::Describe(Schema<MultiplayerGameDifficulty>& type) {
  type.Shown("weaponsHitProbablilityScaleFactor", &MultiplayerGameDifficulty::weaponsHitProbablilityScaleFactor)
      .Shown("weaponsDamageScaleFactor", &MultiplayerGameDifficulty::weaponsDamageScaleFactor);
}

void MultiplayerGameDifficulty::CalculateDifficulty() {}  // TODO(#11)

}  // namespace rb
