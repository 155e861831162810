/*
 * Adds each kill to a saved count and hands out what a milestone earns. The total, car, gun and
 * metro counts are separate, and the caller picks which of them a kill goes to. Each method leaves
 * before touching its count during a match, so those kills never bring a milestone nearer.
 */
#include "enemies/zombie/kill_counters.h"

#include "core/hub/hub_panels.h"
#include "core/hub/hub_sounds.h"
#include "core/prefs/saved_values.h"
#include "core/score/score_manager.h"
#include "core/score/update_indicator.h"
#include "enemies/surroundings.h"
#include "garage/achievements/achievement_controller.h"
#include "garage/achievements/achievement_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"
#include "services/social/review_prompt.h"

namespace rb {
namespace {

// The kill that earns each thing.
constexpr int kFirstBlood = 5;
constexpr int kDemolitionMark = 15;
constexpr int kReviewPrompt = 25;
constexpr int kVip = 150;
constexpr int kByCar = 50;
constexpr int kByGun = 100;
constexpr int kByMetro = 25;

// Shows the notification but leaves the achievement unclaimed.
void Award(const Ref<AchievementController>& achievement) {
  achievement->Complete(/*showNotification=*/true, /*setClaimed=*/false);
}

}  // namespace

void KillCounters::Describe(Schema<KillCounters>& type) {
  using K = KillCounters;
  type.Field("kill5ZombiesAchievementController", &K::kill5ZombiesAchievementController)
      .Field("kill15ZombiesWithMetroAchievementController", &K::kill15ZombiesWithMetroAchievementController)
      .Field("kill50ZombiesWithCarAchievementController", &K::kill50ZombiesWithCarAchievementController)
      .Field("kill100ZombiesWithGunAchievementController", &K::kill100ZombiesWithGunAchievementController)
      .Field("achieveVipStatusAchievementController", &K::achieveVipStatusAchievementController)
      .Field("visit4MetrostationsoAchievementController", &K::visit4MetrostationsoAchievementController);
}

void KillCounters::CountKill() {
  if (enemies::InMatch()) return;
  const int count = AddToCount("COUNT_DEATHS_ALL");
  // Reported for each counted kill, not just at the milestones.
  mapManager::Instance->analytics->_Firebase_kill_count(count);
  // The tests compare for equality, so a milestone pays out on one kill alone: the 5th earns the
  // first award and the 6th passes it by. A count that skipped a number would miss what that
  // number earns.
  if (count == kFirstBlood) Award(kill5ZombiesAchievementController);
  if (count == kDemolitionMark) Prefs::SetString("KilledZombiesForDemolition", "kzfd");
  if (count == kReviewPrompt) mapManager::Instance->review->Rate_Open_Native();
  if (count == kVip) Award(achieveVipStatusAchievementController);
}

void KillCounters::CountCarKill() {
  // The match test has to stand first: && then skips AddToCount, which would otherwise save the
  // kill.
  if (!enemies::InMatch() && AddToCount("COUNT_DEATHS_CAR") == kByCar) Award(kill50ZombiesWithCarAchievementController);
}

void KillCounters::CountGunKill() {
  if (!enemies::InMatch() && AddToCount("COUNT_DEATHS_GUN") == kByGun)
    Award(kill100ZombiesWithGunAchievementController);
}

void KillCounters::CountMetroKill() {
  if (enemies::InMatch()) return;
  // On the 25th metro kill the award comes before the panel opens, so the panel finds the
  // achievement complete. The second achievement is only discovered here, not completed.
  if (AddToCount("COUNT_DEATHS_METRO") == kByMetro) {
    Award(kill15ZombiesWithMetroAchievementController);
    visit4MetrostationsoAchievementController->Discover();
    mapManager::Instance->sounds->Audio_Pick_Ammo_Granade();
    mapManager::Instance->panels->OpenAchievementsPanel();
    AchievementManager::Instance->SetScrollBarToTheBottomAndAnimateLastAchievement();
  }
  // Outside the milestone block: each metro kill that counts shows its +1 and scores.
  UpdateIndicator::Instance->ShowZombieMetroUpdate("+1");
  ScoreManager::Instance->Update_Score_MetroZombie();
}

}  // namespace rb
