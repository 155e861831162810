#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

namespace rb {

class Text;

// Runs match sessions: a whole Deathmatch, or one wave of Co-op. The other players are bots, and the search for them
// is only a show.
class MultiplayerController : public Component {
 public:
  // A Deathmatch start point.
  struct MultiplayerPosition {
    static void Describe(Schema<MultiplayerPosition>& type);
    Ref<Object> position;
    float importanceFactor = 1;
  };
  // A place for the Co-op arena.
  struct MultiplayerCoOpPosition {
    static void Describe(Schema<MultiplayerCoOpPosition>& type);
    Ref<Object> wall;
    float importanceFactor = 1;
  };

  static void Describe(Schema<MultiplayerController>& type);
  static inline Ref<MultiplayerController> Instance;

  void StartMultiplayerGameSession();
  void FinishMultiplayer();
  bool IsMultiplayerSessionInProgress() const { return isMultiplayerSessionInProgress; }
  void IncrementContinueCounter() { ++continueCounter; }
  void ResetContinueCounter() { continueCounter = 0; }
  int GetContinueCounter() const { return continueCounter; }
  void ResetMultiplayerCoOpWaves();
  int GetCurrentWaveNumber() const { return currentWave; }
  void SetCurrentWave(int wave) { currentWave = wave; }
  void ContinueAfterMultiplayerGunOffer() { StartSearchingForUsers(); }
  void SetCoOpWallsActive();
  void SetPlayerPositionCoOp(Object& place);

  // Counts a Co-op kill towards the kill-streak voice.
  void PlayRampageAudio();

  // Deathmatch.
  void ResetTimeCounter();
  Sequence DeathmatchGameSession(int sessionLength);
  void FinishDeathmatch();

  // Co-op.
  Sequence AnimatePlayerCamera();
  void CoOpGameSession();
  // The pause after a wave; it ends the session. Hosted by the zombie spawner.
  Sequence CooldownDialog();
  void CancelCooldown();
  void FinishCoOp();
  void CheckAndSaveMaxWavePrefs();
  // The wave's ordinary zombies, bosses and kamikazes, never more than 140 in all.
  struct WaveComposition {
    int zombies = 18, bosses = 0, kamikazes = 0;
  };
  static WaveComposition ComposeWave(int wave);
  // Past 140, bosses and kamikazes take the place of ordinary zombies.
  static void CapWave(WaveComposition& wave);

  // Cars lent for a number of sessions, by catalogue name.
  bool CheckIfCarUnlocked(const std::string& carName) const { return carUnlockedGamesCounters.contains(carName); }
  void FillCarUnlockedGamesCounter(const std::string& carName);
  void SetCarUnlockedGamesCounter(const std::string& carName, int count);
  void DecrementCarUnlockedGamesCounters();

  // The draw by weight; with nothing drawn the last entry is taken, if there was no choice before.
  template <class Entry>
  static const Entry* Draw(const std::vector<Entry>& entries, float sum, const Entry* previous, float r);

  std::string playerName;  // empty until the first search ends, unless the scene sets it
  bool isFirstMultiplayerGame = true;
  bool isMultiplayerSessionInProgress = false;
  int continueCounter = 0;  // revives in this match
  int currentWave = 1;
  int multiplayerGameDuration = 300;  // seconds
  int multiplayerCarUnlockedSessionsNumber = 5;
  double timeLeft = 0;  // seconds of the Deathmatch
  Ref<Object> coOpWall;
  std::map<std::string, int, std::less<>> carUnlockedGamesCounters;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void SetPlayerPosMultiplayer();
  void SetPlayerPosCoOp();
  void SetNewWallPositionAndRotation();
  void SetStartupPositions();
  void SetupDeathmatch();
  void SetupCoOp();
  void StartSearchingForUsers();
  void MovePlayerToStart();
  void ReResolveWeapon();
  void ShowClock();
  void ShowPresetName();
  Sequence DeathmatchSearch();
  Sequence CoOpSearch();
  Sequence CoOpWave();

  Ref<Object> mainChar;
  Ref<Text> playerCountLabel, playerNameLabel;
  std::vector<MultiplayerPosition> multiPlayerPositions;
  std::vector<MultiplayerCoOpPosition> multiPlayerCoOpPositions;
  const MultiplayerPosition* currentMultiplayerPosition = nullptr;
  const MultiplayerCoOpPosition* currentMultiplayerCoOpPosition = nullptr;
  Ref<Object> currentPlayerCoOpPosition, currentZombiesCoOpPosition, currentBotsCoOpPosition;
  Prefab coOpWallTemplate;
  Ref<Text> multiplayerTimer, currentWaveNumber, currentPlayersNumber, currentZombiesNumber, cooldownWaveText,
      cooldownTimer;
  float importanceSum = 0;
  float importanceCoOpSum = 0;
  Ref<Text> carUnlockedSessionsNumberText;
  Ref<Object> playerCamera;
  Ref<Object> deathmatchHud, coOpHud;  // shown in their mode only
  int coOpBotsNumber = 10;
  float rampageAudioTimer = 0;  // seconds
  int rampageKillCounter = 0;
  float timeSinceLastKill = 0;  // seconds
  SequenceRef cooldown;
};

template <class Entry>
const Entry* MultiplayerController::Draw(const std::vector<Entry>& entries, float sum, const Entry* previous, float r) {
  float total = 0;
  for (const Entry& entry : entries) {
    total += entry.importanceFactor / sum;
    if (r < total) return &entry;
  }
  if (previous || entries.empty()) return previous;
  return &entries.back();
}

}  // namespace rb
