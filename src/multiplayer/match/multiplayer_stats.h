#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// The scoreboard of the running match and the saved history of past ones.
class MultiplayerStats : public Component {
 public:
  static void Describe(Schema<MultiplayerStats>& type);
  static inline Ref<MultiplayerStats> Instance;

  // Credits the player or a bot with a kill; any other attacker, or none, is ignored.
  void AddKillScoreForAttacker(Ref<Object> attacker);
  int GetCurrentPlayerKills() const;
  void SetAsDead(const std::string& name);
  void IncrementKilledBotsSum();
  void SaveStats(int numberOfSavedStats, int killsNumber, int respawnsNumber, bool gameStatus);

 private:
  void OnCreate() override;
};

}  // namespace rb
