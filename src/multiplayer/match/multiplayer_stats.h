#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/scenes.h"

namespace rb {

class Text;

// The scoreboard of the running match, the simulated kills of distant players and the saved history of past matches.
class MultiplayerStats : public Component {
 public:
  static void Describe(Schema<MultiplayerStats>& type);
  static inline Ref<MultiplayerStats> Instance;

  // One line of the board. Two players of the same name share one.
  struct Score {
    std::string name;
    int kills = 0;
    bool isDead = false;  // only Co-op marks the dead

    const std::string& GetPlayerName() const { return name; }
    int GetKills() const { return kills; }
    bool IsDead() const { return isDead; }
    void SetAsDead() { isDead = true; }
    void IncrementKills() { ++kills; }
    // More kills first; then by name, ignoring case.
    int CompareTo(const Score& other) const;
  };

  // One match of the history.
  struct GameStats {
    int kills = 0;
    int respawns = 0;
    bool status = false;  // false: he gave up after a death
    std::string time;     // when it was saved, in the date form of saves
  };
  struct StatsSave {
    std::vector<GameStats> gamesStats;  // oldest first
  };

  static StatsSave LoadStats();
  static std::string ToJson(const StatsSave& save);
  // Text that is not a history reads as none; a member of the wrong kind, or a tally out of range, as its default.
  static StatsSave ParseStats(std::string_view text);
  static void SaveStats(int numberOfSavedStats, int killsNumber, int respawnsNumber, bool gameStatus);

  // Credits the player or a bot with a kill; any other attacker, or none, is ignored.
  void AddKillScoreForAttacker(Ref<Object> attacker);
  void AddKillScore(const std::string& name);
  void SetAsDead(const std::string& name);
  void RemoveKillScore(const std::string& name);
  int GetCurrentPlayerKills() const;
  void GiveCoinsForPlayerScore();
  void ClearScorePanel();
  void ShowScorePanel() { multiplayerScorePanel->Show(); }

  void ResetKilledBotsSum();
  void IncrementKilledBotsSum();
  // Finds the arena's two scoreboard texts.
  void SetTextVariables(Object& arena);

  void FillMultiplayerEndScreen();
  void FillMultiplayerCoOpEndScreen();

  void StartNewFakeScoreLoop();
  void StopFakeScoreLoop();
  void AddBotToFakeStatsGenerator(const std::string& name);
  void RemoveBotFromFakeStatsGenerator(const std::string& name);

  const std::vector<Score>& scoresList() const { return scoresList_; }
  const std::vector<std::string>& fakeScoreBotsNames() const { return fakeScoreBotsNames_; }
  int killedBotsSum() const { return killedBotsSum_; }

 private:
  void OnCreate() override;
  void OnStart() override;
  Sequence ScoreUpdateLoop();
  Sequence FakeScoreLoop();
  void UpdateScorePanel();
  void AddScoreToScorePanel(int row, const std::string& name, const std::string& kills, bool isDead);
  void DeactivateScoresFromPosition(int position);
  void Sort();
  int TeamScore() const;
  // The board as shown: the player has a line on it before his first kill too.
  std::vector<Score> BoardWithPlayer() const;
  // Returns the player's place, counting from 1.
  int FillRanking(const std::vector<Ref<Text>>& names, const std::vector<Ref<Text>>& scores,
                  const std::vector<Ref<Text>>& places) const;
  static const std::string& PlayerName();
  // "2ND PLACE", and the one badge of the row that stands for it; the last badge stands for every place beyond, and
  // for a match in which nobody scored.
  void ShowPlace(int place, Text* label, Object* badges) const;

  Ref<Object> multiplayerScorePanel;
  Ref<Object> scoresPanel;
  Prefab scoreRowTemplate;
  int maxDisplayedScores = 5;
  std::vector<Ref<Object>> scoreUIElements;
  Ref<Object> multiplayerEndScreen;

  Ref<Text> topRankPlayerName, topRankPlayerScore, topRankPlayerBonus;
  Ref<Text> topRankPlayerPlace;     // "2ND PLACE"
  Ref<Object> topRankPlayerBadges;  // one child per place from the first; the last stands for the rest
  std::vector<Ref<Text>> topRankNames, topRankScores, topRankPlaces;
  Ref<Text> topCoOpRankPlayerName, topCoOpRankPlayerScore, topCoOpRankPlayerBonus, topCoOpRankTeamScore,
      topCoOpPlayersLeft;
  Ref<Text> topCoOpRankPlayerPlace;     // among the team, by kills
  Ref<Object> topCoOpRankPlayerBadges;  // as in Deathmatch
  std::vector<Ref<Text>> topCoOpRankNames, topCoOpRankScores, topCoOpRankPlaces;

  std::vector<std::string> fakeScoreBotsNames_;
  float fakeScoreTimeInterval = 3;  // seconds
  float fakeScoreTimeVariance = 2;  // seconds, either way
  float fractionOfBots = 0.5f;
  SequenceRef fakeScoreLoop;

  Ref<Text> zombiesScore, playersScore;
  int killedBotsSum_ = 0;
  std::map<std::string, Score, std::less<>> scores_;
  std::vector<Score> scoresList_;  // the same, in order
};

}  // namespace rb
