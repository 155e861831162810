#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// Runs match sessions: a whole Deathmatch, or one wave of Co-op.
class MultiplayerController : public Component {
 public:
  static void Describe(Schema<MultiplayerController>& type);
  static inline Ref<MultiplayerController> Instance;

  void StartMultiplayerGameSession();
  void FinishMultiplayer();
  void IncrementContinueCounter();
  void ResetMultiplayerCoOpWaves();
  void ContinueAfterMultiplayerGunOffer();

  // Counts a Co-op kill towards the kill-streak voice.
  void PlayRampageAudio();
  // The pause after a wave; it ends the session.
  Sequence CooldownDialog();

  // Cars lent for a number of sessions, by object name.
  bool CheckIfCarUnlocked(const std::string& carName) const;
  void FillCarUnlockedGamesCounter(const std::string& carName);

  bool isMultiplayerSessionInProgress = false;
  int continueCounter = 0;  // revives in this match
  int currentWave = 1;

 private:
  void OnCreate() override;
};

}  // namespace rb
