#include "garage/achievements/achievement_manager.h"

#include "platform/scene/schema.h"

namespace rb {

void AchievementManager::Describe(Schema<AchievementManager>& type) {
  type.Operation("OpenPanel", &AchievementManager::OpenPanel)
      .Operation("ClosePanel", &AchievementManager::ClosePanel)
      .Operation("ShowNotification", &AchievementManager::ShowNotification)
      .Operation("SetScrollBarToTheBottomAndAnimateLastAchievement",
                 &AchievementManager::SetScrollBarToTheBottomAndAnimateLastAchievement)
      .Operation("GiveDoubleRewardForQuest", &AchievementManager::GiveDoubleRewardForQuest);
}

void AchievementManager::OnCreate() { Instance = this; }

void AchievementManager::OpenPanel() {}                                         // TODO(#8)
void AchievementManager::ClosePanel() {}                                        // TODO(#8)
void AchievementManager::ShowNotification() {}                                  // TODO(#8)
void AchievementManager::SetScrollBarToTheBottomAndAnimateLastAchievement() {}  // TODO(#8)
void AchievementManager::GiveDoubleRewardForQuest() {}                          // TODO(#8)

}  // namespace rb
