#include "multiplayer/match/multiplayer_game_difficulty.h"

#include "core/prefs/saved_values.h"
#include "multiplayer/match/multiplayer_stats.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr size_t kMatchesWeighed = 5;
constexpr size_t kRecentIndexFromNewest = 2;  // the third-newest must be less than a week old
constexpr auto kRecent = std::chrono::hours(24 * 7);
constexpr int kStrongKills = 200;  // over the five, more than this
constexpr float kBoost = 1.5f;

}  // namespace

void MultiplayerGameDifficulty::Describe(Schema<MultiplayerGameDifficulty>& type) {
  type.Shown("weaponsDamageScaleFactor", &MultiplayerGameDifficulty::weaponsDamageScaleFactor)
      .Shown("weaponsHitProbablilityScaleFactor", &MultiplayerGameDifficulty::weaponsHitProbablilityScaleFactor)
      .Operation("CalculateDifficulty", &MultiplayerGameDifficulty::CalculateDifficulty);
}

void MultiplayerGameDifficulty::CalculateDifficulty() {
  const std::vector<MultiplayerStats::GameStats> games = MultiplayerStats::LoadStats().gamesStats;
  if (games.size() < kMatchesWeighed) return;
  // A time that is no date cannot show the matches to be recent.
  const std::optional<WallClock::Moment> played = DecodeTime(games[games.size() - 1 - kRecentIndexFromNewest].time);
  if (!played || *played + kRecent <= WallClock::Now()) return;

  int kills = 0;
  size_t finished = 0;
  for (size_t i = games.size() - kMatchesWeighed; i < games.size(); ++i) {
    kills += games[i].kills;
    finished += games[i].status ? 1 : 0;
  }
  if (kills <= kStrongKills) return;
  weaponsHitProbablilityScaleFactor = kBoost;
  if (finished == kMatchesWeighed) weaponsDamageScaleFactor = kBoost;
}

}  // namespace rb
