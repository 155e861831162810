/*
 * Keeps one achievement's saved state in step with the record that the list draws from. OnCreate
 * restores a known achievement and hands its record to the manager, while a hidden one waits for
 * Discover or Complete, which go through Reveal. The key's presence in Prefs means discovered, and
 * its value tells how far it has got. The record is shared with the manager, so flags changed here
 * are the ones its rows read.
 */
#include "garage/achievements/achievement_controller.h"

#include "core/hub/map_manager.h"
#include "garage/achievements/achievement_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"

namespace rb {

void AchievementController::Describe(Schema<AchievementController>& type) {
  type.Field("achievementName", &AchievementController::achievementName)
      .Field("destription", &AchievementController::destription)
      .Field("icon", &AchievementController::icon)
      .Field("rewardCoins", &AchievementController::rewardCoins)
      .Field("hasToBeDiscovered", &AchievementController::hasToBeDiscovered)
      .Field("questEnabled", &AchievementController::questEnabled)
      .Field("achievementCompleted", &AchievementController::achievementCompleted)
      .Field("achievementDiscovered", &AchievementController::achievementDiscovered)
      .Shown("isDiscovered", &AchievementController::isDiscovered)
      .Shown("isCompleted", &AchievementController::isCompleted)
      .Operation("Discover", &AchievementController::Discover)
      .Operation("Complete", &AchievementController::Complete)
      .Operation("DisableQuest", &AchievementController::DisableQuest);
}

void AchievementController::OnCreate() {
  if (mapManager::Instance && mapManager::Instance->isMultiplayerGamplay) questEnabled = false;
  if (!questEnabled) return;
  // Has to be asked before the next line writes the key: an achievement that is not hidden counts
  // as new just on the visit that first saves it.
  firstTimeAppeared = !hasToBeDiscovered && !Prefs::Has(key());
  if (firstTimeAppeared) Prefs::SetInt(key(), Achievement::kKnown);
  isDiscovered = Prefs::Has(key());
  const int state = Prefs::GetInt(key());
  // A hidden one without a key stops here with no record. So does one with a value outside the
  // enum, such as 7, and Complete then leaves it alone.
  if (!isDiscovered || state < Achievement::kKnown || state > Achievement::kClaimed) return;
  isCompleted = state != Achievement::kKnown;
  MakeRecord(state,
             firstTimeAppeared ? Achievement::kUnplaced : Prefs::GetInt(Achievement::PositionKey(achievementName)));
  if (AchievementManager::Instance) AchievementManager::Instance->PreRegisterAchievement(achievementObject);
}

void AchievementController::MakeRecord(int state, int index) {
  achievementObject = std::make_shared<Achievement>(Achievement{.index = index,
                                                                .achievementName = achievementName,
                                                                .description = destription,
                                                                .icon = icon,
                                                                .rewardCoins = rewardCoins,
                                                                .isFinished = state != Achievement::kKnown,
                                                                .isClaimed = state == Achievement::kClaimed});
}

bool AchievementController::Reveal(bool finished) {
  if (isDiscovered || Prefs::Has(key())) return false;
  isDiscovered = true;
  // Saved as known even when it is being finished: Complete goes on from here and acts just on a
  // saved kKnown, so writing kFinished now would skip its callbacks and notification.
  Prefs::SetInt(key(), Achievement::kKnown);
  MakeRecord(finished ? Achievement::kFinished : Achievement::kKnown, Achievement::kUnplaced);
  if (AchievementManager::Instance) AchievementManager::Instance->RegisterAchievement(achievementObject);
  return true;
}

void AchievementController::Discover() {
  if (questEnabled && Reveal(false) && mapManager::Instance) {
    mapManager::Instance->analytics->_Firebase_quest_discovered(achievementName);
  }
}

void AchievementController::Complete(bool showNotification, bool setClaimed) {
  if (!questEnabled) return;
  if (Reveal(true)) achievementDiscovered.Fire();
  // Lets completion happen once. A repeated call would otherwise lower a saved kClaimed (2) to
  // kFinished (1), and its reward could be claimed again.
  if (isCompleted || !achievementObject || Prefs::GetInt(key()) != Achievement::kKnown) return;
  isCompleted = true;
  Prefs::SetInt(key(), setClaimed ? Achievement::kClaimed : Achievement::kFinished);
  // Set before ShowCompleted, which draws the row from these flags.
  achievementObject->isFinished = true;
  achievementObject->isClaimed = setClaimed;
  achievementCompleted.Fire();
  if (AchievementManager::Instance) AchievementManager::Instance->ShowCompleted(achievementObject, showNotification);
}

}  // namespace rb
