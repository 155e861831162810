/*
 * Samples the time since the scene loaded once a second, and completes the two achievements from
 * those samples. The saved total is read at the start and added to only when the component is
 * destroyed.
 */
#include "garage/rewards/time_in_game.h"

#include "core/prefs/saved_values.h"
#include "garage/achievements/achievement_controller.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"

namespace rb {
namespace {

constexpr std::string_view kTotalKey = "Time_InGame";
constexpr float kLongVisit = 30;   // minutes
constexpr float kLongTotal = 240;  // minutes

void CompleteOnce(AchievementController* achievement) {
  if (achievement && !achievement->isCompleted) achievement->Complete(true, false);
}

}  // namespace

void timeInGame::Describe(Schema<timeInGame>& type) {
  type.Optional("play30MinsInOneGameAchievementController", &timeInGame::play30MinsInOneGameAchievementController)
      .Optional("spend4HInGameAchievementController", &timeInGame::spend4HInGameAchievementController)
      .Shown("startupTime", &timeInGame::startupTime);
}

void timeInGame::OnStart() {
  startupTime = Time::sinceSceneLoad();
  sumTime = Prefs::GetInt(kTotalKey);
  CallEvery("SecondsTimer", 1, 1, &timeInGame::SecondsTimer);
}

void timeInGame::SecondsTimer() {
  startupTime = Time::sinceSceneLoad();
  const float minutes = startupTime / 60;
  if (minutes > kLongVisit) CompleteOnce(play30MinsInOneGameAchievementController);
  // sumTime keeps its value from the start, so this visit counts once: 200 earlier minutes and 41
  // now make 241, past the limit.
  if (minutes + static_cast<float>(sumTime) > kLongTotal) CompleteOnce(spend4HInGameAchievementController);
}

// Whole minutes are saved, rounded from the last sample: 100 seconds add 2.
void timeInGame::OnDestroy() { AddToCount(kTotalKey, RoundToInt(startupTime / 60)); }

}  // namespace rb
